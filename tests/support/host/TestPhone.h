#pragma once

#include "host/navigation/Window.h"
#include "host/value/Json.h"
#include "support/host/PlainGraphics.h"
#include "support/host/ScriptedApi.h"
#include "support/inspect/Inspector.h"

namespace vexa::test {

// The in-process host: real navigation, layout and touch, with a virtual clock and a scripted API. A
// command that finds no target throws, and so does an exception from page code unless the test expects it.
class TestPhone {
 public:
  struct Event {
    std::string name;
    Map envelope;
    Value payload() const { return envelope["event_msg"]; }
  };

  // The API is at https://api.test, the extension host at https://ext.test and the content host at
  // https://content.test. The keyboard is 300 high.
  explicit TestPhone(Device device = Device::ios());
  ~TestPhone();

  Clock clock;
  MemoryPreferences preferences;
  MemoryPreferences sessionStore;
  Session session;
  MemoryFiles files;
  FixedLocation location;
  RecordedAnalytics analytics;
  ScriptedApi api;
  PlainGraphics graphics;

  Phone& host() { return *phone_; }

  void signIn(const std::string& userId = "10001");
  // Opens "PACKAGE/FILE[?QUERY]" or a full address, without a transition.
  void open(std::string_view page, const Map& parameters = {});
  // Opens an empty host screen, to build views in.
  Window& openBlank();
  // Makes an action open an empty screen of this name, for pages that lead to the host's own.
  void standIn(const std::string& action, const std::string& name);

  // Touches and `back` are followed by `kAfterTouch` seconds, which see a transition out; `touch` is a tap
  // without them. Targets are those of `locate`.
  static constexpr double kAfterTouch = 0.35;
  void tap(std::string_view target);
  void touch(std::string_view target);
  void hold(std::string_view target, double seconds = 0.6);
  void drag(Point from, Point to);
  void back();
  // Drags upwards in the middle of the screen until the text shows.
  void scrollTo(std::string_view text);
  void type(std::string_view text);
  void erase();
  void enter();
  void wait(double seconds);
  void settle();
  // The host posts a global event.
  void post(std::string_view name, const Value& payload = Map());

  bool sees(std::string_view text);
  // Whether the address of a visible picture or clip ends with this.
  bool seesImage(std::string_view name);
  std::vector<std::string> texts();
  Ref<View> viewOf(std::string_view target);
  Rect frameOf(std::string_view target) { return viewOf(target)->frameOnScreen(); }
  // From the bottom.
  std::vector<std::string> pages();
  bool isLoading() { return phone_->overlays.isLoading(); }

  // Each gives what happened since it was last asked.
  std::vector<std::string> toasts();
  std::vector<Overlays::Toast> toastDetails() { return std::exchange(toasts_, {}); }
  std::vector<Event> events() { return std::exchange(events_, {}); }
  std::vector<Goto> gotos() { return std::exchange(gotos_, {}); }
  std::vector<std::string> console() { return std::exchange(console_, {}); }
  // Runs `step` and gives the messages of the exceptions that reached the host during it.
  std::vector<std::string> failuresOf(const Action& step);

 private:
  Target find(std::string_view target);
  TextField& focusedField();
  void throwUnexpectedFailure();

  std::vector<Overlays::Toast> toasts_;
  std::vector<Event> events_;
  std::vector<Goto> gotos_;
  std::vector<std::string> console_;
  std::vector<std::string> failures_;
  bool expectingFailures_ = false;
  std::unique_ptr<Phone> phone_;
};

}  // namespace vexa::test
