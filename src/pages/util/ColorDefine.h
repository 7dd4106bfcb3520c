#pragma once

#include "host/runtime/Console.h"
#include "host/ui/Color.h"
#include "host/value/Value.h"

// The colour makers and the named colours. Colours are plain values, so equal inputs give equal colours.
// Bad input gives `CLEAR`, and its line goes to the console when one is passed.
namespace vexa {

constexpr Color white(uint8_t level, double alpha = 1) {
  return Color::grey(level, alpha);
}
constexpr Color RGBA(uint8_t red, uint8_t green, uint8_t blue, double alpha = 1) {
  return {red, green, blue, alpha};
}
constexpr Color RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return RGBA(red, green, blue);
}

// From "r,g,b", as the server sends colours, and from "r,g,b,a".
Color StringRGB(const Value& text, const Console& console = {});
Color StringRGBA(const Value& text, const Console& console = {});
// From 0xRRGGBB or "#RRGGBB"; from 0xRRGGBBAA; from 0xAARRGGBB.
Color HEX(const Value& hex, double alpha = 1, const Console& console = {});
Color HEXA(const Value& number, const Console& console = {});
Color AHEX(const Value& number, const Console& console = {});

inline constexpr Color CLEAR = white(255, 0);
inline constexpr Color WHITE = white(255);
inline constexpr Color WHITE_250 = white(250);
inline constexpr Color WHITE_240 = white(240);
inline constexpr Color WHITE_230 = white(230);
inline constexpr Color WHITE_210 = white(210);
inline constexpr Color WHITE_255_10 = white(255, 0.1);
inline constexpr Color WHITE_255_20 = white(255, 0.2);
inline constexpr Color WHITE_255_30 = white(255, 0.3);
inline constexpr Color WHITE_255_50 = white(255, 0.5);
inline constexpr Color WHITE_255_80 = white(255, 0.8);
inline constexpr Color WHITE_235_04 = white(235, 0.04);
inline constexpr Color WHITE_235_10 = white(235, 0.1);
inline constexpr Color DARK_0 = white(0);
inline constexpr Color DARK_0_40 = white(0, 0.4);
inline constexpr Color DARK_50 = RGB(50, 51, 51);
inline constexpr Color GRAY_170 = white(170);
inline constexpr Color GRAY_155 = white(155);
inline constexpr Color BLUE_LIGHT = RGB(24, 217, 241);
inline constexpr Color GOLDEN_LIGHT = RGB(255, 212, 169);

inline constexpr Color CLR_248_85_67 = RGB(248, 85, 67);
inline constexpr Color CLR_3_214_228 = RGB(3, 214, 228);
inline constexpr Color CLR_222222 = white(34);
inline constexpr Color CLR_111111 = white(17);
inline constexpr Color CLR_E48126 = RGB(228, 129, 28);
inline constexpr Color CLR_D6614C = RGB(214, 97, 76);
inline constexpr Color CLR_BD288D = RGB(189, 40, 141);

inline constexpr Color Cfafafa = white(250);
inline constexpr Color Cebebeb = white(235);
inline constexpr Color Ccdcdcd = white(205);
inline constexpr Color C323333 = RGB(50, 51, 51);
inline constexpr Color Caaaaaa = white(170);
inline constexpr Color C4e7fff = RGB(78, 127, 255);
inline constexpr Color C30d77a = RGB(48, 215, 122);
inline constexpr Color C6E6E6E = white(110);
inline constexpr Color C575757 = white(87);
inline constexpr Color C111111 = white(17);

// The ground of a page, the cards on it, and their texts.
inline constexpr Color PAGE_COLOR = white(245);
inline constexpr Color CELL_COLOR = white(255);
inline constexpr Color TITLE_COLOR = white(0);
inline constexpr Color SUBTITLE_COLOR = white(0, 0.4);

}  // namespace vexa
