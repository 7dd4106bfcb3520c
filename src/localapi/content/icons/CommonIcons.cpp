#include <QPainter>

#include "localapi/art/Drawing.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr QRgb kLine = 0xc5c9d6;
constexpr QRgb kBackdrop = 0xebedf3;

void logoMark(QPainter& painter) {
  box(painter, {0, 0, 96, 96}, 28, gradient({0, 0}, {96, 96}, {rgb(0x6f7bff), rgb(0xb56cff), rgb(0xff7eb0)}));
  stroke(painter, "M28 33 L46 69 L62 38", Qt::white, 12);
  sparkle(painter, {73, 23}, 11, Qt::white);
}

void wordMark(QPainter& painter) {
  painter.fillPath(lettering("Vexa", {62, 46}, 50), rgb(kBlack));
  sparkle(painter, {119, 19}, 10, gradient({109, 9}, {129, 29}, {rgb(kViolet), rgb(kPink)}));
}

void backdrop(QPainter& painter) {
  disc(painter, {60, 60}, 50, rgb(kBackdrop));
  sparkle(painter, {102, 24}, 7, rgb(0xffd27a));
  sparkle(painter, {14, 84}, 5, rgb(0xb9a8ff));
  oval(painter, {60, 93}, 28, 3.5, rgb(kLine, 0.5));
}

void emptyBox(QPainter& painter) {
  backdrop(painter);
  fill(painter, "M40 46 L80 46 L90 64 L30 64 Z", rgb(kLine));
  fill(painter, "M30 64 L48 64 Q50 73 60 73 Q70 73 72 64 L90 64 L90 84 Q90 90 84 90 L36 90 Q30 90 30 84 Z",
       Qt::white);
  stroke(painter, "M60 28 L60 37 M45 32 L49 39 M75 32 L71 39", rgb(kLine), 3);
}

void sadCloud(QPainter& painter) {
  backdrop(painter);
  fill(painter, "M38 80 C18 80 18 54 37 52 C38 29 72 25 78 48 C102 46 104 80 82 80 Z", Qt::white);
  disc(painter, {50, 59}, 2.4, rgb(0x9aa0b4));
  disc(painter, {68, 59}, 2.4, rgb(0x9aa0b4));
  stroke(painter, "M54 70 Q59 65 64 70", rgb(0x9aa0b4), 2.4);
  disc(painter, {88, 77}, 10, rgb(0xff8e9e));
  stroke(painter, "M88 72 L88 77.5", Qt::white, 2.8);
  disc(painter, {88, 82}, 1.6, Qt::white);
}

void backArrow(QPainter& painter) {
  stroke(painter, "M6 1 L1 6 L6 11", rgb(kBlack), 1.6);
  stroke(painter, "M1.5 6 L16 6", rgb(kBlack), 1.6);
}

void backButton(QPainter& painter) {
  painter.setPen(QPen(rgb(kBlack, 0.15), 0.5));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 15, 15);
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
    {"male", "male", kBlue},
    {"female", "female", kPink},
    {"avatar_placeholder", "person", kLightGrey, kPaleGrey},
    {.name = "logo", .size = {130, 84}, .paint = wordMark},
    {.name = "logo_mark", .size = {96, 96}, .paint = logoMark},
    {.name = "empty", .size = {120, 120}, .paint = emptyBox},
    {.name = "error", .size = {120, 120}, .paint = sadCloud},
    {.name = "net_error", .size = {120, 120}, .paint = sadCloud},
    {.name = "ic_empty", .size = {120, 120}, .paint = sadCloud},
    {.name = "ic_empty_vexa", .size = {120, 120}, .paint = sadCloud},
    {.name = "vexa_no_univ", .size = {120, 120}, .paint = emptyBox},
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
