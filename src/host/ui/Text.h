#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/runtime/Bound.h"
#include "host/ui/Color.h"

namespace vexa {

struct Font {
  // "PingFangSC-Medium" and the like; the host picks its nearest face. Empty: the system's regular one.
  std::string name;
  double size = 14;
  bool operator==(const Font&) const = default;
};

// A stretch of rich text. What it leaves open comes from the `TextStyle`.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  std::optional<Font> font;
  Action onTap;
};

using RichText = std::vector<TextRun>;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  Font font;
  Color color;
  TextAlign align = TextAlign::Left;
  // 0 for any number. What does not fit is cut at the tail with "…"; a single line shows breaks as spaces.
  int lines = 1;
  double lineSpacing = 0;
  bool operator==(const TextStyle&) const = default;
};

// Shaped text, which only the host that made it can draw. A line is 1.4 times its font size high, rounded
// up; lines are aligned within `size()`. Offsets count the bytes of all runs joined.
class TextLayout {
 public:
  virtual ~TextLayout() = default;

  // As wide as the longest line; an empty text is one line of no width.
  virtual Size size() const = 0;
  // The boundary between characters that is nearest to a point.
  virtual size_t offsetAt(Point point) const = 0;
  // One box for each line on which the range shows; an empty range gives the caret's box, of no width.
  virtual std::vector<Rect> boxesOf(size_t begin, size_t end) const = 0;
};

}  // namespace vexa
