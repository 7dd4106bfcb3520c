#pragma once

#include "host/runtime/Clock.h"
#include "host/runtime/Console.h"

namespace vexa {

enum class Easing { Linear, In, Out, InOut, Overshoot };

struct Timing {
  double duration = 0.25;
  Easing easing = Easing::InOut;
  double delay = 0;
  // How often it plays, or `Clock::kForever`.
  int count = 1;
  // Every second play runs backwards.
  bool reverses = false;
};

// The life of a page. Its timers and animations end with it, its callbacks no longer run, and an exception
// that one of them lets out goes to the console and no further.
class Scope : public Bindable {
 public:
  Scope(Clock& clock, Console& console) : clock_(clock), console_(console) {}
  ~Scope() override;

  Clock& clock() const { return clock_; }
  Console& console() const { return console_; }
  bool alive() const { return alive_; }

  // A delay of 0 runs at the end of the current turn.
  Timer delay(double seconds, Action action);
  // `count` ticks, or `Clock::kForever`.
  Timer repeat(double interval, int count, std::function<void(bool last)> tick);
  // Calls `frame` with the eased progress from 0 to 1, then `done`. Cancelling stops it where it is.
  Timer animate(Timing timing, std::function<void(double progress)> frame, Action done = {});

  // The callback's edge: runs `action` now, unless it is empty or the scope has ended. False when it threw.
  bool run(Action action);

  // Wraps a callback for a facility that answers later.
  template <typename Callback>
  auto guard(Callback callback) {
    return bound([this, callback = std::move(callback)](const auto&... arguments) {
      run([&] { callback(arguments...); });
    });
  }

  // For the host's own tidying up.
  void atEnd(Action action);
  void end();

 private:
  Clock& clock_;
  Console& console_;
  bool alive_ = true;
  std::vector<Action> atEnd_;
};

}  // namespace vexa
