#pragma once

#include <cstddef>
#include <string_view>

namespace vexa::localapi {

// The most that a request's head, up to and with its blank line, may take.
inline constexpr size_t kLargestHead = 32 << 10;
// The most that a request's body may take: as declared, or as sent in chunks, with their framing.
inline constexpr size_t kLargestBody = 32 << 20;

// What the start of a request says of it, once its head has come: the head's size and how its body is
// framed, or why it is refused.
struct Head {
  enum class Body { None, Declared, Chunked };

  // 0 while the head has not all come, or when it is refused.
  size_t size = 0;
  // 0, or the status that refuses the request: 400 for bad framing, 413 for a declared body over
  // kLargestBody, 431 for a head over kLargestHead.
  int refusal = 0;
  Body body = Body::None;
  // The declared body's bytes.
  size_t length = 0;

  bool isWhole() const { return size > 0; }
};

// Reads the head at the start of `text`. Framing is strict: a request line "METHOD TARGET HTTP/1.x" of a
// method that the library knows, lines of "Name: value" that end in CRLF, at most one Content-Length of plain
// digits or one Transfer-Encoding of "chunked", not both. `searched` bytes of `text` are known to hold no
// blank line.
Head readHead(std::string_view text, size_t searched = 0);

}  // namespace vexa::localapi
