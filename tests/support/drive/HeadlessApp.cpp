/*
 * Runs the app on a clock that moves only when told to. `wait` alternates between finishing the
 * outstanding work and moving the clock to the next tick, so that what one timer starts is done
 * before a later one fires. `stopIfAsked` can end this between steps by throwing.
 */
#include "support/drive/HeadlessApp.h"

#include "support/drive/SimulatedMedia.h"
#include "support/inspect/Finger.h"

namespace vexa::test {
namespace {

constexpr double kPixelRatio = 2;
constexpr double kShortestStep = 0.01;

}  // namespace

HeadlessApp::HeadlessApp(desktop::Flags flags, Http* http)
    : app_({withDataFolder(std::move(flags)), simulatedMedia(), true, http}),
      frame_({phone().device.screenWidth, phone().device.screenHeight}, kPixelRatio) {
  app_.graphics().setPixelRatio(kPixelRatio);
}

desktop::Flags HeadlessApp::withDataFolder(desktop::Flags flags) {
  if (flags.dataFolder.empty()) flags.dataFolder = temporaryFolder_.emplace().path().toStdString();
  return flags;
}

void HeadlessApp::finishWork() {
  phone().settle();
  app_.background().finish();
}

void HeadlessApp::wait(double seconds) {
  finishWork();
  while (seconds > 0) {
    stopIfAsked();
    const double untilTick = phone().clock.untilNextTick().value_or(seconds);
    // With 0.5 to wait and a tick in 0.2, the steps are 0.2 and then at most 0.3. A tick that is
    // due now still moves the clock by 0.01, so the loop comes to an end.
    const double step = std::min(seconds, std::max(untilTick, kShortestStep));
    runClock(phone(), step);
    finishWork();
    seconds -= step;
  }
}

void HeadlessApp::stopIfAsked() const {
  if (stopAsked && stopAsked()) throw Stopped();
}

const desktop::Frame& HeadlessApp::paint() {
  app_.paint(frame_);
  return frame_;
}

void useOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  qunsetenv("QT_QPA_PLATFORMTHEME");
}

}  // namespace vexa::test
