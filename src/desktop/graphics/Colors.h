#pragma once

#include <QColor>

#include "host/ui/Color.h"

namespace vexa::desktop {

inline QColor toQt(Color color) {
  return {color.red, color.green, color.blue, qRound(qBound(0.0, color.alpha, 1.0) * 255)};
}

// An opaque pixel; `share` of `over` runs from 0 to 256.
inline QRgb mix(QRgb under, QRgb over, uint32_t share) {
  const auto channels = [&](uint32_t mask) {
    return (((under & mask) * (256 - share) + (over & mask) * share) >> 8) & mask;
  };
  return 0xff000000 | channels(0xff00ff) | channels(0x00ff00);
}

}  // namespace vexa::desktop
