/*
 * Builds longer texts out of views by repeating, interleaving and replacing, and throws
 * `std::length_error` when a result would grow past a common limit.
 */
#include "scripting/effect_scripting/library/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vexa::effects {
namespace {

constexpr double kLargestText = 64 << 20;

// Sizes come as double, so a huge or infinite product still compares correctly.
void checkSize(double size) {
  if (size > kLargestText) throw std::length_error("resulting string too large");
}

}  // namespace

std::string repeated(std::string_view text, double count) {
  // A fraction is cut off later, so 2.9 gives two copies. With an empty text gone, the size check
  // also bounds `count` before its cast.
  if (text.empty() || std::isnan(count) || count < 1) return {};
  checkSize(count * text.size());
  std::string result;
  for (auto left = static_cast<size_t>(count); left > 0; --left) result += text;
  return result;
}

std::string interleaved(std::string_view text, std::string_view separator) {
  checkSize(static_cast<double>(text.size()) * separator.size());
  std::string result;
  for (const char c : text) {
    if (!result.empty()) result += separator;
    result += c;
  }
  return result;
}

// At each place the first fitting entry wins, so longer texts belong before their own beginnings:
// with "ab" to "1" before "a" to "2", "aba" gives "12". Replacements are not searched again. The
// text to replace must not be empty, or a match would not shorten what is left.
std::string replaced(std::string_view text, std::span<const Replacement> replacements) {
  std::string result;
  while (!text.empty()) {
    const auto match =
        std::ranges::find_if(replacements, [&](const auto& entry) { return text.starts_with(entry.first); });
    const bool found = match != replacements.end();
    result += found ? match->second : text.substr(0, 1);
    text.remove_prefix(found ? match->first.size() : 1);
    checkSize(result.size());
  }
  return result;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  const Replacement only[] = {{from, to}};
  return replaced(text, only);
}

}  // namespace vexa::effects
