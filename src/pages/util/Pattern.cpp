/*
 * Compiles a pattern into a flat list of items and matches that list against text by backtracking.
 * The read functions take what they use off the front of the view they are given, so each
 * continues where the last one stopped. Matching keeps its capture marks in a fresh `Attempt`, so
 * a `Pattern` stays unchanged and can be used again. In an attempt, `from` handles one item and is
 * called again for the rest, and `find` repeats this at one start position after another.
 */
#include "pages/util/Pattern.h"

#include <bitset>
#include <cctype>

namespace vexa {
namespace {

using ByteSet = std::bitset<256>;

// Matching goes one call deeper for each item.
constexpr size_t kMostItems = 1000;

// Empty when the letter names no class. `byte` has to fit an unsigned char, as the <cctype>
// functions require.
std::optional<bool> isInClass(int letter, int byte) {
  switch (letter) {
    case 'a': return std::isalpha(byte) != 0;
    case 'c': return std::iscntrl(byte) != 0;
    case 'd': return std::isdigit(byte) != 0;
    case 'l': return std::islower(byte) != 0;
    case 'p': return std::ispunct(byte) != 0;
    case 's': return std::isspace(byte) != 0;
    case 'u': return std::isupper(byte) != 0;
    case 'w': return std::isalnum(byte) != 0;
    case 'x': return std::isxdigit(byte) != 0;
    case 'z': return byte == 0;
    default: return std::nullopt;
  }
}

unsigned char take(std::string_view& source, const char* whenMissing) {
  if (source.empty()) throw PatternError(whenMissing);
  const char first = source.front();
  source.remove_prefix(1);
  return first;
}

bool skip(std::string_view& source, char expected) {
  if (!source.starts_with(expected)) return false;
  source.remove_prefix(1);
  return true;
}

ByteSet readEscape(std::string_view& source) {
  const unsigned char escaped = take(source, "malformed pattern: it ends with '%'");
  const int letter = std::tolower(escaped);
  ByteSet bytes;
  // Byte 0 is only a probe: an unknown letter gives no answer for any byte, and the character then
  // stands for itself, as in "%.".
  if (!isInClass(letter, 0)) return bytes.set(escaped);
  // Bytes from 128 up stay out of the class, so its complement holds them all: "%D" takes 0x80 to
  // 0xFF.
  for (int byte = 0; byte < 128; ++byte) bytes[byte] = *isInClass(letter, byte);
  return letter == escaped ? bytes : ~bytes;
}

// A "]" right after the opening bracket is a member.
ByteSet readSet(std::string_view& source) {
  constexpr auto kUnclosed = "malformed pattern: a set has no ']'";
  const bool complement = skip(source, '^');
  ByteSet bytes;
  do {
    if (skip(source, '%')) {
      bytes |= readEscape(source);
      continue;
    }
    const int first = take(source, kUnclosed);
    // In "[a-]" the minus sign is a plain member, because the bracket after it ends the set.
    const bool isRange = !source.starts_with("-]") && skip(source, '-');
    const int last = isRange ? take(source, kUnclosed) : first;
    // A reversed range such as "z-a" adds nothing. The int counter can pass 255, so a range up to
    // the last byte still ends.
    for (int byte = first; byte <= last; ++byte) bytes.set(byte);
  } while (!skip(source, ']'));
  return complement ? ~bytes : bytes;
}

ByteSet readSingle(std::string_view& source) {
  if (skip(source, '.')) return ByteSet().set();
  if (skip(source, '%')) return readEscape(source);
  if (skip(source, '[')) return readSet(source);
  return ByteSet().set(take(source, "malformed pattern"));
}

}  // namespace

// A run of bytes from one set, or one end of a capture.
struct Pattern::Item {
  ByteSet bytes;
  size_t least = 1;
  size_t most = 1;
  bool shortest = false;
  // The slot to fill in `Attempt::marks`: 2n for the start of capture n, 2n + 1 for its end. An
  // item with a mark takes no bytes.
  std::optional<size_t> mark;

