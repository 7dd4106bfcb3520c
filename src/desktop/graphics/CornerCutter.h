#pragma once

#include <QImage>

#include "desktop/graphics/Scene.h"

namespace vexa::desktop {

// Rounds whatever is painted, smoothly and without a clipping path: it keeps the pixels of the corners
// before the painting, and puts back afterwards those that lie outside the curve.
class CornerCutter {
 public:
  explicit CornerCutter(QImage& frame);

  // Keeps what lies in `area` of the corners of an outline that has no transform.
  void keep(const Outline& outline, const QRect& area);
  void putBack();

 private:
  struct Pixel {
    QRgb* place;
    QRgb kept;
    // How much of the painting stays, from 0 to 256.
    uint32_t coverage;
  };

  void keepCorner(QPointF centre, double radius, QPoint outwards, const QRect& area);

  QRgb* pixels_;
  qsizetype stride_;
  std::vector<Pixel> kept_;
};

}  // namespace vexa::desktop
