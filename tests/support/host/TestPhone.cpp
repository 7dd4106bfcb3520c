/*
 * Drives a whole phone on simulated services and a clock that it runs itself. An action finds its
 * target or field, acts and then mostly runs the clock through wait, while hooks set in the
 * constructor gather console lines, failures, toasts, events and gotos. Once the clock has run, a
 * failure that was not expected is thrown at the test, close to the step that caused it.
 */
#include "support/host/TestPhone.h"

#include <random>
#include <stdexcept>

#include <fmt/ranges.h>

#include "host/services/Url.h"
#include "host/ui/TextField.h"
#include "support/inspect/Finger.h"

namespace vexa::test {
namespace {

// 15 June 2024, 12:00 UTC.
constexpr double kEpoch = 1718452800;
constexpr int kMostScrolls = 200;

}  // namespace

TestPhone::TestPhone(Device device)
    : clock(kEpoch),
      session(sessionStore),
      files(clock),
      location(clock),
      api(clock, files, [this] { settle(); }),
      graphics(clock) {
  device.keyboardHeight = 300;
  Settings settings{.extensionHost = "https://ext.test", .contentHost = "https://content.test"};
  settings.resolve("https://api.test");
  // The fixed seed gives every run the same random numbers.
  phone_ = std::make_unique<Phone>(
      device, settings, clock, graphics,
      Services{api, preferences, session, files, location, analytics, std::mt19937_64(1)});

  phone_->console.onLine = [this](std::string_view line) { console_.emplace_back(line); };
  phone_->console.onFailure = [this](std::string_view what) { failures_.emplace_back(what); };
  phone_->overlays.onToast = [this](const Overlays::Toast& toast) { toasts_.push_back(toast); };
  phone_->events.onPost = [this](std::string_view name, const Map& envelope) {
    events_.push_back({std::string(name), envelope});
  };
  phone_->navigator.onGoto = [this](std::string_view gotoString) {
    gotos_.push_back(Goto::parse(gotoString).value_or(Goto{std::string(gotoString)}));
  };
}

TestPhone::~TestPhone() = default;

void TestPhone::signIn(const std::string& userId) {
  session.signIn({.userId = userId, .sessionId = "session-" + userId});
}

void TestPhone::open(std::string_view page, const Map& parameters) {
  phone_->navigator.open(phone_->navigator.gotoPage(page, parameters), Transition::None);
  // Drops the goto that this call itself made, so that the record holds what the app asked for. It
  // comes before settle, so gotos made while the clock runs stay.
  gotos_.pop_back();
  settle();
}

Window& TestPhone::openBlank() {
  standIn("blank", "blank");
  phone_->navigator.open(Goto{"blank"}.toString(), Transition::None);
  gotos_.pop_back();
  settle();
  return *phone_->navigator.top();
}

void TestPhone::standIn(const std::string& action, const std::string& name) {
  phone_->registry.screens[action] = {name, [](Window&) { return nullptr; }};
}

void TestPhone::tap(std::string_view target) {
  touch(target);
  wait(kAfterTouch);
}

// Unlike tap, it does not wait out kAfterTouch, so a test can look at what shows just after the
// touch. No wait follows the touch, hence the check for failures here.
void TestPhone::touch(std::string_view target) {
  tapAt(*phone_, find(target).point);
  throwUnexpectedFailure();
}

void TestPhone::hold(std::string_view target, double seconds) {
  holdAt(*phone_, find(target).point, seconds);
  wait(kAfterTouch);
}

void TestPhone::drag(Point from, Point to) {
  dragBetween(*phone_, from, to);
  wait(kAfterTouch);
}

void TestPhone::back() {
  phone_->navigator.back();
  wait(kAfterTouch);
}

// Looks before each drag, so a text already in sight moves nothing. A drag goes from 120 below the
// middle to 120 above, 240 in all, and after 200 of them it gives up.
void TestPhone::scrollTo(std::string_view text) {
  const Point middle = phone_->screen.root().bounds().center();
  for (int scrolls = 0; !sees(text); ++scrolls) {
    if (scrolls == kMostScrolls) throw std::logic_error(fmt::format("never scrolled to \"{}\"", text));
    drag(middle + Point{0, 120}, middle - Point{0, 120});
  }
}

void TestPhone::type(std::string_view text) {
  focusedField().insert(text);
  settle();
}

void TestPhone::erase() {
  focusedField().selectAll();
  // With everything selected, one erase takes the whole text.
  focusedField().erase(TextField::Move::Left);
  settle();
}

void TestPhone::enter() {
  focusedField().pressReturn();
  settle();
}

void TestPhone::wait(double seconds) {
  runClock(*phone_, seconds);
  throwUnexpectedFailure();
}

// Waiting 0 seconds runs what is already due.
void TestPhone::settle() {
  wait(0);
}

void TestPhone::post(std::string_view name, const Value& payload) {
  const auto heard = events_.size();
  phone_->events.announce(name, payload);
  // Removes what was recorded while announce ran, and keeps earlier events. What the app posts
  // during settle is recorded.
  events_.erase(events_.begin() + heard);
  settle();
}

bool TestPhone::sees(std::string_view text) {
  settle();
  return test::sees(*phone_, text);
}

bool TestPhone::seesImage(std::string_view name) {
  settle();
  return std::ranges::any_of(visibleItems(*phone_), [&](const Item& item) {
    // An address matches by its end, with or without its query: "/img/a.png?w=2" answers to
    // "a.png".
    return !item.image.empty() && (item.image.ends_with(name) || withoutQuery(item.image).ends_with(name));
  });
}

std::vector<std::string> TestPhone::texts() {
  settle();
  std::vector<std::string> texts;
  for (const auto& item : visibleItems(*phone_)) {
    if (!item.text.empty()) texts.push_back(item.text);
  }
  return texts;
}

Ref<View> TestPhone::viewOf(std::string_view target) {
  return find(target).view;
}

std::vector<std::string> TestPhone::pages() {
  settle();
  std::vector<std::string> names;
  for (const auto& window : phone_->navigator.stack()) names.push_back(window->name());
  return names;
}

std::vector<std::string> TestPhone::toasts() {
  std::vector<std::string> texts;
  for (const auto& toast : toastDetails()) texts.push_back(toast.text);
  return texts;
}

std::vector<std::string> TestPhone::failuresOf(const Action& step) {
  // While this is set, waits inside the step gather failures instead of throwing. They are handed
  // over and cleared at the end, so later steps start with none.
  expectingFailures_ = true;
  step();
  settle();
  expectingFailures_ = false;
  return std::exchange(failures_, {});
}

// Settles first, so a target that is just due to appear is found.
Target TestPhone::find(std::string_view target) {
  settle();
  if (const auto found = locate(*phone_, target)) return *found;
  throw std::logic_error(
      fmt::format("no \"{}\" on the screen, which shows: {}", target, fmt::join(texts(), " | ")));
}

TextField& TestPhone::focusedField() {
  const auto field = phone_->screen.focusedField();
  if (!field) throw std::logic_error("no field has the focus");
  return *field;
}

void TestPhone::throwUnexpectedFailure() {
  if (expectingFailures_ || failures_.empty()) return;
  // The list is cleared as the error is made, so the next step does not report the same failure
  // again; the message names the first.
  throw std::logic_error("an exception reached the host: " + std::exchange(failures_, {}).front());
}

}  // namespace vexa::test
