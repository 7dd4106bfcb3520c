/*
 * Builds scenery in layers on a Sheet, with later calls covering earlier ones. Positions mix units
 * across with levels down, which y() and at() convert through the height of the picture. Variation
 * comes from one generator shared by all methods, so adding, removing or reordering calls that
 * draw numbers changes everything painted after them.
 */
#include "localapi/art/Landscape.h"

#include <cmath>

namespace vexa::localapi {

// An 800 by 400 picture is 50 units high, so level 0.5 lies at y 25.
Landscape::Landscape(QSize pixels, unsigned seed)
    : Sheet(pixels, 100), height_(100.0 * pixels.height() / pixels.width()), dice_(seed) {
  // The first numbers of this generator are nearly proportional to a small seed; skipping some
  // keeps neighbouring seeds from starting alike.
  dice_.discard(3);
}

// Each call uses up one number. The generator never gives 0, so the result lies just above `low`
// and can reach `high`.
double Landscape::random(double low, double high) {
  return low + (high - low) * dice_() / std::minstd_rand::max();
}

void Landscape::band(double top, double bottom, std::initializer_list<QRgb> colours) {
  QLinearGradient shades(at(0, top), at(0, bottom));
  double step = 0;
  for (const auto colour : colours) shades.setColorAt(step++ / (colours.size() - 1), rgb(colour));
  // The rectangle runs to the foot of the picture, and below `bottom` the gradient continues in
  // its last colour. As in gradient(), at least two colours are needed.
  fillRect(QRectF(at(0, top), at(100, 1)), shades);
}

void Landscape::sun(QPointF centre, double radius, QRgb colour) {
  glow(*this, centre, radius * 6, rgb(colour, 0.75));
  disc(*this, centre, radius, mix(rgb(colour), Qt::white, 0.6));
}

void Landscape::stars(int count, double lowestLevel) {
  for (int star = 0; star < count; ++star) {
    const QPointF centre{random(0, 100), y(random(0, lowestLevel))};
    const auto light = rgb(0xffffff, random(0.3, 1));
    // The first star and each 25th after it get points: 60 stars include three, numbers 0, 25 and
    // 50.
    if (star % 25 == 0)
      sparkle(*this, centre, 1.2, light);
    else
      disc(*this, centre, random(0.08, 0.26), light);
  }
}

void Landscape::clouds(int count, double lowestLevel, const QColor& colour) {
  const auto cloud = path(
      "M-10 0 C-13 0 -12.5 -3.6 -8.6 -3.2 C-8 -6.6 -3.6 -6.6 -2.6 -4.8 C-1 -9.6 6 -8.6 6 -3.8 "
      "C11.5 -5 13.5 0 10 0 Z");
  for (int n = 0; n < count; ++n) {
    const double size = random(0.6, 1.3);
    // Every cloud keeps to its own column, so they spread without clumping: of four, the second
    // has its centre between 27.5 and 47.5.
    const QPointF place{(n + random(0.1, 0.9)) * 100 / count, y(random(0.12, lowestLevel))};
    fillPath(QTransform::fromTranslate(place.x(), place.y()).scale(size, size * 0.8).map(cloud), colour);
  }
}

void Landscape::birds(QPointF centre, QRgb colour) {
  for (int bird = 0; bird < 4; ++bird) {
    save();
    translate(centre + QPointF{bird * 5.0 - 8, random(-4, 4)});
    stroke(*this, "M-1.6 -.5 Q-.7 -1 0 .2 Q.7 -1 1.6 -.6", rgb(colour), 0.35);
    restore();
  }
}

void Landscape::mountains(double level, double rise, QRgb top, QRgb foot, bool snowy) {
  // The order is the depth: the peak near 32 comes last and stands in front.
  for (const double place : {0, 70, 100, 32}) {
    const QPointF peak{place + random(-9, 9), y(level) - rise * random(0.6, 1)};
    // One unit of the outline is a tenth of the rise in height, so its lower edge at 99 lies
    // almost ten rises under the peak.
    const auto shape =
        QTransform::fromTranslate(peak.x(), peak.y()).scale(rise * random(0.11, 0.15), rise * 0.1);
    const auto part = [&](std::string_view outline, const QBrush& brush) {
      fillPath(shape.map(path(outline)), brush);
    };
    part("M0 0 L2 2.2 L3 2.6 L6 6.4 L7.4 7 L12 12 L12 99 L-12 99 L-12 12 L-7 6.6 L-5.4 5.8 L-3 2.6 Z",
         gradient(peak, {peak.x(), y(level) + rise * 0.2}, {rgb(top), rgb(foot)}));
    if (snowy)
      part("M0 0 L2 2.2 L3 2.6 L3.8 3.6 L2 3.3 L1 4.6 L-.4 3.2 L-1.8 4.2 L-2.2 3 L-3.6 3.4 L-3 2.6 Z",
           rgb(0xffffff, 0.9));
    // Shades the right flank along the same ridge points, fading out at the level.
    part("M0 0 L2 2.2 L3 2.6 L6 6.4 L7.4 7 L12 12 L3 12 L1 7.6 L1.6 5.4 L0 3 Z",
         gradient(peak, {peak.x(), y(level)}, {rgb(0x282860, 0.22), rgb(0x282860, 0)}));
  }
}

void Landscape::hills(double level, double rise, QRgb top, QRgb foot) {
  const double phase = random(0, 6);
  const double pace = random(0.04, 0.07);
  QPainterPath outline(at(0, 1));
  for (int x = 0; x <= 100; ++x) {
    // The terms add up to between 0 and 1, which keeps the crest between the level and `rise`
    // above it.
    const double swell = 0.5 + 0.4 * std::sin(x * pace + phase) + 0.1 * std::sin(x * pace * 2.3 + phase * 2);
    outline.lineTo(x, y(level) - rise * swell);
  }
  outline.lineTo(at(100, 1));
  fillPath(outline, gradient({0, y(level) - rise}, {0, y(level) + 14}, {rgb(top), rgb(foot)}));
}

// The outline is 10 units high, hence the division; the trunk goes on a little below the foot.
void Landscape::pine(QPointF foot, double height, const QColor& colour) {
  const auto tree = path(
      "M0 -10 L1.3 -7.2 L.7 -7.3 L2.1 -4.4 L1.2 -4.6 L2.9 -1.2 L.3 -1.4 L.3 .5 L-.3 .5 L-.3 -1.4 "
      "L-2.9 -1.2 L-1.2 -4.6 L-2.1 -4.4 L-.7 -7.3 L-1.3 -7.2 Z");
  fillPath(QTransform::fromTranslate(foot.x(), foot.y()).scale(height / 10, height / 10).map(tree), colour);
}

void Landscape::forest(double level, double height, QRgb colour) {
  // Trees start and end beyond the edges to leave no gap there. Their feet are sunk by 0.15 of the
  // height, and the fill afterwards hides the trunks.
  for (double x = -2; x < 104; x += height * random(0.15, 0.4))
    pine({x, y(level) + height * 0.15}, height * random(0.65, 1.15), rgb(colour));
  fillRect(QRectF(at(0, level), at(100, 1)), rgb(colour));
}

void Landscape::lake(double level, QRgb tint) {
  // Reads back the image being painted, so whatever should be reflected must be there already, and
  // finish() must not have been called.
  const auto& picture = static_cast<const QImage&>(*device());
  const auto above = picture.copy(0, 0, picture.width(), picture.height() * level).mirrored();
  // The strip is as high as the part above the level: at 0.6 it would end at 1.2 and is cut off by
  // the edge. From 0.5 on it reaches the bottom.
  drawImage(QRectF(0, y(level), 100, y(level)), above);
  fillRect(QRectF(at(0, level), at(100, 1)),
           gradient(at(0, level), at(0, 1), {rgb(tint, 0.3), rgb(tint, 0.7)}));
  glitter(50, level, 120, 0xffffff);
}

void Landscape::glitter(double x, double level, double spread, QRgb colour) {
  for (int fleck = 0; fleck < 46; ++fleck) {
    // The power crowds flecks towards the horizon: the middle one, 23 of 46, has a depth of 0.33.
    // Sideways reach grows with depth from 0.3 to nearly 1.3 times the spread.
    const double depth = std::pow(fleck / 46.0, 1.6);
    const QPointF centre{x + random(-1, 1) * spread * (0.3 + depth), y(level + (1 - level) * depth) + 0.6};
    oval(*this, centre, random(1.5, 4) * (0.7 + depth), 0.12 + depth * 0.25, rgb(colour, random(0.2, 0.6)));
  }
}

}  // namespace vexa::localapi
