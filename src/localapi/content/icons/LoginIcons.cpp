/*
 * Supplies the login pictures, mixing font glyphs with small drawings and twelve star signs. The
 * constant table binds each name to a glyph or a paint function, which paintIcon() later calls
 * with a painter that works in points. The coordinates therefore have to suit the size in the
 * table, 48 by 48 where none is given. The star signs share one template that picks its strokes by
 * index.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void emptyTickBox(QPainter& painter) {
  // The 22-point radius plus half the stroke, 1.75, stays within the 24 points from centre to
  // edge.
  ring(painter, {24, 24}, 22, rgb(kLightGrey), 3.5);
}

void separator(QPainter& painter) {
  line(painter, {9, 2}, {3, 16}, rgb(kLightGrey), 1.4);
}

void firstLogoLetter(QPainter& painter) {
  // Half the stroke width, 3 points, has to fit beside the outermost points: 4 - 3 = 1 and 24 + 3
  // = 27 lie inside the width of 28.
  stroke(painter, "M4 6 L14 37 L24 6", rgb(kBlack), 6);
}

void secondLogoLetter(QPainter& painter) {
  stroke(painter, "M7 6 L36 37 M36 6 L7 37", rgb(kViolet), 6);
}

void whiteFade(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 48, 48),
                   gradient({0, 0}, {0, 48}, {rgb(kWhite, 0), rgb(kWhite, 0.9), Qt::white}));
}

// In the order of the table below.
constexpr std::string_view kStarSigns[] = {
    "M13 17 Q17 13 18 18 L19 27 L22 17 Q25 12 26 19 L27 28 C29 37 37 33 35 28 C32 22 25 28 25 32 Q24 36 20 "
    "36",
    "M12 22 L18 17 L20 22 L26 17 L28 22 L34 17 L36 22 M12 32 L18 27 L20 32 L26 27 L28 32 L34 27 L36 32",
    "M15 13 Q25 24 15 35 M33 13 Q23 24 33 35 M14 24 L34 24",
    "M14 23 C8 14 22 8 24 26 L24 36 M34 23 C40 14 26 8 24 26",
    "M14 13 C18 14 17 21 24 21 C31 21 30 14 34 13 M24 21 C14 21 14 36 24 36 C34 36 34 21 24 21",
    "M14 14 Q24 18 34 14 M14 34 Q24 30 34 34 M20 16 L20 32 M28 16 L28 32",
    "M35 18 Q24 11 15 17 C9 23 20 27 21 20 Q20 16 16 16.5 M13 30 Q24 37 33 31 C39 25 28 21 27 28 Q28 32 32 "
    "31.5",
    "M21 27 C19 21 11 25 14 30 C17 34 23 31 21 26 C14 10 36 8 31 22 C28 30 28 38 35 34",
    "M12 16 Q15 15 15 20 L15 31 M15 20 C17 13 22 15 22 20 L22 31 M22 20 C24 13 28 15 28 20 Q28 33 34 35 "
    "M28 23 C35 16 39 30 26 35",
    "M12 33 L36 33 M12 27 L19 27 C11 10 37 10 29 27 L36 27",
    "M11 16 Q14 15 14 20 L14 31 M14 20 C16 13 21 15 21 20 L21 31 M21 20 C23 13 28 15 28 20 Q27 33 36 31 "
    "M34 28 L37 31 L34 34",
    "M14 34 L33 15 M24 15 L33 15 L33 24 M16 23 L25 32",
};

// Icon::paint is a plain function pointer and carries no data, so the index is a template argument
// and every sign gets a function of its own.
template <int sign>
void starSign(QPainter& painter) {
  disc(painter, {24, 24}, 24, brandGradient({0, 0}, {48, 48}));
  stroke(painter, kStarSigns[sign], Qt::white, 2.4);
}

// The number given to starSign is a position in kStarSigns, from 0 to 11. A drawing inserted there
// shifts the ones after it, so both lists have to change together.
constexpr Icon kIcons[] = {
    {.name = "vexa_welcome_logo3", .size = {130, 84}, .paint = wordMark},
    {.name = "ic_vexa_login_logo", .size = {96, 96}, .paint = logoMark},
    {.name = "ic_login_separator", .size = {12, 18}, .paint = separator},
    {"black_check_checked", "check", kWhite, kBlack},
    {.name = "black_check_unchecked", .paint = emptyTickBox},
    {.name = "black_check_unchecked2", .paint = emptyTickBox},
    {"ic_mobile_2", "smartphone"},
    {"vexa_input_clear", "close", kWhite, kLightGrey},
    {"avatar_edit2", "edit", kWhite, kBlack},
    {"ic_profile_nav2", "chevron_right", kLightGrey},
    {"ic_ai_avatar", "auto_awesome", kViolet},
    {.name = "login_white_gradient3", .paint = whiteFade},
    {"sex_tile_male", "male", kBlue},
    {"sex_tile_female", "female", kPink},
    {.name = "logo_letter_first", .size = {28, 43}, .paint = firstLogoLetter},
    {.name = "logo_letter_second", .size = {43, 43}, .paint = secondLogoLetter},
    {"birthday_age", "cake", kWhite, 0xffffb648},
    {.name = "mojie", .paint = starSign<0>},
    {.name = "shuiping", .paint = starSign<1>},
    {.name = "shuangyu", .paint = starSign<2>},
    {.name = "baiyang", .paint = starSign<3>},
    {.name = "jinniu", .paint = starSign<4>},
    {.name = "shuangzi", .paint = starSign<5>},
    {.name = "juxie", .paint = starSign<6>},
    {.name = "shizi", .paint = starSign<7>},
    {.name = "chunv", .paint = starSign<8>},
    {.name = "tianping", .paint = starSign<9>},
    {.name = "tianxie", .paint = starSign<10>},
    {.name = "sheshou", .paint = starSign<11>},
};

}  // namespace

std::span<const Icon> loginIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
