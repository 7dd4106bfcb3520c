#pragma once

#include <QTextCharFormat>
#include <map>

#include "host/ui/Text.h"

namespace vexa::desktop {

// Qt's fonts come in whole pixels, so text is shaped in units of half a point.
inline constexpr double kTextUnitsPerPoint = 2;

// The installed faces that stand in for the pages' fonts: Noto Sans CJK, which has a regular and a bold
// weight, and Noto Color Emoji.
class Typefaces {
 public:
  struct Face {
    QFont font;
    QTextCharFormat format;
  };

  const Face& text(const Font& font);
  const Face& emoji(const Font& font);

 private:
  enum class Kind { Regular, Bold, Emoji };
  const Face& face(Kind kind, double size);

  std::map<std::pair<Kind, int>, Face> faces_;
};

// The length of the emoji that the text begins with, joined sequences included; 0 for any other character.
qsizetype emojiLength(QStringView text);

}  // namespace vexa::desktop
