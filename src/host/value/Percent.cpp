/*
 * Escapes and unescapes bytes, not characters, so a UTF-8 letter of two bytes becomes two escapes;
 * the two functions share no state.
 */
#include "host/value/Percent.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace vexa {

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain =
        (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie inside the text and both must be hexadecimal: for "%4G" the parse stops
    // after the 4, so the "%" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace vexa
