#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/format.h>

#include "scripting/effect_scripting/bridge/Bind.h"
#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/effect_scripting/library/Text.h"

namespace vexa::effects {
namespace {

using Text = std::string_view;

constexpr std::array<Replacement, 5> kHtmlReferences = {
    {{"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#039;"}, {"<", "&lt;"}, {">", "&gt;"}}};

std::string escapeHtml(Text text) {
  return replaced(text, kHtmlReferences);
}

std::string restoreHtml(Text text) {
  auto characters = kHtmlReferences;
  for (auto& [from, to] : characters) std::swap(from, to);
  return replaced(text, characters);
}

std::tuple<std::string, lua_Integer> breakLines(Text text) {
  return {replaced(text, "\n", "<br />"), std::ranges::count(text, '\n')};
}

std::string textToHtml(Text text) {
  const auto escaped = escapeHtml(replaced(text, "\t", "    "));
  return std::get<std::string>(breakLines(replaced(escaped, " ", "&nbsp;")));
}

std::tuple<std::string, lua_Integer> encodeUrl(Text text) {
  std::string result;
  for (const char c : replaced(text, "\n", "\r\n")) {
    if (ascii::isLetterOrDigit(c) || c == '.' || c == '-') {
      result += c;
    } else {
      result += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return {result, std::ranges::count(text, ' ')};
}

int encodeAnyValue(lua_State* L) {
  lua_settop(L, 1);
  luaL_tolstring(L, 1, nullptr);
  return bind<encodeUrl, 2>(L);
}

// The byte of a "%" with two hexadecimal digits at the start of the text.
std::optional<char> escapedByte(Text text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return byte;
}

std::string decodeUrl(Text text) {
  std::string result;
  while (!text.empty()) {
    const auto byte = escapedByte(text);
    result += byte.value_or(text.front() == '+' ? ' ' : text.front());
    text.remove_prefix(byte ? 3 : 1);
  }
  return replaced(result, "\r\n", "\n");
}

// Trusts the lead bytes: their leading ones tell a character's size.
lua_Integer countCharacters(Text text) {
  lua_Integer count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    i += std::clamp(std::countl_one(static_cast<unsigned char>(text[i])), 1, 6);
  }
  return count;
}

std::string groupThousands(std::string number) {
  const size_t first = number.starts_with('-') ? 1 : 0;
  size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
  while (end > first + 3) number.insert(end -= 3, 1, ',');
  return number;
}

// What is neither a number nor a numeric text counts as 0. A whole number reads as the integer that it is,
// float or not, as the numbers that the engine computes are floats.
int formatNumber(lua_State* L) {
  lua_settop(L, 1);
  if (!lua_isnumber(L, 1)) {
    lua_pushinteger(L, 0);
  } else if (lua_type(L, 1) == LUA_TSTRING) {
    lua_stringtonumber(L, lua_tostring(L, 1));
  }
  int isWhole = 0;
  if (const lua_Integer whole = lua_tointegerx(L, -1, &isWhole); isWhole) lua_pushinteger(L, whole);
  return answer(L, groupThousands(lua::toText(L, -1)));
}

}  // namespace

void openTextFormats(lua_State* L) {
  lua_getglobal(L, "string");
  setFunctions(L, {{"htmlspecialchars", bind<escapeHtml>},
                   {"restorehtmlspecialchars", bind<restoreHtml>},
                   {"nl2br", bind<breakLines>},
                   {"text2html", bind<textToHtml>},
                   {"urlencode", encodeAnyValue},
                   {"urldecode", bind<decodeUrl>},
                   {"utf8len", bind<countCharacters>},
                   {"formatnumberthousands", formatNumber}});

  luaL_getsubtable(L, -1, "_htmlspecialchars_set");
  for (const auto& [character, reference] : kHtmlReferences) {
    push(L, std::tuple(character, reference));
    lua_rawset(L, -3);
  }
}

}  // namespace vexa::effects
