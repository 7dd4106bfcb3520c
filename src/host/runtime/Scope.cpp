/*
 * Ties clock jobs and callbacks to one lifetime. Timers and animations become jobs with the scope
 * as owner, and their callbacks go through `run`, which stops exceptions and does nothing once the
 * scope has ended. `end` first clears `alive_`, then takes the jobs off the clock, then runs the
 * tidying actions.
 */
#include "host/runtime/Scope.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vexa {
namespace {

// Overshoot passes 1 before it settles: at t = 0.5 it gives 1.0875.
double eased(Easing easing, double t) {
  constexpr double kTension = 1.7;
  const double rest = 1 - t;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t * t;
    case Easing::Out: return 1 - rest * rest * rest;
    case Easing::InOut: return t * t * (3 - 2 * t);
    case Easing::Overshoot: return 1 - rest * rest * ((kTension + 1) * rest - kTension);
  }
  return t;
}

// Splits the time into whole plays and a part: with duration 0.25, an elapsed 0.35 is 1.4 plays,
// so a reversing animation is at 0.6 on its way back.
double progressAt(const Timing& timing, double elapsed) {
  if (timing.duration <= 0) return 1;
  double plays = 0;
  const double part = std::modf(elapsed / timing.duration, &plays);
  const bool backwards = timing.reverses && std::fmod(plays, 2) == 1;
  return eased(timing.easing, backwards ? 1 - part : part);
}

}  // namespace

Scope::~Scope() {
  end();
}

Timer Scope::delay(double seconds, Action action) {
  return repeat(seconds, 1, [action = std::move(action)](bool) {
    if (action) action();
  });
}

// The jobs below may hold `this`: `end` takes them off the clock.
Timer Scope::repeat(double interval, int count, std::function<void(bool)> tick) {
  if (!alive_) return {};
  return clock_.schedule(
      {.owner = this, .period = interval, .count = count, .tick = [this, tick = std::move(tick)](bool last) {
         run([&] { tick(last); });
       }});
}

Timer Scope::animate(Timing timing, std::function<void(double)> frame, Action done) {
  if (timing.delay <= 0) run([&] { frame(0); });
  // The first frame may have ended the scope.
  if (!alive_) return {};

  const double start = clock_.now() + timing.delay;
  Clock::Job job{.owner = this};
  job.frame = [this, timing, start, frame] {
    if (clock_.now() >= start) run([&] { frame(progressAt(timing, clock_.now() - start)); });
  };
  if (timing.count == Clock::kForever) {
    job.period = timing.duration;
    job.count = Clock::kForever;
  } else {
    job.period = timing.delay + timing.duration * timing.count;
    job.tick = [this, timing, frame, done = std::move(done)](bool) {
      run([&] {
        // Set outright, because `progressAt` would wrap to the start of the next play at this
        // moment. Two reversing plays end at 0, three at 1.
        frame(timing.reverses && timing.count % 2 == 0 ? 0 : 1);
        if (done) done();
      });
    };
  }
  return clock_.schedule(std::move(job));
}

bool Scope::run(Action action) {
  if (!action || !alive_) return true;
  // Keeps the scope alive if the action lets go of its last reference.
  const auto kept = weak_from_this().lock();
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    if (console_.onFailure) console_.onFailure(failure.what());
  } catch (...) {
    if (console_.onFailure) console_.onFailure("unknown exception");
  }
  return false;
}

void Scope::atEnd(Action action) {
  if (!alive_) return action();
  atEnd_.push_back(std::move(action));
}

void Scope::end() {
  // Makes a second call harmless, such as the destructor's after an explicit `end`.
  if (!std::exchange(alive_, false)) return;
  clock_.cancelAll(this);
  for (const auto& action : std::exchange(atEnd_, {})) action();
}

}  // namespace vexa
