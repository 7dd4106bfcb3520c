/*
 * Drives the phone's clock and its frames from one single-shot timer. Input, schedules and
 * invalidations call wake, which sets the timer for the next permitted frame; step then advances
 * the clock, settles the phone, shows a frame and decides when to run again.
 */
#include "desktop/window/Pacer.h"

namespace vexa::desktop {
namespace {

constexpr double kFrameTime = 0.016;
constexpr double kLongestSleep = 3600;

int milliseconds(double seconds) {
  return qCeil(qBound(0.0, seconds, kLongestSleep) * 1000);
}

}  // namespace

Pacer::Pacer(App& app, std::function<bool()> showFrame)
    : app_(app), phone_(app.phone()), showFrame_(std::move(showFrame)) {
  realTime_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this] { step(); });
  app_.beforeDelivery = [this] { catchUp(); };
  phone_.clock.onSchedule = phone_.screen.onInvalidate = [this] { wake(); };
  wake();
}

Pacer::~Pacer() {
  // These hooks capture this object, and the app and phone may outlive it.
  app_.beforeDelivery = phone_.clock.onSchedule = phone_.screen.onInvalidate = nullptr;
}

void Pacer::feed(const Action& input) {
  app_.background().deliver(input);
  wake();
}

void Pacer::wake() {
  // If the last step was 5.5 ms ago, 10.5 ms remain, rounded up to 11. A timer already due sooner
  // is kept.
  const int delay = milliseconds(lastStep_ + kFrameTime - realTime_.nsecsElapsed() / 1e9);
  if (isAsleep() || timer_.remainingTime() > delay) timer_.start(delay);
}

void Pacer::catchUp() {
  const double now = realTime_.nsecsElapsed() / 1e9;
  phone_.clock.advance(now - std::exchange(caughtUpTo_, now));
}

void Pacer::step() {
  catchUp();
  lastStep_ = caughtUpTo_;
  phone_.settle();
  const bool showing = showFrame_();

  // Settling and painting may have called wake, so the timer is decided afresh here. Where no
  // frame can be shown, only the clock's next tick counts, which avoids stepping in vain.
  timer_.stop();
  if (showing && (phone_.screen.needsPaint() || phone_.clock.wantsFrames())) {
    wake();
  } else if (const auto untilTick = phone_.clock.untilNextTick()) {
    timer_.start(milliseconds(*untilTick));
  }
}

}  // namespace vexa::desktop
