/*
 * Converts alpha from 0 to 1 into Qt's 0 to 255.
 */
#pragma once

#include <QColor>

#include "host/ui/Color.h"

namespace vexa::desktop {

inline QColor toQt(Color color) {
  return {color.red, color.green, color.blue, qRound(qBound(0.0, color.alpha, 1.0) * 255)};
}

}  // namespace vexa::desktop
