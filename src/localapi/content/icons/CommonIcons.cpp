/*
 * Holds the table of general icons that commonIcons hands out as a span over static data. Some
 * entries name a symbol with its colours, while others give a painter function. Painters can serve
 * several names, as sadCloud does, and build on each other: backButton draws a frame and then
 * backArrow inside it.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

constexpr QRgb kLine = 0xc5c9d6;

// Paints from back to front: backdrop, lid, white front, then three short lines above. Lid and
// front meet along y 64 and are both centred on x 60, so they have to move together.
void emptyBox(QPainter& painter) {
  stateBackdrop(painter);
  fill(painter, "M40 46 L80 46 L90 64 L30 64 Z", rgb(kLine));
  fill(painter, "M30 64 L48 64 Q50 73 60 73 Q70 73 72 64 L90 64 L90 84 Q90 90 84 90 L36 90 Q30 90 30 84 Z",
       Qt::white);
  stroke(painter, "M60 28 L60 37 M45 32 L49 39 M75 32 L71 39", rgb(kLine), 3);
}

// Drawn for a space of 17 by 12 units, the size of error_back; backButton counts on it too.
void backArrow(QPainter& painter) {
  stroke(painter, "M6 1 L1 6 L6 11", rgb(kBlack), 1.6);
  stroke(painter, "M1.5 6 L16 6", rgb(kBlack), 1.6);
}

void backButton(QPainter& painter) {
  painter.setPen(QPen(rgb(kBlack, 0.15), 0.5));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 15, 15);
  // Centres the arrow's 17 by 12 space in the 40 by 40 button: (40 - 17) / 2 is 11.5 and (40 - 12)
  // / 2 is 14. The frame comes first, as the shift moves whatever is drawn after it.
  painter.translate(11.5, 14);
  backArrow(painter);
}

constexpr Icon kIcons[] = {
    {"back_black", "arrow_back_ios_new"},
    {"back_white", "arrow_back_ios_new", kWhite},
    {"close_black", "close"},
    {"close_white", "close", kWhite},
    {"more_black", "more_horiz"},
    {"more_white", "more_horiz", kWhite},
    {"arrow_right", "chevron_right", kLightGrey},
    {"arrow_right_white", "chevron_right", kWhite},
    {"check_on", "check", kWhite, kBlack},
    {.name = "check_off",
     .paint =
         [](QPainter& painter) {
           ring(painter, {24, 24}, 22, rgb(kLightGrey), 3.5);
         }},
    {"heart_outline", "favorite_border"},
    {"heart_outline_grey", "favorite_border", kGrey},
    {"heart_outline_white", "favorite_border", kWhite},
    {"heart_filled", "favorite", kRed},
    {"comment", "chat_bubble_outline"},
    {"comment_white", "chat_bubble_outline", kWhite},
    {"location", "place"},
    {"location_grey", "place", kGrey},
    {"location_white", "place", kWhite},
    {"camera", "photo_camera"},
    {"album", "photo_library"},
    {"search", "search", kGrey},
    {"clear", "close", kWhite, kLightGrey},
    {"share", "ios_share"},
    {"share_white", "ios_share", kWhite},
    {"play", "play_arrow", kWhite, kShade},
    {"avatar_placeholder", "person", kLightGrey, kPaleGrey},
    {.name = "logo", .size = {130, 84}, .paint = wordMark},
    {.name = "logo_mark", .size = {96, 96}, .paint = logoMark},
    {.name = "empty", .size = kStateSize, .paint = emptyBox},
    {.name = "error", .size = kStateSize, .paint = sadCloud},
    {.name = "net_error", .size = kStateSize, .paint = sadCloud},
    {.name = "ic_empty", .size = kStateSize, .paint = sadCloud},
    {.name = "ic_empty_vexa", .size = kStateSize, .paint = sadCloud},
    {.name = "vexa_no_univ", .size = kStateSize, .paint = emptyBox},
    {.name = "nav_back", .size = {40, 40}, .paint = backButton},
    {"nav_back_circle", "arrow_back", kBlack, kPaleGrey},
    {"nav_back_grey", "arrow_back_ios_new", kGrey},
    {"nav_back_white", "arrow_back_ios_new", kWhite},
    {.name = "error_back", .size = {17, 12}, .paint = backArrow},
};

}  // namespace

std::span<const Icon> commonIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
