/*
 * Saves corner pixels before a painting and blends them back over it afterwards. All calls of
 * `keep` must come before the painting, and `putBack` after it. A pixel kept for two outlines is
 * blended twice with the same old colour, which multiplies the two coverages.
 */
#include "desktop/graphics/CornerCutter.h"

#include "desktop/graphics/Colors.h"

namespace vexa::desktop {

// Points into the frame's own memory, so the frame must not be reallocated while this is in use.
CornerCutter::CornerCutter(QImage& frame)
    : pixels_(reinterpret_cast<QRgb*>(frame.bits())), stride_(frame.bytesPerLine() / sizeof(QRgb)) {}

void CornerCutter::keep(const Outline& outline, const QRect& area) {
  const auto& [rect, corners, transform] = outline;
  const auto corner = [&](QPointF tip, double radius, QPoint outwards) {
    if (radius > 0) keepCorner(tip - QPointF(outwards) * radius, radius, outwards, area);
  };
  corner(rect.topLeft(), corners.topLeft, {-1, -1});
  corner(rect.topRight(), corners.topRight, {1, -1});
  corner(rect.bottomRight(), corners.bottomRight, {1, 1});
  corner(rect.bottomLeft(), corners.bottomLeft, {-1, 1});
}

// Each row is walked from the outer edge inwards, as far as the curve.
void CornerCutter::keepCorner(QPointF centre, double radius, QPoint outwards, const QRect& area) {
  const auto square = QRectF(centre, centre + QPointF(outwards) * radius).normalized().toRect() & area;
  for (int y = square.top(); y <= square.bottom(); ++y) {
    const double dy = y + 0.5 - centre.y();
    int x = outwards.x() < 0 ? square.left() : square.right();
    for (int left = square.width(); left > 0; --left, x -= outwards.x()) {
      const double dx = x + 0.5 - centre.x();
      // At radius 10, a pixel centre 10.2 away gets 0.3, stored as 76 of 256.
      const double coverage = radius + 0.5 - std::sqrt(dx * dx + dy * dy);
      // Further in, the row is wholly inside the curve.
      if (coverage >= 1) break;
      auto* place = pixels_ + y * stride_ + x;
      kept_.push_back({place, *place, static_cast<uint32_t>(std::max(coverage, 0.0) * 256)});
    }
  }
}

void CornerCutter::putBack() {
  for (const auto& [place, kept, coverage] : kept_) *place = mix(kept, *place, coverage);
  kept_.clear();
}

}  // namespace vexa::desktop
