#pragma once

#include <optional>
#include <vector>

#include "host/runtime/Bound.h"

namespace vexa {

class Clock;

// A handle on something scheduled. Dropping it cancels nothing: the scope that started it owns it.
class Timer {
 public:
  Timer() = default;

  bool active() const;
  void cancel() const;
  // The next tick comes one full period from now.
  void restart() const;

 private:
  friend class Clock;
  struct Task;
  explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  std::weak_ptr<Task> task_;
};

// The phone's time, in seconds. It moves only in `advance`: the desktop feeds it the real time, and a test
// whatever it likes. Pages schedule through their `Scope`.
class Clock {
 public:
  static constexpr int kForever = -1;

  struct Job {
    const void* owner = nullptr;
    double period = 0;
    int count = 1;
    std::function<void(bool last)> tick;
    // Runs at every step of the clock until the last tick.
    Action frame;
  };

  explicit Clock(double epochAtStart) : epochAtStart_(epochAtStart) {}
  Clock(const Clock&) = delete;
  ~Clock();

  // Since the phone started.
  double now() const { return now_; }
  double epochSeconds() const { return epochAtStart_ + now_; }

  Timer schedule(Job job);
  void cancelAll(const void* owner);

  // Runs what falls due, in order, and then one frame. `advance(0)` ends the current turn.
  void advance(double seconds);
  // The time from now to the next tick.
  std::optional<double> untilNextTick() const;
  bool wantsFrames() const;

  // Tells a sleeping host that there is a new job.
  Action onSchedule;

 private:
  friend class Timer;
  Ref<Timer::Task> earliest() const;
  void runUntil(double time);
  void runFrame();
  void drop(const Ref<Timer::Task>& task);

  double epochAtStart_;
  double now_ = 0;
  bool advancing_ = false;
  std::vector<Ref<Timer::Task>> tasks_;
};

}  // namespace vexa
