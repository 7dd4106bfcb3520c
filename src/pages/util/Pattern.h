#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct PatternError : std::invalid_argument {
  using invalid_argument::invalid_argument;
};

// A search pattern over bytes, as the string extensions take it:
//
//   .                              any byte
//   %a %c %d %l %p %s %u %w %x %z  ASCII classes; the upper-case letter gives the complement
//   %.                             the character after the percent sign
//   [set] [^set]                   characters, classes and ranges
//   * + - ?                        any number, at least one, as few as will do, at most one
//   ^ $                            anchors
//   ( )                            a capture
class Pattern {
 public:
  struct Match {
    size_t begin = 0;
    size_t end = 0;
    std::vector<std::string_view> captures;
  };

  // Throws `PatternError` for a malformed one.
  explicit Pattern(std::string_view source);
  ~Pattern();

  // The leftmost match at or after `from`. Its captures point into `text`.
  std::optional<Match> find(std::string_view text, size_t from = 0) const;
  // The match that begins exactly there, and with `toEnd` reaches the end of the text.
  std::optional<Match> matchAt(std::string_view text, size_t begin, bool toEnd = false) const;

 private:
  struct Item;
  struct Attempt;

  std::vector<Item> items_;
  size_t captureCount_ = 0;
  bool anchoredAtStart_ = false;
  bool anchoredAtEnd_ = false;
};

}  // namespace vexa