  static Item read(std::string_view& source) {
    constexpr size_t kAny = std::string_view::npos;
    const ByteSet bytes = readSingle(source);
    if (skip(source, '*')) return {bytes, 0, kAny};
    if (skip(source, '+')) return {bytes, 1, kAny};
    if (skip(source, '-')) return {bytes, 0, kAny, true};
    if (skip(source, '?')) return {bytes, 0, 1};
    return {bytes};
  }
};

struct Pattern::Attempt {
  const std::vector<Item>& items;
  std::string_view text;
  bool toEnd;
  // Where each capture begins and ends.
  std::vector<size_t> marks;

  // Gives the end of a match of the items from `index` on, or nothing.
  std::optional<size_t> from(size_t index, size_t at) {
    if (index == items.size()) return toEnd && at != text.size() ? std::nullopt : std::optional(at);
    const Item& item = items[index];
    if (item.mark) {
      // A failed path may leave an old position here. A path that succeeds passes every mark item,
      // so it overwrites them all.
      marks[*item.mark] = at;
      return from(index + 1, at);
    }
    return item.shortest ? shortest(index, at) : longest(index, at);
  }

  bool fits(size_t index, size_t at) const {
    return at < text.size() && items[index].bytes[static_cast<unsigned char>(text[at])];
  }

  // Tries the rest of the pattern first, and takes one more byte only after that fails.
  std::optional<size_t> shortest(size_t index, size_t at) {
    do {
      if (const auto end = from(index + 1, at)) return end;
    } while (fits(index, at++));
    return std::nullopt;
  }

  std::optional<size_t> longest(size_t index, size_t at) {
    size_t count = 0;
    while (count < items[index].most && fits(index, at + count)) ++count;
    // Gives back one byte at a time. With 2 bytes taken and `least` 1 it tries 2, then 1, then
    // stops; with fewer than `least` it tries nothing.
    for (++count; count-- > items[index].least;) {
      if (const auto end = from(index + 1, at + count)) return end;
    }
    return std::nullopt;
  }
};

Pattern::Pattern(std::string_view source) : anchoredAtStart_(skip(source, '^')) {
  std::vector<size_t> open;
  // "$" is an anchor only as the last character; before that it is read as an ordinary byte.
  while (!source.empty() && source != "$") {
    if (skip(source, '(')) {
      // Captures are numbered by their opening parenthesis: "(a(b))" sets the marks 0, 2, 3, 1 in
      // that order.
      open.push_back(captureCount_++);
      items_.push_back({.mark = 2 * open.back()});
    } else if (skip(source, ')')) {
      if (open.empty()) throw PatternError("malformed pattern: ')' closes no capture");
      items_.push_back({.mark = 2 * open.back() + 1});
      open.pop_back();
    } else {
      items_.push_back(Item::read(source));
    }
    if (items_.size() > kMostItems) throw PatternError("the pattern is too long");
  }
  if (!open.empty()) throw PatternError("malformed pattern: a capture has no ')'");
  anchoredAtEnd_ = !source.empty();
}

// The vector needs the complete `Item` to destroy its elements, and the header only declares it.
Pattern::~Pattern() = default;

std::optional<Pattern::Match> Pattern::matchAt(std::string_view text, size_t begin, bool toEnd) const {
  if (anchoredAtStart_ && begin > 0) return std::nullopt;
  Attempt attempt{items_, text, toEnd || anchoredAtEnd_, std::vector<size_t>(2 * captureCount_)};
  const auto end = attempt.from(0, begin);
  if (!end) return std::nullopt;

  Match match{begin, *end};
  for (size_t i = 0; i < attempt.marks.size(); i += 2) {
    match.captures.push_back(text.substr(attempt.marks[i], attempt.marks[i + 1] - attempt.marks[i]));
  }
  return match;
}

std::optional<Pattern::Match> Pattern::find(std::string_view text, size_t from) const {
  // The end of the text is a start position too, so that an empty match can be found there.
  for (size_t begin = from; begin <= text.size(); ++begin) {
    if (auto match = matchAt(text, begin)) return match;
  }
  return std::nullopt;
}

}  // namespace vexa
