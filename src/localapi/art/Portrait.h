#pragma once

#include <QImage>

namespace vexa::localapi {

// Portraits count from 1. After this many, the same faces return in other clothes and colours.
inline constexpr int kPortraitFaces = 24;

enum class Mouth { AtRest, Open };

// A square illustrated portrait, `side` pixels across.
QImage paintPortrait(int number, int side, Mouth mouth = Mouth::AtRest);
bool isWomansPortrait(int number);

}  // namespace vexa::localapi
