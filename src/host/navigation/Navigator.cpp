/*
 * Keeps the stack of open pages as cards, each a window with the views that show it. `open` queues
 * a change that resolves the goto string, builds the page in a new window with `start`, and lets
 * `push` animate it in; closing goes through `dismiss`, which ends the window at once but may
 * leave its picture for a while. After a change, `updateVisibility` works out from the top down
 * which windows are visible and which views are drawn. Public changes are queued by `later`, so
 * `cards_` does not change under a page's own callback.
 */
#include "host/navigation/Navigator.h"

#include "host/navigation/Phone.h"
#include "host/navigation/Window.h"
#include "host/services/Url.h"
#include "host/ui/TextField.h"

namespace vexa {
namespace {

constexpr Timing kSliding{0.3, Easing::Out};
constexpr Timing kFading{0.2, Easing::Out};
constexpr double kSheetShare = 0.72;
constexpr double kSheetRadius = 20;
constexpr Color kPaper = Color::grey(255);
constexpr Color kBackdrop = Color::grey(0, 0.4);

bool covers(Presentation presentation) {
  return presentation == Presentation::Page || presentation == Presentation::Root;
}

// Where a page's body is before it comes in; nothing for one that only fades.
std::optional<Point> entrance(Presentation presentation, Transition transition, const Device& device) {
  // On a screen 1000 high, the sheet is 720 high and starts 720 below its place.
  if (presentation == Presentation::HalfSheet) return Point{0, device.screenHeight * kSheetShare};
  if (presentation != Presentation::Page) return std::nullopt;
  return Point{transition == Transition::LeftToRight ? -device.screenWidth : device.screenWidth, 0};
}

Map extrasOf(const Goto& target, const std::string& url, const Registry::Package& package) {
  const Map query = queryOf(url);
  return {{"vexa_lua_params", target.parameters},  {"urlParams", query},
          {"LuaSource", withoutQuery(url)},        {"url", url},
          {"bid", query["bid"].text(package.bid)}, {"offlineVersionName", package.version}};
}

// What a goto string leads to.
struct Destination {
  Window::Identity identity;
  Registry::Entry entry;
  Presentation presentation;
};

// Gives nothing when the address names no page file, or the registry lacks its package or file.
std::optional<Destination> pageOf(const Goto& target, const Registry& registry) {
  const auto url = target.parameters["url"].text();
  const auto name = PageName::of(url);
  const auto package = name ? registry.packages.find(name->package) : registry.packages.end();
  if (package == registry.packages.end()) return std::nullopt;
  const auto file = package->second.files.find(name->file);
  if (file == package->second.files.end()) return std::nullopt;

  // The half-sheet action wins over "gotoType" in the address.
  const auto presentation = target.action == kGotoHalfSheet   ? Presentation::HalfSheet
                            : queryOf(url)["gotoType"] == "1" ? Presentation::Dialog
                                                              : Presentation::Page;
  return Destination{{name->toString(), extrasOf(target, url, package->second), package->second.version},
                     file->second,
                     presentation};
}

std::optional<Destination> destinationOf(const Goto& target, const Registry& registry) {
  if (target.action == kGotoPage || target.action == kGotoHalfSheet) return pageOf(target, registry);
  const auto found = registry.screens.find(target.action);
  if (found == registry.screens.end()) return std::nullopt;
  const auto& screen = found->second;
  // The Native side makes such a window hear events addressed to the host rather than to pages.
  return Destination{
      {screen.name, target.parameters, "", EventBus::Side::Native}, screen.entry, screen.presentation};
}

}  // namespace

// The callbacks in this file may hold `this`: they run in the phone's scope, which ends first.
Navigator::Navigator(Phone& phone) : phone_(phone), layer_(phone.screen.ui().view()->fillParent()) {
  phone.screen.root().addView(layer_);
  phone.screen.onKeyboard = [this](const Stage& stage, bool showing) {
    // The stage pointer is only compared with each window's own stage, so it may dangle by the
    // time this runs.
    later([this, stage = &stage, showing] {
      for (const auto& window : stack()) window->keyboardChanged(stage, showing);
    });
  };
}

void Navigator::open(std::string_view gotoString, Transition transition, std::weak_ptr<Window> replaced) {
  if (onGoto) onGoto(gotoString);
  later([this, gotoString = std::string(gotoString), transition, replaced] {
    // If the new page fails to build, nothing is pushed and `replaced` stays open.
    if (const auto started = start(gotoString); started.window) push(started, transition, replaced);
  });
}

void Navigator::close(std::weak_ptr<Window> window, Transition transition) {
  later([this, window, transition] {
    if (const auto index = find(window)) {
      dismiss(*index, transition);
    } else if (const auto embedded = window.lock()) {
      embedded->scope().run(embedded->leave_);
    }
    updateVisibility();
  });
}

void Navigator::closeAbove(std::string name, Transition transition) {
  later([this, name, transition] {
    // Starts one above the match, so the named page itself stays; if it is on top, nothing closes.
    if (const auto index = topmostNamed(name)) dismissFrom(*index + 1, transition);
  });
}

void Navigator::remove(std::string name) {
  later([this, name] {
    if (const auto index = topmostNamed(name)) dismiss(*index, Transition::None);
    updateVisibility();
  });
}

void Navigator::closeAll() {
  later([this] { dismissFrom(0, Transition::None); });
}

void Navigator::back() {
  later([this] {
    const auto window = top();
    // The alert is tried first, so back can dismiss one even when the stack is empty.
    if (phone_.overlays.dismissAlert() || !window) return;
    // A page with its own listener takes over entirely, and closes only if that listener asks for
    // it.
    if (window->onBack_) {
      window->scope().run(window->onBack_);
    } else if (cards_.size() > 1) {
      dismissFrom(cards_.size() - 1, Transition::Default);
    }
  });
}

std::string Navigator::gotoPage(std::string_view page, const Map& parameters) const {
  const auto address = phone_.registry.addressOf(phone_.settings.pageHost, page);
  // The clone keeps "url" out of the caller's map.
  return Goto{std::string(kGotoPage), parameters.clone().put("url", address)}.toString();
}

bool Navigator::knows(std::string_view gotoString) const {
  const auto target = Goto::parse(gotoString);
  return target && destinationOf(*target, phone_.registry);
}

std::vector<Ref<Window>> Navigator::stack() const {
  std::vector<Ref<Window>> windows;
  for (const auto& card : cards_) windows.push_back(card.window);
  return windows;
}

Ref<Window> Navigator::top() const {
  return cards_.empty() ? nullptr : cards_.back().window;
}

Navigator::Started Navigator::start(std::string_view gotoString) {
  // Parameters may hold secrets, so the log gets the names only.
  const auto target = Goto::parse(gotoString);
  if (!target) {
    phone_.console.log("cannot open a malformed goto string");
    return {};
  }
  const auto destination = destinationOf(*target, phone_.registry);
  if (!destination) {
    const auto url = target->parameters["url"].text();
    phone_.console.log("cannot open " + target->action + " " + std::string(withoutQuery(url)));
    return {};
  }

  const auto window = std::make_shared<Window>(phone_, destination->identity);
  // The entry runs in the window's scope; what it returns is kept in `page_`, which keeps the page
  // alive as long as the window. After a failure the half-built window is destroyed here, since no
  // card will do it.
  if (!window->scope().run([&] { window->page_ = destination->entry(*window); })) {
    window->destroy();
    return {};
  }
  return {window, destination->presentation};
}

Navigator::Card Navigator::makeCard(const Started& started) {
  const Ui& ui = phone_.screen.ui();
  const auto body = ui.view()->fillParent()->addView(started.window->view());
  const auto view = ui.view()->fillParent()->swallowsTouches()->addView(body);
  // A dialog gets no paper, so that its opener shows through.
  if (started.presentation != Presentation::Dialog) body->bgColor(kPaper);
  if (started.presentation == Presentation::HalfSheet) {
    body->height(phone_.device.screenHeight * kSheetShare)->gravity(Gravity::Bottom);
    body->corners(Corners::top(kSheetRadius))->clipToBounds(true);
    // Inserted at 0 to lie under the body. `push` and `dismiss` rely on this: a first child other
    // than the body is the backdrop. The weak pointer stops the view from keeping its window
    // alive.
    view->insertView(ui.view()->fillParent()->bgColor(kBackdrop)->onClick(
                         [this, window = std::weak_ptr(started.window)] { close(window); }),
                     0);
  }
  return {started.window, started.presentation, view, body};
}

void Navigator::push(const Started& started, Transition transition, const std::weak_ptr<Window>& replaced) {
  // `start` has already built the new page, whose views are not on screen yet, so a field that it
  // focused itself keeps the focus; only one on an older page loses it.
  if (const auto field = phone_.screen.focusedField(); field && field->isOnScreen())
    phone_.screen.focus(nullptr);

  Card card = makeCard(started);
  // The first page has nothing to slide over, so it is in place at once.
  card.arrived = transition == Transition::None || cards_.empty();
  if (!card.arrived) {
    const Action arrive = [this, window = std::weak_ptr(card.window)] {
      // Looked up anew, as the card may have moved or gone during the animation. Once it has
      // arrived, the pages under it can be hidden.
      if (const auto index = find(window)) cards_[*index].arrived = true;
      updateVisibility();
    };
    if (const auto from = entrance(card.presentation, transition, phone_.device)) {
      card.body->offset(from->x, from->y)->animateTo({.offset = Point()}, kSliding, arrive);
      if (const auto backdrop = card.view->children().front().view; backdrop != card.body) {
        backdrop->alpha(0)->animateTo({.alpha = 1}, kSliding);
      }
    } else {
      card.body->alpha(0)->animateTo({.alpha = 1}, kFading, arrive);
    }
  }

  // Pages that are replaced keep their picture for the 0.3 seconds of the slide, or the newcomer
  // would come in over a gap. Nothing lingers under a dialog or a sheet, or when there is no
  // animation.
  const double lingering = card.arrived || !covers(card.presentation) ? 0 : kSliding.duration;
  if (const auto index = find(replaced)) dismiss(*index, Transition::None, lingering);
  // Runs before the new card is added, so it empties the stack without touching the root itself.
  while (card.presentation == Presentation::Root && !cards_.empty()) {
    dismiss(cards_.size() - 1, Transition::None, lingering);
  }
  layer_->addView(card.view);
  cards_.push_back(std::move(card));
  updateVisibility();
}

void Navigator::dismiss(size_t index, Transition transition, double lingering) {
  // A copy, since erasing destroys the element while its window and views are still needed below.
  const Card card = cards_[index];
  // Read before `destroy`, which makes the window invisible.
  const bool seen = transition != Transition::None && card.window->isVisible();
  cards_.erase(cards_.begin() + index);
  card.window->destroy();
  // The picture may stay for a while, but its page has ended and must get no more touches.
  card.view->touchable(false);
  card.body->stopAnimation();

  if (seen) {
    // A page leaves the way that the transition names, by default back to the right.
    const auto reverse =
        transition == Transition::RightToLeft ? Transition::LeftToRight : Transition::Default;
    // The exit is an entrance played backwards: for RightToLeft, `entrance` is asked about
    // LeftToRight and gives -screenWidth, so the page leaves to the left. A sheet sinks; a dialog
    // or root has no such point and fades.
    const auto to = entrance(card.presentation, reverse, phone_.device);
    card.body->animateTo(to ? Pose{.offset = to} : Pose{.alpha = 0}, to ? kSliding : kFading);
    if (const auto backdrop = card.view->children().front().view; backdrop != card.body) {
      backdrop->animateTo({.alpha = 0}, kSliding);
    }
    lingering = kSliding.duration;
  }
  if (lingering == 0) {
    card.view->removeFromSuper();
  } else {
    // Timed by the phone's scope, because the window's own ended in `destroy`.
    phone_.scope->delay(lingering, [card] { card.view->removeFromSuper(); });
  }
}

// `std::exchange` hands the transition to the first dismissal and None to the later ones. With
// five cards and index 2, cards 4, 3 and 2 go in that order, and only 4 is animated.
void Navigator::dismissFrom(size_t index, Transition transition) {
  while (cards_.size() > index) dismiss(cards_.size() - 1, std::exchange(transition, Transition::None));
  updateVisibility();
}

// Two flags travel down the stack. `covered` is set by any page or root above, `hidden` only by
// one that has arrived. With page A under page B that is still sliding in, A is told at once that
// it disappeared, yet stays drawn until B is in place.
void Navigator::updateVisibility() {
  std::vector<Ref<Window>> appearing;
  bool covered = false;
  bool hidden = false;
  for (size_t i = cards_.size(); i-- > 0;) {
    const Card& card = cards_[i];
    card.view->hidden(hidden)->enabled(i + 1 == cards_.size());
    // Listeners run inside this loop; the reference to the card holds because what they open or
    // close is only queued.
    if (covered) {
      card.window->setVisible(false);
    } else {
      appearing.insert(appearing.begin(), card.window);
    }
    covered |= covers(card.presentation);
    hidden |= covers(card.presentation) && card.arrived;
  }
  // Windows appear after the others have disappeared, from the bottom up.
  for (const auto& window : appearing) window->setVisible(true);
}

void Navigator::later(Action change) {
  // Due at once, but carried out when the clock next advances, as in `Phone::settle`.
  phone_.scope->delay(0, std::move(change));
}

std::optional<size_t> Navigator::find(const std::weak_ptr<Window>& window) const {
  // An expired or empty pointer locks to null, which no card holds, so it finds nothing.
  const auto found = std::ranges::find(cards_, window.lock(), &Card::window);
  return found == cards_.end() ? std::nullopt : std::optional<size_t>(found - cards_.begin());
}

std::optional<size_t> Navigator::topmostNamed(std::string_view name) const {
  const auto page = PageName::of(name);
  const std::string wanted = page ? page->toString() : std::string(name);
  for (size_t i = cards_.size(); i-- > 0;) {
    const auto& candidate = cards_[i].window->name();
    // A bare "main.lua" matches "shop/main.lua"; the added slash keeps it from matching
    // "shop/domain.lua".
    if (candidate == wanted || candidate.ends_with("/" + wanted)) return i;
  }
  return std::nullopt;
}

}  // namespace vexa
