#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/lua/Ascii.h"

// Taking lines of the protocol apart. The `take` functions remove what they return from the text's front.
namespace vexa::debugger {

inline bool isBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view takeWhile(std::string_view& text, bool (*accepts)(char));
// The next run of characters without a blank, and the blanks around it.
std::string_view takeWord(std::string_view& text);
bool takePrefix(std::string_view& text, std::string_view prefix);

std::string_view trimmed(std::string_view text);
// What follows a command word, trimmed; empty unless a blank sets it off from the word.
std::string_view argumentsIn(std::string_view afterWord);
// Nothing unless the text is all digits. A number too large to hold gives the largest there is.
std::optional<int64_t> toNumber(std::string_view digits);

struct Numbered {
  std::string_view text;
  int64_t number;
};
// Splits "some text 12" before its final number; both parts must be there.
std::optional<Numbered> splitFinalNumber(std::string_view text);

std::string replaced(std::string_view text, char from, char to);

}  // namespace vexa::debugger
