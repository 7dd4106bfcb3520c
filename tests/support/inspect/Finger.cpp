/*
 * Plays gestures as touch events with the phone's clock advanced between them, and settles the
 * phone after every clock step and release.
 */
#include "support/inspect/Finger.h"

#include <cmath>

namespace vexa::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kMostSteps = 120;
constexpr int kDragSteps = 10;

}  // namespace

void runClock(Phone& phone, double seconds) {
  phone.settle();
  // Five seconds would be 300 frames, so they run as 120 steps of about 0.042 seconds; zero
  // seconds give no step and no division.
  const double steps = std::min(std::ceil(seconds / kFrame), kMostSteps);
  for (int step = 0; step < steps; ++step) {
    phone.clock.advance(seconds / steps);
    phone.settle();
  }
}

void tapAt(Phone& phone, Point point) {
  holdAt(phone, point, 0);
}

void holdAt(Phone& phone, Point point, double seconds) {
  phone.touch.down(point);
  runClock(phone, seconds);
  phone.touch.up(point);
  phone.settle();
}

void dragBetween(Phone& phone, Point from, Point to) {
  phone.touch.down(from);
  for (double step = 1; step <= kDragSteps; ++step) {
    runClock(phone, kFrame);
    phone.touch.move(
        {std::lerp(from.x, to.x, step / kDragSteps), std::lerp(from.y, to.y, step / kDragSteps)});
  }
  runClock(phone, 0.1);
  phone.touch.up(to);
  phone.settle();
}

}  // namespace vexa::test
