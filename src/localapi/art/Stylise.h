#pragma once

#include <QImage>

namespace vexa::localapi {

// The numbers are part of picture ids.
enum class Style { Comic = 1, Dream, Pixel, Sketch, Film, Neon };
inline constexpr int kStyleCount = 6;

// The same picture, of the same size, as if an artist had redrawn it.
QImage stylise(const QImage& picture, Style style);

bool isVeryDark(const QImage& picture);

}  // namespace vexa::localapi
