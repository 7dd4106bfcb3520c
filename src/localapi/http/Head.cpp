/*
 * Finds the end of a request's head in the bytes that have come, checks its lines and works out
 * how the body is framed. The request line is checked first, then each header line in turn, and
 * the first bad one ends the reading. Only the two framing headers are interpreted; the rest need
 * only be well formed. Rules that span several headers are applied after the last line, once all
 * have been counted.
 */
#include "localapi/http/Head.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace vexa::localapi {
namespace {

constexpr std::string_view kEnd = "\r\n\r\n";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, which a plain char above 0x7f may have, hence
  // the cast.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// A character of a header's name.
bool isTokenCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A header's name.
bool isToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, isTokenCharacter);
}

// Neither a control character nor, outside of a value, a space.
bool isPlain(std::string_view text, bool inValue) {
  return std::ranges::none_of(text, [&](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && !(inValue && c == '\t')) || c == 0x7f ||
           (!inValue && c == ' ');
  });
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The methods that the library tells apart.
constexpr std::string_view kMethods[] = {"GET",     "HEAD",    "POST",  "PUT",   "DELETE",
                                         "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

bool isRequestLine(std::string_view line) {
  const auto first = line.find(' ');
  const auto last = line.rfind(' ');
  // Equal positions mean a single space, so the target or the version is missing. With more than
  // two spaces, the extras fall inside the target, where isPlain refuses them: "GET /a b HTTP/1.1"
  // gives the target "/a b".
  if (first == std::string_view::npos || first == last) return false;
  const auto target = line.substr(first + 1, last - first - 1);
  const auto version = line.substr(last + 1);
  return std::ranges::find(kMethods, line.substr(0, first)) != std::end(kMethods) && !target.empty() &&
         isPlain(target, false) && (version == "HTTP/1.1" || version == "HTTP/1.0");
}

Head refused(int status) {
  return {.refusal = status};
}

}  // namespace

Head readHead(std::string_view text, size_t searched) {
  // The blank line may have begun in the bytes already searched, so the search steps back three:
  // with 100 searched it starts at 97.
  const auto end = text.find(kEnd, searched < kEnd.size() ? 0 : searched - (kEnd.size() - 1));
  // A refusal of 0 with a size of 0 tells the caller to read on.
  if (end == std::string_view::npos) return refused(text.size() >= kLargestHead ? 431 : 0);
  if (end + kEnd.size() > kLargestHead) return refused(431);

  // Keeps the CRLF of the last line but not the blank line's, so that every line left ends in CRLF
  // and `next` can drop two bytes more than the line's length.
  auto lines = text.substr(0, end + 2);
  const auto next = [&] {
    const auto line = lines.substr(0, lines.find("\r\n"));
    lines.remove_prefix(line.size() + 2);
    return line;
  };
  if (!isRequestLine(next())) return refused(400);

  Head head{.size = end + kEnd.size()};
  int lengths = 0, encodings = 0;
  bool chunked = false, tooLong = false;
  while (!lines.empty()) {
    const auto line = next();
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon)) ||
        !isPlain(line.substr(colon + 1), true))
      return refused(400);
    const auto name = line.substr(0, colon);
    const auto value = trimmed(line.substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
      ++lengths;
      if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return refused(400);
      // Leading zeros don't count towards the size: "0005" becomes "5". For "000" the digits end
      // up empty, nothing is parsed and the length stays 0.
      const auto digits = value.substr(std::min(value.find_first_not_of('0'), value.size()));
      // At most nine digits are parsed, so the number can't overflow; a longer one is over
      // kLargestBody anyway, which has eight.
      std::from_chars(digits.data(), digits.data() + std::min<size_t>(digits.size(), 9), head.length);
      tooLong = digits.size() > 9 || head.length > kLargestBody;
    } else if (equalsIgnoringCase(name, "Transfer-Encoding")) {
      ++encodings;
      chunked = equalsIgnoringCase(value, "chunked");
    }
  }
  // Ambiguous framing is refused before an excessive length, so two Content-Length headers give
  // 400 even when one is too large.
  if (lengths > 1 || encodings > 1 || (lengths && encodings) || (encodings && !chunked)) return refused(400);
  if (tooLong) return refused(413);
  head.body = chunked ? Head::Body::Chunked : lengths ? Head::Body::Declared : Head::Body::None;
  return head;
}

}  // namespace vexa::localapi
