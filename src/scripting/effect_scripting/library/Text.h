#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "scripting/lua/Ascii.h"

// Plain operations on byte strings. An operation whose result would be absurdly large throws
// std::length_error.
namespace vexa::effects {

// `count` is rounded down; less than 1 gives the empty text.
std::string repeated(std::string_view text, double count);
// `separator` between every two bytes.
std::string interleaved(std::string_view text, std::string_view separator);

// A text that is looked for, never empty, and what it becomes.
using Replacement = std::pair<std::string_view, std::string_view>;
// One pass: what a replacement brings in is not looked at again.
std::string replaced(std::string_view text, std::span<const Replacement> replacements);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

}  // namespace vexa::effects
