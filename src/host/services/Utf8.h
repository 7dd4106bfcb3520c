#pragma once

#include <string_view>

// Steps through UTF-8 by characters. A byte that fits no character counts as one of its own.
namespace vexa::utf8 {

// The byte offset of the character after, or before, the one at `offset`; clamped to the text.
size_t next(std::string_view text, size_t offset);
size_t previous(std::string_view text, size_t offset);

size_t length(std::string_view text);
// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);

}  // namespace vexa::utf8
