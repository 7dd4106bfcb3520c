/*
 * Paints one band of the frame from a recorded scene, starting at the frontmost mark that hides
 * all behind it. For each mark the painter is reset and the masks are applied, then the ink is
 * drawn, and finally the cutter restores the corners. Upright shapes are filled as plain
 * rectangles and rounded by the cutter; transformed ones go through Qt's paths. `area_` holds the
 * pixels the current mark may touch, and the drawing methods rely on it.
 */
#include "desktop/graphics/ScenePainter.h"

#include <QPainterPath>

#include "desktop/graphics/Bitmap.h"
#include "desktop/graphics/Colors.h"
#include "desktop/graphics/ShapedText.h"
#include "desktop/graphics/SvgClip.h"

namespace vexa::desktop {
namespace {

// A shadow is worked out on a coarse grid and then enlarged.
constexpr double kShadowStepsPerRadius = 4;
// Limits the work for a small radius on a wide shape: 1000 pixels at radius 2 would take 2000
// steps, and get 400.
constexpr double kMostShadowSteps = 400;

QPainterPath pathOf(const QRectF& rect, const Corners& corners, double inset = 0) {
  const auto box = rect.adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (box.isEmpty()) return path;

  const auto arc = [&](QPointF tip, double outerRadius, QPointF inwards, double startAngle) {
    // Shrinking the radius with the box keeps both curves around one centre: 12 with an inset of 2
    // becomes 10.
    const double radius = std::max(outerRadius - inset, 0.0);
    if (radius == 0) return path.lineTo(tip);
    // Runs clockwise, as Qt counts angles the other way. `arcTo` also draws the straight edge from
    // the previous corner.
    path.arcTo(QRectF(tip, tip + inwards * 2 * radius).normalized(), startAngle, -90);
  };
  path.moveTo(box.left(), box.center().y());
  arc(box.topLeft(), corners.topLeft, {1, 1}, 180);
  arc(box.topRight(), corners.topRight, {-1, 1}, 90);
  arc(box.bottomRight(), corners.bottomRight, {-1, -1}, 0);
  arc(box.bottomLeft(), corners.bottomLeft, {1, -1}, 270);
  path.closeSubpath();
  return path;
}

// Negative inside the shape.
double distanceTo(const Outline& outline, QPointF point) {
  const auto& [rect, corners, transform] = outline;
  const auto offset = point - rect.center();
  const double radius = offset.y() < 0 ? (offset.x() < 0 ? corners.topLeft : corners.topRight)
                                       : (offset.x() < 0 ? corners.bottomLeft : corners.bottomRight);
  // Measured from the centre of the nearest corner's circle. For 100 by 40 with radius 10, the
  // very tip gives 10 and 10, so 14.1 - 10 = 4.1 outside; the middle gives -20.
  const double x = std::abs(offset.x()) - rect.width() / 2 + radius;
  const double y = std::abs(offset.y()) - rect.height() / 2 + radius;
  return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

QImage shadowOver(const QRectF& reach, const Outline& outline, const Blur& blur) {
  const auto steps = [&](double length) {
    return qCeil(std::min(length * kShadowStepsPerRadius / blur.radius, kMostShadowSteps));
  };
  QImage shadow(steps(reach.width()), steps(reach.height()), QImage::Format_ARGB32_Premultiplied);
  const auto color = toQt(blur.color).rgba();
  for (int row = 0; row < shadow.height(); ++row) {
    auto* pixels = reinterpret_cast<QRgb*>(shadow.scanLine(row));
    for (int column = 0; column < shadow.width(); ++column) {
      const QPointF point(reach.x() + (column + 0.5) * reach.width() / shadow.width(),
                          reach.y() + (row + 0.5) * reach.height() / shadow.height());
      // Runs from 1 at one radius inside the edge to 0 at one radius outside. On the edge it is
      // 0.5, which the smooth curve below also turns into half the alpha.
      const double depth = qBound(0.0, 0.5 - distanceTo(outline, point) / (2 * blur.radius), 1.0);
      const int alpha = qRound(qAlpha(color) * depth * depth * (3 - 2 * depth));
      pixels[column] = qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), alpha));
    }
  }
  return shadow;
}

}  // namespace

