/*
 * Draws the spokes at an angle taken from the clock, each painting arranging for the next one.
 */
#include "host/ui/Spinner.h"

#include <cmath>

namespace vexa {
namespace {

constexpr int kSpokes = 8;
constexpr double kStepSeconds = 0.1;

}  // namespace

void Spinner::paintContent(Canvas& canvas) {
  const double radius = std::min(frame().width, frame().height) / 2;
  const double thickness = radius / 4;
  const double step = std::floor(scope().clock().now() / kStepSeconds);

  canvas.save();
  canvas.translate(bounds().center());
  // Turns in whole steps: step 13 is 5 past a full round, so 225 degrees.
  canvas.rotate(std::fmod(step, kSpokes) * 360 / kSpokes);
  for (int spoke = 1; spoke <= kSpokes; ++spoke) {
    canvas.rotate(360.0 / kSpokes);
    canvas.fill({-thickness / 2, -radius, thickness, radius * 0.55}, Corners::all(thickness / 2),
                color_.withAlpha(color_.alpha * (0.15 + 0.85 * spoke / kSpokes)));
  }
  canvas.restore();

  // Paintings in between, asked for by other views, must not start the wait anew.
  if (!nextStep_.active()) nextStep_ = scope().delay(kStepSeconds, bound([this] { invalidate(); }));
}

}  // namespace vexa
