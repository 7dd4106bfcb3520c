#include "pages/util/ColorDefine.h"

#include <charconv>

#include "pages/util/StringUtils.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr size_t kShortestRgb = 5;
constexpr size_t kShortestRgba = 7;

uint8_t byteAt(int64_t number, int bit) {
  return static_cast<uint8_t>(number >> bit);
}

Color rgbOf(int64_t number, double alpha) {
  return RGBA(byteAt(number, 16), byteAt(number, 8), byteAt(number, 0), alpha);
}

double numberUpTo(double most, std::string_view text) {
  return std::clamp(Value(strings::trim(text)).toNumber().value_or(0), 0.0, most);
}

uint8_t channelOf(std::string_view text) {
  return static_cast<uint8_t>(numberUpTo(255, text));
}

// "#" reads as a digit above those of the colour.
Value hexNumber(std::string text) {
  std::ranges::replace(text, '#', '1');
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
  return error == std::errc() && end == text.data() + text.size() ? Value(number) : Value();
}

Color refuse(const Console& console, const std::string& complaint, const Value& value) {
  console.log(complaint + tables::describe(value));
  return CLEAR;
}

}  // namespace

Color StringRGB(const Value& text, const Console& console) {
  if (text.text().size() < kShortestRgb) return CLEAR;
  return StringRGBA(strings::trim(text.text()) + ",1", console);
}

Color StringRGBA(const Value& text, const Console& console) {
  if (text.text().size() < kShortestRgba) return refuse(console, "rgbaString should be string -- ", text);
  const auto parts = strings::split(strings::trim(text.text()), ",");
  if (parts.size() < 4) return CLEAR;
  return RGBA(channelOf(parts[0]), channelOf(parts[1]), channelOf(parts[2]), numberUpTo(1, parts[3]));
}

Color HEX(const Value& hex, double alpha, const Console& console) {
  if (!hex.truthy()) return CLEAR;
  const Value number = hex.isText() ? hexNumber(hex.text()) : hex;
  if (!number.isNumber()) return refuse(console, "hex should be number -- ", hex);
  return rgbOf(number.whole(), alpha);
}

Color HEXA(const Value& number, const Console& console) {
  if (!number.isNumber()) return refuse(console, "hex should be number -- ", number);
  return rgbOf(number.whole() >> 8, byteAt(number.whole(), 0) / 255.0);
}

Color AHEX(const Value& number, const Console& console) {
  if (!number.isNumber()) return refuse(console, "ahex should be number -- ", number);
  return rgbOf(number.whole(), byteAt(number.whole(), 24) / 255.0);
}

}  // namespace vexa