void ScenePainter::paint(const QRect& area) {
  const auto& marks = scene_.marks;
  auto first =
      std::find_if(marks.rbegin(), marks.rend(), [&](const Mark& mark) { return hides(mark, area); });
  if (first == marks.rend()) {
    // No mark covers the whole band, which still holds older pixels, so a fill in the default
    // colour goes underneath.
    paint({.ink = Color(), .outline = {area}}, area);
  } else {
    // The base of a reverse iterator lies one past its element. This step moves it onto the hiding
    // mark, which has to be painted too.
    ++first;
  }
  for (auto mark = first.base(); mark != marks.end(); ++mark) {
    if (mark->bounds.intersects(area)) paint(*mark, mark->bounds & area);
  }
}

bool ScenePainter::hides(const Mark& mark, const QRect& area) const {
  // Only a plain colour counts. Transparency, a mask, a transform or round corners could each let
  // something behind show through.
  const auto* color = std::get_if<Color>(&mark.ink);
  return color && color->alpha >= 1 && mark.alpha >= 1 && mark.mask == kNoMask && !mark.outline.transform &&
         !mark.outline.isRounded() && mark.bounds.contains(area);
}

void ScenePainter::paint(const Mark& mark, const QRect& area) {
  area_ = area;
  painter_.resetTransform();
  painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter_.setOpacity(mark.alpha);
  painter_.setClipRect(area);
  // Upright masks only have their corners cut here, so the mark's bounds must already lie within
  // their rectangles. Transformed ones clip by path, in the frame's coordinates.
  for (int index = mark.mask; index != kNoMask; index = scene_.masks[index].outer) {
    const auto& outline = scene_.masks[index].outline;
    if (outline.transform) {
      painter_.setClipPath(outline.transform->map(pathOf(outline.rect, outline.corners)), Qt::IntersectClip);
    } else {
      cutter_.keep(outline, area);
    }
  }

  // Set after the masks, which would otherwise be transformed along with the mark.
  if (mark.outline.transform) painter_.setTransform(*mark.outline.transform);
  std::visit([&](const auto& ink) { draw(mark.outline, ink); }, mark.ink);
  // Empties the cutter as well, so the next mark keeps pixels that include this one.
  cutter_.putBack();
}

void ScenePainter::fill(const Outline& outline, const QBrush& brush) {
  // The path's own edges are smooth, so no corners need to be kept.
  if (outline.transform) return painter_.fillPath(pathOf(outline.rect, outline.corners), brush);
  cutter_.keep(outline, area_);
  // Qt's plain fill, without its rasteriser.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Fills all of `area_`, not the outline: the mark's bounds must not reach beyond its rectangle.
  if (brush.style() == Qt::SolidPattern) return painter_.fillRect(area_, brush.color());
  painter_.fillRect(area_, brush);
}

// Walks each row from both edges inwards. Qt would hand even a small path to other threads and wait.
void ScenePainter::traceBorder(const Outline& outline, const Border& border) {
  const auto color = toQt(border.color);
  // The pixels are written without the painter, so its opacity has to be worked in here. The
  // result stays within the 256 that `mix` allows.
  const double strength = color.alphaF() * painter_.opacity() * 256;
  // Where the two walks meet. With an area from 0 to 99 and the centre at 50, one takes 0 to 49
  // and the other 99 down to 50, so no pixel is blended twice.
  const int middle =
      static_cast<int>(qBound<double>(area_.left(), outline.rect.center().x(), area_.right() + 1));
  for (int y = area_.top(); y <= area_.bottom(); ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(frame_.scanLine(y));
    const auto trace = [&](int x, int end, int step) {
      for (; x != end; x += step) {
        const double depth = 0.5 - distanceTo(outline, {x + 0.5, y + 0.5});
        // Past the inner edge, the rest of the way to the middle is empty, so the walk can stop.
        if (depth - border.width >= 1) break;
        // The share inside the outer edge less the share inside the inner one. At width 1, a pixel
        // centred half a pixel inside has depth 1 and is covered fully.
        const double coverage = std::clamp(depth, 0.0, 1.0) - std::max(depth - border.width, 0.0);
        pixels[x] = mix(pixels[x], color.rgb(), static_cast<uint32_t>(coverage * strength));
      }
    };
    trace(area_.left(), middle, 1);
    trace(area_.right(), middle - 1, -1);
  }
}

