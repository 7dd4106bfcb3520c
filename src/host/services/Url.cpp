#include "host/services/Url.h"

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

Map queryOf(std::string_view url) {
  Map query;
  url = url.substr(0, url.find('#'));
  for (size_t mark = url.find('?'); mark != url.npos;) {
    const size_t next = url.find('&', mark + 1);
    const auto pair = url.substr(mark + 1, next == url.npos ? next : next - mark - 1);
    const size_t equals = pair.find('=');
    if (const auto key = pair.substr(0, equals); !key.empty()) {
      query.put(percentDecode(key), equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1)));
    }
    mark = next;
  }
  return query;
}

std::string_view withoutQuery(std::string_view url) {
  return url.substr(0, url.find_first_of("?#"));
}

bool isWebUrl(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace vexa
