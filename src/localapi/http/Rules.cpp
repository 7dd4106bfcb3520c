/*
 * Holds the server's decisions as functions that keep no state and take the facts, even the
 * current connections, as arguments. Some judge a request: the strictness of its head, the status
 * that refuses it and the range it asks for. The others govern connections: how many are kept,
 * when one is too slow and which gives way. Acting on the answers is left to the caller.
 */
#include "localapi/http/Rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

namespace vexa::localapi::serving {

namespace beast = boost::beast;
namespace http = beast::http;

size_t mostConnections(std::optional<size_t> openFiles) {
  if (!openFiles) return kMostConnections;
  // A limit of 1024 files gives 256 connections, one of 40 gives 16 and one of 4096 gives 512.
  return std::clamp<size_t>(*openFiles / 4, kFewestConnections, kMostConnections);
}

// The pair is a half-open range. For 1000 bytes, "bytes=0-99" gives {0, 100}, "bytes=-200" gives
// {800, 1000}, "bytes=990-" gives {990, 1000} and "bytes=1000-" gives the empty {0, 0}.
std::optional<std::pair<size_t, size_t>> rangeOf(std::string_view header, size_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit) || header.find(',') != std::string_view::npos) return std::nullopt;
  header.remove_prefix(kUnit.size());
  const auto dash = header.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // A number too large for size_t is past any end.
  const auto number = [](std::string_view digits) -> std::optional<size_t> {
    size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // On overflow from_chars still moves past all the digits, so a huge number passes this check
    // and becomes SIZE_MAX below.
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    return error == std::errc::result_out_of_range ? SIZE_MAX : value;
  };
  const auto first = header.substr(0, dash), last = header.substr(dash + 1);
  if (first.empty()) {
    const auto suffix = number(last);
    if (!suffix) return std::nullopt;
    if (*suffix == 0 || size == 0) return std::pair<size_t, size_t>{0, 0};
    return std::pair{size - std::min(*suffix, size), size};
  }
  const auto from = number(first);
  const auto to = last.empty() ? std::optional<size_t>(SIZE_MAX) : number(last);
  if (!from || !to || *to < *from) return std::nullopt;
  if (*from >= size) return std::pair<size_t, size_t>{0, 0};
  // The header's last byte is inclusive. Clamping before adding 1 keeps SIZE_MAX from wrapping to
  // 0.
  return std::pair{*from, std::min(*to, size - 1) + 1};
}

int refusalOf(const beast::error_code& error, std::string_view head) {
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  if (error == http::error::bad_content_length) {
    // A length of plain digits is only too large.
    size_t lengths = 0;
    std::string_view digits;
    while (!head.empty() && !head.starts_with("\r\n")) {
      const auto line = head.substr(0, head.find("\r\n"));
      // The last line may have come without its CRLF, so no more is removed than is there.
      head.remove_prefix(std::min(line.size() + 2, head.size()));
      const auto colon = line.find(':');
      if (colon == std::string_view::npos || !beast::iequals(line.substr(0, colon), "content-length"))
        continue;
      ++lengths;
      digits = line.substr(colon + 1);
      // A value of blanks alone becomes empty here, and so ends as 400.
      digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
      digits = digits.substr(0, digits.find_last_not_of(" \t") + 1);
    }
    if (lengths == 1 && !digits.empty() &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
      return 413;
  }
  return 400;
}

bool isLoose(const HeadLines& head) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // One pass over the lines, since a head may have thousands.
  bool folded = false;
  // Starts at 1 because a fold is a blank right after a line feed.
  for (size_t i = 1; i < head.text.size() && !folded; ++i)
    folded = head.text[i - 1] == '\n' && (head.text[i] == ' ' || head.text[i] == '\t');
  return folded || head.lengths > 1 || head.encodings > 1 || head.hosts > 1 ||
         (head.lengths == 1 && !std::ranges::all_of(head.length, digit)) || !head.target.starts_with('/');
}

// The time allowed grows with what has moved: after 2560 bytes the deadline is 5 + 10 = 15 seconds
// from the beginning.
Clock::time_point deadlineOf(Clock::time_point began, size_t moved) {
  return began + kGrace +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(moved / kLeastRate));
}

std::optional<size_t> whichGoes(std::span<const Kept> kept) {
  std::optional<size_t> keyless, keyed;
  bool keylessLeft = false;
  for (size_t i = 0; i < kept.size(); ++i) {
    // Noted before the busy ones are skipped: a keyless connection that can't go now still
    // protects the keyed ones.
    keylessLeft = keylessLeft || !kept[i].keyed;
    if (kept[i].inHand || kept[i].unheard) continue;
    auto& oldest = kept[i].keyed ? keyed : keyless;
    // The comparison is strict, so of two equally long silent the earlier in the list goes.
    if (!oldest || kept[i].silentSince < kept[*oldest].silentSince) oldest = i;
  }
  return keyless ? keyless : keylessLeft ? std::nullopt : keyed;
}

bool keylessWithinShare(size_t keylessInHand, size_t most) {
  return keylessInHand <= most / 2;
}

}  // namespace vexa::localapi::serving