void ScenePainter::draw(const Outline& outline, Color color) {
  fill(outline, toQt(color));
}

void ScenePainter::draw(const Outline& outline, const Gradient& gradient) {
  const auto& rect = outline.rect;
  QLinearGradient blend(rect.topLeft(),
                        gradient.axis == Axis::Vertical ? rect.bottomLeft() : rect.topRight());
  blend.setStops({{0, toQt(gradient.from)}, {1, toQt(gradient.to)}});
  fill(outline, blend);
}

void ScenePainter::draw(const Outline& outline, const Border& border) {
  if (!outline.transform) return traceBorder(outline, border);
  auto ring = pathOf(outline.rect, outline.corners);
  // The path fills by the odd-even rule, so the inner shape becomes a hole. A border too wide to
  // leave one fills the whole shape.
  ring.addPath(pathOf(outline.rect, outline.corners, border.width));
  painter_.fillPath(ring, toQt(border.color));
}

void ScenePainter::draw(const Outline& outline, const Blur& blur) {
  // The shadow has faded to nothing at one radius from the shape, so nothing is lost beyond this.
  const auto reach = outline.rect.adjusted(-blur.radius, -blur.radius, blur.radius, blur.radius);
  painter_.drawImage(reach, shadowOver(reach, outline, blur));
}

void ScenePainter::draw(const Outline& outline, const Lettering& lettering) {
  const double scale = lettering.pixelRatio / kTextUnitsPerPoint;
  // Comes before the scaling, because the corner is given in pixels and not in text units.
  painter_.translate(outline.rect.topLeft());
  painter_.scale(scale, scale);
  // The area is mapped back into text units to tell the text which part is wanted. The cast is
  // unchecked: layouts must come from `layOut`.
  static_cast<const ShapedText&>(*lettering.text)
      .draw(painter_, painter_.transform().inverted().mapRect(QRectF(area_)));
}

void ScenePainter::draw(const Outline& outline, const Photo& photo) {
  const auto target = photo.target.translated(outline.rect.topLeft());
  // Also an unchecked cast, so a picture in the scene has to be a `Bitmap`.
  const auto& image = static_cast<const Bitmap&>(*photo.picture).imageFor(target.size().toSize());
  if (outline.transform) {
    // Filling a path with the image as its brush gives smooth slanted edges, and the part outside
    // the target stays unpainted.
    QBrush texture(image);
    texture.setTransform(QTransform::fromTranslate(target.x(), target.y())
                             .scale(target.width() / image.width(), target.height() / image.height()));
    return painter_.fillPath(pathOf(outline.rect & target, outline.corners), texture);
  }

  cutter_.keep(outline, area_);
  // One pixel too many is cut off rather than scaled away, which would blur the whole picture.
  const auto excess = QSizeF(image.size()) - target.size();
  // An image of 301 by 200 for a target of 300 by 200 is cropped by one column. A smaller image
  // makes the excess invalid and is scaled.
  if (excess.isValid() && excess.width() <= 1 && excess.height() <= 1) {
    painter_.drawImage(target.topLeft(), image, QRectF({}, target.size()));
  } else {
    painter_.drawImage(target, image);
  }
}

void ScenePainter::draw(const Outline& outline, const Motion& motion) {
  // The clip is redrawn for the given time and fitted to the outline's rectangle by the clip
  // itself.
  static_cast<const SvgClip&>(*motion.clip).draw(painter_, motion.time, outline.rect);
}

}  // namespace vexa::desktop
