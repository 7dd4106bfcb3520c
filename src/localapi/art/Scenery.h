#pragma once

#include <QImage>

namespace vexa::localapi {

// Photos count from 1. After this many, the same scenes return in another shape and with other details.
inline constexpr int kPhotoScenes = 12;

// Square, upright or wide.
QSize photoSize(int number, int width = 1200);
QImage paintPhoto(int number, int width);

}  // namespace vexa::localapi
