/*
 * Turns canvas calls into a list of marks measured in device pixels. Moves, scales, clips and
 * alpha change only the current state, so they affect later marks and none already written. Each
 * drawing call builds an outline from that state and hands it to add, which works out the pixels
 * it can touch, drops it if there are none or it is fully transparent, and otherwise stores it
 * with the alpha, bounds and mask of the moment.
 */
#include "desktop/graphics/SceneRecorder.h"

namespace vexa::desktop {
namespace {

// Keeps absurd lengths, infinities included, within what an int can hold.
constexpr double kFarthest = 1e8;
// How far a glyph may reach beyond its line, in points.
constexpr double kGlyphOverhang = 2;

}  // namespace

SceneRecorder::SceneRecorder(Scene& scene, QSize pixels, double pixelRatio)
    : scene_(scene), pixelRatio_(pixelRatio), state_{.bounds = QRect({}, pixels)} {}

void SceneRecorder::restore() {
  // A restore without a matching save leaves the state as it is.
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
}

void SceneRecorder::translate(Point by) {
  // Without a transform each move is rounded by itself: at a ratio of 1.5, two moves of 1 point
  // shift by 2 + 2 = 4 pixels, not 3.
  state_.origin += {pixels(by.x), pixels(by.y)};
}

void SceneRecorder::scale(double x, double y) {
  // An identity scale must not create a transform, because its mere presence turns off rounding to
  // whole pixels.
  if (x != 1 || y != 1) transformAtOrigin().scale(x, y);
}

void SceneRecorder::rotate(double degrees) {
  if (degrees != 0) transformAtOrigin().rotate(degrees);
}

void SceneRecorder::clip(const Rect& rect, const Corners& corners) {
  const auto outline = outlineOf(rect, corners);
  // The result already lies within the old bounds, so nested clips can only shrink them.
  state_.bounds = boundsOf(outline, 0);
  // The bounds alone describe an upright rectangle with square corners, and an empty clip lets
  // nothing through, so neither needs a mask.
  if (state_.bounds.isEmpty() || (!outline.isRounded() && !outline.transform)) return;
  // Each mask refers to the one in force before it, so nested clips form a chain that starts at
  // the state's index.
  scene_.masks.push_back({outline, state_.mask});
  state_.mask = static_cast<int>(scene_.masks.size()) - 1;
}

void SceneRecorder::fill(const Rect& rect, const Corners& corners, Color color) {
  if (color.alpha > 0) add(color, outlineOf(rect, corners));
}

void SceneRecorder::fill(const Rect& rect, const Corners& corners, const Gradient& gradient) {
  add(gradient, outlineOf(rect, corners));
}

void SceneRecorder::stroke(const Rect& rect, const Corners& corners, double width, Color color) {
  if (width > 0 && color.alpha > 0) add(Border{extent(width), color}, outlineOf(rect, corners));
}

void SceneRecorder::dropShadow(const Rect& rect, const Corners& corners, const Shadow& shadow) {
  // The radius doubles as the overhang, so that the bounds take in the blurred rim.
  const double radius = std::max(pixels(shadow.blur), 1.0);
  add(Blur{radius, shadow.color}, outlineOf(rect.moved(shadow.offset), corners), radius);
}

void SceneRecorder::drawText(const Ref<const TextLayout>& text, Point origin) {
  const auto size = text->size();
  add(Lettering{text, pixelRatio_}, outlineOf({origin.x, origin.y, size.width, size.height}),
      pixels(kGlyphOverhang));
}

void SceneRecorder::drawPicture(const Ref<const Picture>& picture, const Rect& target, const Rect& window,
                                const Corners& corners) {
  const auto outline = outlineOf(window, corners);
  // The picture's place is kept relative to the top left corner of its window.
  add(Photo{picture, outlineOf(target).rect.translated(-outline.rect.topLeft())}, outline);
}

void SceneRecorder::drawClip(const Ref<const VectorClip>& clip, double time, const Rect& target) {
  add(Motion{clip, time}, outlineOf(target));
}

double SceneRecorder::pixels(double points) const {
  const double exact = qBound(-kFarthest, points * pixelRatio_, kFarthest);
  // Halves go up on both sides of zero: 1.5 becomes 2 and -1.5 becomes -1, so the spacing of
  // shapes holds when they scroll past the edge.
  return state_.transform ? exact : std::floor(exact + 0.5);
}

// A hairline keeps one pixel.
double SceneRecorder::extent(double points) const {
  return points > 0 ? std::max(pixels(points), 1.0) : 0;
}

QTransform& SceneRecorder::transformAtOrigin() {
  // The origin moves into the transform and is reset, or it would count twice in outlineOf.
  const auto origin = std::exchange(state_.origin, {});
  if (!state_.transform) state_.transform.emplace();
  return state_.transform->translate(origin.x(), origin.y());
}

Outline SceneRecorder::outlineOf(const Rect& rect, const Corners& corners) const {
  const QRectF placed(state_.origin + QPointF(pixels(rect.x), pixels(rect.y)),
                      QSizeF(extent(rect.width), extent(rect.height)));
  if (corners == Corners()) return {placed, corners, state_.transform};

  const double half = std::min(placed.width(), placed.height()) / 2;
  const auto radius = [&](double points) {
    // No radius exceeds half the shorter side; a side of 15 pixels allows 7, or 7.5 under a
    // transform.
    return qBound(0.0, pixels(points), state_.transform ? half : std::floor(half));
  };
  return {placed,
          {radius(corners.topLeft), radius(corners.topRight), radius(corners.bottomRight),
           radius(corners.bottomLeft)},
          state_.transform};
}

QRect SceneRecorder::boundsOf(const Outline& outline, double overhang) const {
  if (outline.rect.isEmpty() || state_.bounds.isEmpty()) return {};
  auto reach = outline.rect.adjusted(-overhang, -overhang, overhang, overhang);
  if (outline.transform) reach = outline.transform->mapRect(reach);
  // Clipping comes before the conversion to int, since a transform can carry the rectangle beyond
  // int's range.
  reach &= state_.bounds;
  return reach.width() > 0 && reach.height() > 0 ? reach.toAlignedRect() & state_.bounds : QRect();
}

void SceneRecorder::add(decltype(Mark::ink) ink, const Outline& outline, double overhang) {
  const auto bounds = boundsOf(outline, overhang);
  if (bounds.isEmpty() || state_.alpha <= 0) return;
  scene_.marks.push_back({std::move(ink), outline, state_.alpha, bounds, state_.mask});
}

}  // namespace vexa::desktop
