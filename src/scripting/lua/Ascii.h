#pragma once

#include <string>

// Lua's texts are bytes. The digits and letters among them are those of ASCII, whatever the locale.
namespace vexa::ascii {

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}

constexpr bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

constexpr bool isLetter(char c) {
  return isLower(c) || isUpper(c);
}

constexpr bool isLetterOrDigit(char c) {
  return isLetter(c) || isDigit(c);
}

std::string lowered(std::string text);
std::string uppered(std::string text);
std::string capitalized(std::string text);

}  // namespace vexa::ascii
