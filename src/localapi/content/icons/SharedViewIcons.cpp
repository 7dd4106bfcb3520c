/*
 * A constant table of pictures for labels, likes and media, nearly all of them font glyphs, some
 * on a ground.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void bottomShade(QPainter& painter) {
  // Runs from clear at the top to 60 percent black at the bottom, so that light content at the
  // lower edge stands out.
  painter.fillRect(QRectF(0, 0, 48, 48), gradient({0, 0}, {0, 48}, {rgb(0, 0), rgb(0, 0.6)}));
}

constexpr Icon kIcons[] = {
    {"gender_m", "male", kBlue},
    {"gender_f", "female", kPink},
    {"label_star_sign", "auto_awesome", kViolet},
    {"label_school", "school", kBlue},
    {"label_hometown", "place", kPink},
    {"icon_like", "thumb_up", kRed},
    {"icon_unlike", "thumb_up_off_alt", kGrey},
    {"material-symbols_play-circle-rounded", "play_arrow", kWhite, kShade},
    {"feed_repeat", "error_outline", kWhite},
    {"memory_film", "movie_filter", kWhite, kViolet, 0.25},
    {.name = "memory_shade", .paint = bottomShade},
};

}  // namespace

std::span<const Icon> sharedViewIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
