/*
 * Finds character borders from lead bytes. The other functions all rest on `next`, so they agree
 * on what counts as one character.
 */
#include "host/services/Utf8.h"

#include <algorithm>

namespace vexa::utf8 {
namespace {

bool continues(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// 0xc0, 0xc1 and bytes from 0xf5 up begin no valid character, so they count as one byte, like a
// stray continuation byte.
size_t announcedLength(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0xc2 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : byte < 0xf5 ? 4 : 1;
}

}  // namespace

size_t next(std::string_view text, size_t offset) {
  if (offset >= text.size()) return text.size();
  const size_t end = offset + announcedLength(text[offset]);
  // The size check comes first, so that a character cut off at the end is not read past the text.
  const bool whole =
      end <= text.size() && std::all_of(text.begin() + offset + 1, text.begin() + end, continues);
  return whole ? end : offset + 1;
}

size_t previous(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  for (size_t back = 2; back <= std::min<size_t>(offset, 4); ++back) {
    if (next(text, offset - back) == offset) return offset - back;
  }
  return offset == 0 ? 0 : offset - 1;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++count;
  return count;
}

std::string_view prefix(std::string_view text, size_t count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) offset = next(text, offset);
  return text.substr(0, offset);
}

}  // namespace vexa::utf8
