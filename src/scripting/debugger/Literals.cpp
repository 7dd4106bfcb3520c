#include "scripting/debugger/Literals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "scripting/debugger/Text.h"
#include "scripting/lua/Stack.h"

namespace vexa::debugger {
namespace {

constexpr std::array kKeywords{"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                               "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                               "repeat",   "return", "then", "true", "until",  "while"};

int appendCode(lua_State*, const void* bytes, size_t size, void* code) {
  static_cast<std::string*>(code)->append(static_cast<const char*>(bytes), size);
  return 0;
}

}  // namespace

std::string quoted(std::string_view text) {
  std::string literal = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      (literal += '\\') += c;
    } else if (c == '\n') {
      literal += "\\n";
    } else if (c < ' ' || c == 127) {
      literal += fmt::format("\\{:03}", int{c});
    } else {
      literal += c;
    }
  }
  return literal += '"';
}

std::string numberLiteral(lua_State* L, int index) {
  if (lua_isinteger(L, index)) {
    // In decimal the smallest integer would read as a negated float.
    const lua_Integer integer = lua_tointeger(L, index);
    return integer == LUA_MININTEGER ? "0x8000000000000000" : std::to_string(integer);
  }
  const double number = lua_tonumber(L, index);
  if (std::isnan(number)) return "0/0";
  if (std::isinf(number)) return number > 0 ? "1/0" : "-1/0";
  const auto digits = fmt::format("{}", number);
  return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

std::string codeLiteral(lua_State* L, int index) {
  const lua::StackGuard guard(L);
  std::string code;
  lua_pushvalue(L, index);
  if (lua_dump(L, appendCode, &code, false) != 0) return "";
  return fmt::format("load({})", debugger::quoted(code));
}

std::string trailingComment(std::string_view text) {
  const auto body = replaced(replaced(text, '\n', ' '), '\r', ' ');
  std::string level;
  while ((body + "]").find("]" + level + "]") != std::string::npos) level += '=';
  return fmt::format(" --[{0}[{1}]{0}]", level, body);
}

bool isName(std::string_view text) {
  return !text.empty() && !ascii::isDigit(text.front()) &&
         std::ranges::all_of(text, [](char c) { return ascii::isLetterOrDigit(c) || c == '_'; }) &&
         std::ranges::find(kKeywords, text) == kKeywords.end();
}

}  // namespace vexa::debugger
