#include "scripting/debugger/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace vexa::debugger {

std::string_view takeWhile(std::string_view& text, bool (*accepts)(char)) {
  const std::string_view taken(text.begin(), std::ranges::find_if_not(text, accepts));
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view takeWord(std::string_view& text) {
  takeWhile(text, isBlank);
  const auto word = takeWhile(text, [](char c) { return !isBlank(c); });
  takeWhile(text, isBlank);
  return word;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view trimmed(std::string_view text) {
  takeWhile(text, isBlank);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view argumentsIn(std::string_view afterWord) {
  return takeWhile(afterWord, isBlank).empty() ? "" : trimmed(afterWord);
}

std::optional<int64_t> toNumber(std::string_view digits) {
  if (digits.empty() || !std::ranges::all_of(digits, ascii::isDigit)) return std::nullopt;
  int64_t number = std::numeric_limits<int64_t>::max();
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

std::optional<Numbered> splitFinalNumber(std::string_view text) {
  text = trimmed(text);
  size_t start = text.size();
  while (start > 0 && !isBlank(text[start - 1])) --start;
  const auto number = toNumber(text.substr(start));
  if (!number || start == 0) return std::nullopt;
  return Numbered{trimmed(text.substr(0, start)), *number};
}

std::string replaced(std::string_view text, char from, char to) {
  std::string result(text);
  std::ranges::replace(result, from, to);
  return result;
}

}  // namespace vexa::debugger
