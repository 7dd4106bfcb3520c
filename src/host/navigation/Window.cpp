/*
 * Gives a page its surroundings: a view, a scope, lifecycle listeners and access to the phone's
 * navigator, events, overlays and HTTP. Event subscriptions, requests and loading marks are tied
 * to the window's scope. The navigator drives visibility and destruction, and a window passes both
 * on to the windows embedded in it.
 */
#include "host/navigation/Window.h"

#include "host/navigation/Phone.h"
#include "host/ui/Scroller.h"
#include "host/ui/TextField.h"

namespace vexa {
namespace {

constexpr double kClosingPull = 50;

// Tells the caller whether the device offers the event; if not, the listener is dropped and an
// earlier one stays.
bool keepIf(bool offered, Action& slot, Action listener) {
  if (offered) slot = std::move(listener);
  return offered;
}

}  // namespace

Window::Window(Phone& phone, Identity identity)
    : phone_(phone),
      identity_(std::move(identity)),
      scope_(std::make_shared<Scope>(phone.clock, phone.console)),
      ui_(std::make_shared<Stage>(Stage{phone.screen, scope_})),
      view_(ui_.view()->fillParent()->clipToBounds(true)->swallowsTouches()) {}

Window::~Window() {
  scope_->end();
  // The view objects go before the page that they belong to.
  view_->removeFromSuper()->removeAllSubviews();
  ui_.stage().afterClick = nullptr;
}

void Window::setStatusBarStyle(StatusBarStyle style) {
  statusBarStyle_ = style;
  view_->invalidate();
}

StatusBarStyle Window::statusBarStyle() const {
  // The embedded window on show decides, and may in turn defer to one of its own.
  return shownEmbedded_ ? shownEmbedded_->statusBarStyle() : statusBarStyle_;
}

bool Window::onAppear(Action listener) {
  return keepIf(phone_.device.offers.windowAppearEvent, onAppear_, std::move(listener));
}

bool Window::onDisappear(Action listener) {
  return keepIf(phone_.device.offers.windowDisappearEvent, onDisappear_, std::move(listener));
}

bool Window::onDestroy(Action listener) {
  return keepIf(phone_.device.offers.windowDestroyEvent, onDestroy_, std::move(listener));
}

void Window::onKeyboard(std::function<void(bool, double)> listener) {
  onKeyboard_ = std::move(listener);
}

void Window::onBack(Action listener) {
  onBack_ = std::move(listener);
}

void Window::open(std::string_view gotoString, Transition transition) {
  phone_.navigator.open(gotoString, transition);
}

void Window::openAndCloseSelf(std::string_view gotoString, Transition transition) {
  // Passes itself as the page to replace, so it closes only if the new page opens.
  phone_.navigator.open(gotoString, transition, refTo(this));
}

void Window::close(Transition transition) {
  phone_.navigator.close(refTo(this), transition);
}

void Window::bridgeScroll(Scroller& list) {
  list.onPulled = bound([this](double distance) {
    if (distance >= kClosingPull) close();
  });
}

void Window::listen(std::string name, EventBus::Listener listener) {
  phone_.events.listen(scope_, identity_.side, std::move(name), std::move(listener));
}

HttpClient Window::httpClient(std::string baseUrl) const {
  return {phone_.services.http, scope_, std::move(baseUrl)};
}

void Window::alert(Alert alert) {
  phone_.overlays.alert(ui_, std::move(alert));
}

void Window::showLoading() {
  phone_.overlays.setLoading(*scope_, true);
}

void Window::hideLoading() {
  phone_.overlays.setLoading(*scope_, false);
}

Ref<Window> Window::embed(std::string_view gotoString, Action leave) {
  // Built at once by `start`, without a card, so it is not in the navigator's stack. It stays
  // invisible until `showEmbedded`.
  auto window = phone_.navigator.start(gotoString).window;
  if (!window) return nullptr;
  // Set after the page is built, yet in time for a page that closes itself while being built,
  // because `close` is queued.
  window->leave_ = std::move(leave);
  embedded_.push_back(window);
  return window;
}

void Window::showEmbedded(const Ref<Window>& window) {
  if (window == shownEmbedded_) return;
  // The earlier window disappears before the new one appears. The new one takes over this window's
  // visibility, so under a covered window it waits for `setVisible`.
  if (const auto earlier = std::exchange(shownEmbedded_, window)) earlier->setVisible(false);
  if (window) window->setVisible(visible_);
  view_->invalidate();
}

void Window::setVisible(bool visible) {
  // Listeners hear changes only, which lets the navigator call this for its cards after each
  // change.
  if (std::exchange(visible_, visible) == visible) return;
  scope_->run(visible ? onAppear_ : onDisappear_);
  // Read after the listener has run, since that may have switched the embedded window.
  if (const auto shown = shownEmbedded_) shown->setVisible(visible);
}

void Window::keyboardChanged(const Stage* stage, bool showing) {
  if (stage == &ui_.stage() && onKeyboard_) {
    // The listener is copied, so it may replace itself through `onKeyboard` while it runs.
    scope_->run([listener = onKeyboard_, showing, height = phone_.device.keyboardHeight] {
      listener(showing, showing ? height : 0);
    });
  }
  // A copy, because a listener may embed another window and so reallocate the list.
  for (const auto& window : std::vector(embedded_)) window->keyboardChanged(stage, showing);
}

void Window::destroy() {
  // The order matters: disappearing comes first, then embedded windows end, then `onDestroy_`
  // runs, all while this scope is still alive.
  setVisible(false);
  for (const auto& window : std::vector(embedded_)) window->destroy();
  scope_->run(onDestroy_);
  scope_->end();

  // The field may belong to this window or an embedded one; either way its scope has ended by now.
  if (const auto field = phone_.screen.focusedField(); field && !field->scope().alive()) {
    phone_.screen.focus(nullptr);
  }
  phone_.overlays.forget(*scope_);
  // Comes after the scope's end, since pruning drops only the listeners of ended scopes.
  phone_.events.prune();
}

}  // namespace vexa
