/*
 * Keeps the scheduled tasks in a list that the clock owns; a timer has only a weak reference, so a
 * handle whose task is gone does nothing. One `advance` runs the ticks up to the new time, then
 * the frames, then whatever the frames made due at that time.
 */
#include "host/runtime/Clock.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

// Steps that add up to a delay must reach it, whatever their rounding.
constexpr double kTolerance = 1e-7;
// A repeating job with period 0 would stay due for good, and `runUntil` would not return.
constexpr double kShortestPeriod = 0.001;

}  // namespace

struct Timer::Task {
  Clock& clock;
  Clock::Job job;
  double due = 0;
  bool active = true;
};

bool Timer::active() const {
  const auto task = task_.lock();
  return task && task->active;
}

void Timer::cancel() const {
  if (const auto task = task_.lock()) task->clock.drop(task);
}

void Timer::restart() const {
  if (const auto task = task_.lock()) task->due = task->clock.now() + task->job.period;
}

Clock::~Clock() {
  // A job may own something that cancels its timers as it goes.
  while (!tasks_.empty()) drop(Ref<Timer::Task>(tasks_.back()));
}

Timer Clock::schedule(Job job) {
  if (job.count == 0) return {};
  job.period = std::max(job.count == 1 ? 0.0 : kShortestPeriod, job.period);
  const double due = now_ + job.period;
  const auto task = std::make_shared<Timer::Task>(Timer::Task{*this, std::move(job), due});
  tasks_.push_back(task);
  if (onSchedule) onSchedule();
  return Timer(task);
}

void Clock::cancelAll(const void* owner) {
  for (const auto& task : std::vector(tasks_)) {
    if (task->job.owner == owner) drop(task);
  }
}

void Clock::advance(double seconds) {
  if (std::exchange(advancing_, true)) return;
  struct Done {
    bool& advancing;
    ~Done() { advancing = false; }
  } done{advancing_};

  runUntil(now_ + std::max(0.0, seconds));
  if (seconds <= 0) return;
  runFrame();
  runUntil(now_);
}

std::optional<double> Clock::untilNextTick() const {
  const auto task = earliest();
  return task ? std::optional(std::max(0.0, task->due - now_)) : std::nullopt;
}

bool Clock::wantsFrames() const {
  return std::ranges::any_of(tasks_, [](const auto& task) { return task->job.frame != nullptr; });
}

Ref<Timer::Task> Clock::earliest() const {
  const auto found = std::ranges::min_element(tasks_, {}, [](const auto& task) { return task->due; });
  return found == tasks_.end() ? nullptr : *found;
}

void Clock::runUntil(double time) {
  // Looked up anew after each tick, which may schedule or cancel others; of equal due times the
  // task scheduled first wins.
  for (auto task = earliest(); task && task->due <= time + kTolerance; task = earliest()) {
    now_ = std::max(now_, task->due);
    const bool last = task->job.count > 0 && --task->job.count == 0;
    // Counts from the due time, not from `now_`, so repeats do not drift: from 0 with period 0.1,
    // `advance(0.25)` ticks at 0.1 and 0.2.
    task->due += task->job.period;
    // Dropped before its last tick, so the timer is already inactive inside it.
    if (last) drop(task);
    if (task->job.tick) task->job.tick(last);
  }
  now_ = std::max(now_, time);
}

void Clock::runFrame() {
  // A copy, since frames may schedule or cancel; `active` skips what an earlier frame cancelled.
  for (const auto& task : std::vector(tasks_)) {
    if (task->active && task->job.frame) task->job.frame();
  }
}

void Clock::drop(const Ref<Timer::Task>& task) {
  task->active = false;
  std::erase(tasks_, task);
}

}  // namespace vexa
