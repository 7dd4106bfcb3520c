/*
 * Offers a fixed table of icons through avatarIcons. One is painted by silhouette, the others name
 * a symbol and its colours; the span stays valid because the table is static.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void silhouette(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 200, 200), gradient({0, 0}, {200, 200}, {rgb(0xf0edfa), rgb(0xe6e8f2)}));
  // The backdrop uses the full 200 units, the figure a grid of 100: its shoulders, 17 to 83, land
  // at 34 to 166.
  painter.scale(2, 2);
  fill(painter, "M29 44 C28 14 72 14 71 44 C73 58 76 72 62 73 L38 73 C24 72 27 58 29 44 Z", rgb(0xd5d3e8));
  fill(painter, "M17 100 C17 84 30 80 44 76 L44 66 L56 66 L56 76 C70 80 83 84 83 100 Z", rgb(0xfaf9ff));
  fill(painter, "M34 46 Q52 44 58 33 Q62 42 66 46 C67 76 33 76 34 46 Z", rgb(0xfaf9ff));
}

constexpr Icon kIcons[] = {
    {.name = "female", .size = {200, 200}, .paint = silhouette},
    {"ic_avatar_prepare", "hourglass_top", kWhite},
    {"ic_lock", "lock", kWhite},
    {"ic_avatar_select", "check", kWhite, kBlack},
    {"ic_avatar_save", "file_download", kWhite, kShade, 0.375},
};

}  // namespace

std::span<const Icon> avatarIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
