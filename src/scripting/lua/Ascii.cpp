/*
 * Changes the case of ASCII letters in a copy of the text; other bytes, such as those of UTF-8
 * sequences, stay as they are.
 */
#include "scripting/lua/Ascii.h"

#include <algorithm>

namespace vexa::ascii {
namespace {

constexpr char kCaseDistance = 'a' - 'A';

char toUpper(char c) {
  return isLower(c) ? c - kCaseDistance : c;
}

}  // namespace

std::string lowered(std::string text) {
  for (char& c : text) c = isUpper(c) ? c + kCaseDistance : c;
  return text;
}

std::string uppered(std::string text) {
  std::ranges::transform(text, text.begin(), toUpper);
  return text;
}

std::string capitalized(std::string text) {
  // Calling `front` on an empty string is undefined.
  if (!text.empty()) text.front() = toUpper(text.front());
  return text;
}

}  // namespace vexa::ascii
