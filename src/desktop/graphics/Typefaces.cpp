/*
 * Chooses fonts for text and emoji and finds where emoji sequences lie. Both public lookups go
 * through face, which builds a font once per kind and size and returns the stored entry
 * afterwards. Sizes are in text units, so callers must scale their painter to match.
 */
#include "desktop/graphics/Typefaces.h"

namespace vexa::desktop {
namespace {

constexpr auto kTextFamily = "Noto Sans CJK SC";
constexpr auto kEmojiFamily = "Noto Color Emoji";
constexpr std::string_view kHeavyNames[] = {"Medium", "Semibold", "Bold"};
constexpr double kLargestSize = 500;

constexpr char16_t kJoiner = 0x200d;
constexpr char16_t kAsEmoji = 0xfe0f;
constexpr char16_t kKeycap = 0x20e3;

// The first halves of U+1F000 to U+1FBFF.
bool isPictograph(char16_t unit) {
  return unit >= 0xd83c && unit <= 0xd83e;
}

}  // namespace

const Typefaces::Face& Typefaces::text(const Font& font) {
  const auto isNamed = [&](std::string_view weight) { return font.name.ends_with(weight); };
  return face(std::ranges::any_of(kHeavyNames, isNamed) ? Kind::Bold : Kind::Regular, font.size);
}

const Typefaces::Face& Typefaces::emoji(const Font& font) {
  return face(Kind::Emoji, font.size);
}

const Typefaces::Face& Typefaces::face(Kind kind, double size) {
  // Rounding before the lookup lets sizes that differ by less than a unit share an entry.
  const int units = qRound(qBound(1.0, size, kLargestSize) * kTextUnitsPerPoint);
  const auto [entry, isNew] = faces_.try_emplace({kind, units});
  auto& [font, format] = entry->second;
  if (isNew) {
    font.setFamilies({kind == Kind::Emoji ? kEmojiFamily : kTextFamily, kEmojiFamily});
    font.setPixelSize(units);
    font.setBold(kind == Kind::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Merging with other fonts would tear a joined emoji apart.
    font.setStyleStrategy(kind == Kind::Emoji ? QFont::NoFontMerging : QFont::NoSubpixelAntialias);
    // The format copies the font, so this comes after all its settings.
    format.setFont(font);
  }
  return entry->second;
}

qsizetype emojiLength(QStringView text) {
  // Reading past the end gives zero, so the look ahead needs no check.
  const auto at = [&](qsizetype index) { return index < text.size() ? text[index].unicode() : u'\0'; };
  qsizetype end = 0;
  while (end < text.size()) {
    const bool continues = end > 0 && (at(end) == kJoiner || at(end) == kAsEmoji || at(end) == kKeycap);
    // Two pictographs with a joiner between them count 2 + 1 + 2 = 5 units; a digit, the emoji
    // selector and the keycap count 2 + 1 = 3. Neighbouring emoji form one run.
    if (isPictograph(at(end)) || at(end + 1) == kAsEmoji) {
      end += 2;
    } else if (continues) {
      ++end;
    } else {
      break;
    }
  }
  // Half a pair at the end of the text would otherwise count as two units.
  return std::min(end, text.size());
}

}  // namespace vexa::desktop
