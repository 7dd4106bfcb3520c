#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <boost/beast/core/error.hpp>

#include "localapi/http/Limits.h"

// What the server decides, as functions of what it knows: the framing of a head, the range of an answer,
// the deadlines of a body and an answer, and which connection makes room for another.
namespace vexa::localapi::serving {

// The connections kept at once, given the open-file limit (nothing when there is none).
size_t mostConnections(std::optional<size_t> openFiles);

// The byte range that a Range header asks of `size` bytes: nothing for the whole, as when it asks several
// ranges or is not understood; an empty range when it cannot be satisfied.
std::optional<std::pair<size_t, size_t>> rangeOf(std::string_view header, size_t size);

// The status that refuses a request whose framing the parser found amiss; `head` is what has come of its
// header lines.
int refusalOf(const boost::beast::error_code& error, std::string_view head);

// What a head that the parser took holds, that the parser lets pass and this server does not.
struct HeadLines {
  std::string_view text;
  size_t lengths = 0, encodings = 0, hosts = 0;
  std::string_view length;
  std::string_view target;
};
// Whether it has a line folded onto the one before, two lengths, encodings or hosts, a length of more than
// digits, or a target that is not a path.
bool isLoose(const HeadLines& head);

// When a body or an answer that began at `began` and has moved `moved` bytes falls behind.
Clock::time_point deadlineOf(Clock::time_point began, size_t moved);

// What admission knows of a kept connection.
struct Kept {
  bool keyed = false;
  // From its whole head to the end of its answer.
  bool inHand = false;
  // With bytes in its socket that it has not read yet: it has spoken, and is not silent whatever it says.
  bool unheard = false;
  Clock::time_point silentSince{};
};

// Which of `kept` goes to make room for one more: the longest silent of those without the key, or, when
// there are none, of those with it. Never one with a request in hand or that is unheard; nothing when every
// connection is so, or all that could go have the key while one without it is left.
std::optional<size_t> whichGoes(std::span<const Kept> kept);

// Whether `keylessInHand` connections without the key with a request in hand are at most half of `most`,
// so that room can always be made for one with the key.
bool keylessWithinShare(size_t keylessInHand, size_t most);

}  // namespace vexa::localapi::serving
