#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr double kButtonHeight = 52;
constexpr double kChoiceHeight = 56;
constexpr Timing kSheetRising{.duration = 0.25, .easing = Easing::Out};

Ref<View> titleBar(Window& window, std::string_view title, Action back) {
  const auto& ui = window.ui();
  const auto& device = window.phone().device;
  return ui.view()
      ->size(kMatch, device.navBarHeight)
      ->marginTop(device.statusBarHeight)
      ->addViews({
          ui.label(title)->font(kStrong, 17)->textColor(kInk)->gravity(Gravity::Center)->maxWidth(240),
          ui.image("back_black")
              ->size(52, 44)
              ->padding(Insets::xy(16, 12))
              ->gravity(Gravity::CenterY)
              ->hidden(!back)
              ->onClick(back),
      });
}

Ref<LinearLayout> bodyUnder(Window& window, const Ref<View>& bar) {
  const auto body = window.ui().column()->width(kMatch)->weight(1);
  window.addView(window.ui()
                     .column()
                     ->fillParent()
                     ->bgColor(kGround)
                     ->padding({.bottom = window.phone().device.homeIndicatorHeight})
                     ->addViews({bar, body}));
  return body;
}

Ref<Label> choiceRow(const Ui& ui, std::string_view text) {
  return ui.label(text)
      ->font(kRegular, 16)
      ->textColor(kInk)
      ->textAlign(TextAlign::Center)
      ->size(kMatch, kChoiceHeight);
}

}  // namespace

Ref<LinearLayout> titledBody(Window& window, std::string_view title, Action back) {
  if (!back) back = window.bound([&window] { window.close(); });
  return bodyUnder(window, titleBar(window, title, std::move(back)));
}

Ref<LinearLayout> titledBodyWithoutBack(Window& window, std::string_view title) {
  window.onBack([] {});
  return bodyUnder(window, titleBar(window, title, {}));
}

Ref<LinearLayout> card(const Ui& ui) {
  return ui.column()
      ->width(kMatch)
      ->margin({12, kGutter, 0, kGutter})
      ->padding(Insets::all(20))
      ->bgColor(kCard)
      ->cornerRadius(kCardRadius);
}

Ref<Label> mainButton(const Ui& ui, std::string_view text) {
  return ui.label(text)
      ->font(kStrong, 16)
      ->textColor(kCard)
      ->textAlign(TextAlign::Center)
      ->size(kMatch, kButtonHeight)
      ->bgColor(kInk)
      ->cornerRadius(16);
}

Ref<Label> remark(const Ui& ui, std::string_view text) {
  return ui.label(text)
      ->font(kRegular, 13)
      ->textColor(kSoftInk)
      ->textAlign(TextAlign::Center)
      ->lines(0)
      ->width(kMatch);
}

void showChoices(Window& window, std::string_view title, const std::vector<Choice>& choices,
                 Action cancelled) {
  const auto& ui = window.ui();
  const auto dim = ui.view()->fillParent()->bgColor(kDim);
  const auto closingWith = [&](Action action) {
    return dim->bound([view = dim.get(), action = std::move(action)] {
      view->removeFromSuper();
      if (action) action();
    });
  };

  const auto sheet = ui.column()
                         ->width(kMatch)
                         ->gravity(Gravity::Bottom)
                         ->padding({.bottom = window.phone().device.homeIndicatorHeight})
                         ->bgColor(kCard)
                         ->corners(Corners::top(kCardRadius))
                         ->swallowsTouches()
                         ->addView(remark(ui, title)->padding(Insets::all(18)));
  for (const auto& [text, action] : choices) {
    sheet->addViews({ui.view()->size(kMatch, 0.5)->bgColor(kHairline),
                     choiceRow(ui, text)->onClick(closingWith(action))});
  }
  sheet->addViews(
      {ui.view()->size(kMatch, 8)->bgColor(kGround), choiceRow(ui, "取消")->onClick(closingWith(cancelled))});

  window.addView(dim->onClick(closingWith(cancelled))->addView(sheet));
  sheet->offset(0, sheet->measure({window.phone().device.screenWidth, kUnbounded}).height);
  sheet->animateTo({.offset = Point()}, kSheetRising);
}

}  // namespace vexa::desktop
