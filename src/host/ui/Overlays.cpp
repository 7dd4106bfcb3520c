/*
 * Builds the views above every page once, under the screen's root: the layer of alerts, then the
 * loading indicator, then the toast on top. The indicator and the toast are reused and switched
 * with `gone`, while each alert is a new layer made by its owner's `Ui`. That layer carries the
 * message in `displayAlias`, by which `showsAlert` finds it, and the owner's scope, by which
 * `forget` does.
 */
#include "host/ui/Overlays.h"

#include "host/ui/Spinner.h"

namespace vexa {
namespace {

constexpr std::string_view kMedium = "PingFangSC-Medium";
constexpr Color kWhite = Color::grey(255);
constexpr Color kSmoke = Color::grey(20, 0.85);
constexpr Color kBackdrop = Color::grey(0, 0.4);
constexpr Color kHairline = Color::grey(0, 0.1);
constexpr double kAlertWidth = 280;
constexpr double kButtonHeight = 50;
// However briefly a page asks for it, a message has to stay long enough to be read.
constexpr double kShortestToast = 1;
constexpr Timing kFade{0.15};

Ref<View> alertTexts(const Ui& ui, const Alert& alert) {
  const auto text = [&](const std::string& words) {
    return ui.label(words)->width(kMatch)->lines(12)->textAlign(TextAlign::Center)->gone(words.empty());
  };
  // Without a title the message stands in for it: 16 points in black with no gap above, instead of
  // 14 in grey with 8.
  const bool titled = !alert.title.empty();
  return ui.column()
      ->width(kMatch)
      ->padding(Insets::xy(20, 24))
      ->addViews({
          text(alert.title)->font(kMedium, 17)->lines(3),
          text(alert.message)
              ->fontSize(titled ? 14 : 16)
              ->textColor(Color::grey(titled ? 102 : 0))
              ->marginTop(titled ? 8 : 0),
      });
}

Ref<View> alertButtons(const Ui& ui, const std::vector<std::string>& titles,
                       const std::function<void(int)>& choose) {
  const bool sideBySide = titles.size() == 2;
  const auto buttons = (sideBySide ? ui.row() : ui.column())->width(kMatch);
  for (int place = 1; const auto& title : titles) {
    // `place` counts from 1, so of three titles the third is the last; a lone button is emphasised
    // as well.
    const bool last = place == std::ssize(titles);
    const auto line = ui.view()->bgColor(kHairline);
    if (place > 1) buttons->addView(sideBySide ? line->size(0.5, kButtonHeight) : line->size(kMatch, 0.5));
    buttons->addView(ui.label(title)
                         ->size(kMatch, kButtonHeight)
                         ->font(last ? kMedium : "", 16)
                         ->textColor(Color::grey(last ? 0 : 102))
                         ->textAlign(TextAlign::Center)
                         ->onClick([choose, place] { choose(place); }));
    ++place;
  }
  return buttons;
}

}  // namespace

Overlays::Overlays(Screen& screen) : screen_(screen) {
  const Ui& ui = screen.ui();
  // Has no handler, so while no alert is open touches pass through it to the pages.
  alerts_ = ui.view()->fillParent();
  loading_ = ui.view()->fillParent()->swallowsTouches()->gone(true)->addView(
      ui.view()
          ->size(80, 80)
          ->gravity(Gravity::Center)
          ->cornerRadius(16)
          ->bgColor(kSmoke)
          ->addView(ui.spinner(kWhite)->size(32, 32)->gravity(Gravity::Center)));
  toast_ = ui.label()->lines(6)->fontSize(15)->textColor(kWhite)->textAlign(TextAlign::Center);
  toast_->maxWidth(screen.device().screenWidth - 80)
      ->padding(Insets::xy(20, 12))
      ->cornerRadius(14)
      ->bgColor(kSmoke);
  screen.root().addViews({alerts_, loading_, toast_->touchable(false)->gone(true)});
}

void Overlays::toast(const Toast& toast) {
  // The listener also hears a toast without text, which then leaves an earlier one showing.
  if (onToast) onToast(toast);
  if (toast.text.empty()) return;

  const bool nearTop = toast.style == 2;
  // A fade still running from the earlier toast would go on lowering the alpha that is set to 1
  // next.
  toast_->stopAnimation();
  toast_->text(toast.text)->gone(false)->alpha(1)->gravity(nearTop ? Gravity::CenterX : Gravity::Center);
  toast_->marginTop(nearTop ? screen_.device().statusBarHeight + 60 : 0);
  toastEnd_.cancel();
  // The wait ends one fade early, so that the whole takes the time asked for: 2 seconds are 1.85
  // of waiting and 0.15 of fading. A request for 0.2 is raised to 1 second.
  toastEnd_ = toast_->scope().delay(std::max(toast.seconds, kShortestToast) - kFade.duration, [this] {
    toast_->animateTo({.alpha = 0}, kFade, [this] { toast_->gone(true); });
  });
}

void Overlays::setLoading(const Scope& owner, bool loading) {
  // Owners form a set, so asking twice still takes one call to end it. A scope that is no longer
  // alive is erased instead, since it might never call again to take the indicator away.
  if (loading && owner.alive()) {
    loadingFor_.insert(&owner);
  } else {
    loadingFor_.erase(&owner);
  }
  loading_->gone(!isLoading());
}

void Overlays::alert(const Ui& owner, Alert alert) {
  if (!owner.stage().scope->alive()) return;
  if (alert.buttons.empty()) alert.buttons = {"确定"};

  const auto layer = owner.view()->fillParent()->bgColor(kBackdrop)->swallowsTouches();
  // The handler ends up in the layer's own buttons; a `Ref` in it would make the layer keep itself
  // alive. The layer goes before `onChoice` runs, so a listener that opens another alert does not
  // find this one still there.
  const auto choose = layer->bound([layer = layer.get(), onChoice = alert.onChoice](int place) {
    layer->removeFromSuper();
    if (onChoice) onChoice(place);
  });
  layer->addView(owner.column()
                     ->width(kAlertWidth)
                     ->gravity(Gravity::Center)
                     ->cornerRadius(18)
                     ->bgColor(kWhite)
                     ->addViews({
                         alertTexts(owner, alert),
                         owner.view()->size(kMatch, 0.5)->bgColor(kHairline),
                         alertButtons(owner, alert.buttons, choose),
                     }));
  layer->displayAlias = alert.message;
  alerts_->addView(layer);
}

bool Overlays::showsAlert(std::string_view message) const {
  return std::ranges::any_of(alerts_->children(),
                             [&](const Child& open) { return open.view->displayAlias == message; });
}

bool Overlays::dismissAlert() {
  const auto open = alerts_->allSubviews();
  // The last one added lies on top.
  if (!open.empty()) open.back()->removeFromSuper();
  return !open.empty();
}

void Overlays::forget(const Scope& owner) {
  setLoading(owner, false);
  for (const auto& alert : alerts_->allSubviews()) {
    if (&alert->scope() == &owner) alert->removeFromSuper();
  }
}

}  // namespace vexa
