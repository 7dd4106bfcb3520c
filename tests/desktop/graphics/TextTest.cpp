/*
 * Shapes text with real fonts and checks its measurements, the mapping between bytes and places,
 * and its painted look. Where glyphs matter, two texts are painted and their images compared, so
 * that a shortened text can be held against one with the ellipsis written out. Offsets count UTF-8
 * bytes, and a line in the default font of size 10 is 14 high.
 */
#include "../support/DesktopTest.h"
#include "desktop/graphics/ShapedText.h"

namespace vexa::desktop {
namespace {

// A Chinese character is as wide as its font size, and three bytes long.
class RealText : public DesktopTest {
 protected:
  // With lines at 0 the number of lines is not limited.
  Ref<const TextLayout> shape(const RichText& text, double width = kUnbounded, int lines = 0,
                              TextAlign align = TextAlign::Left) {
    const TextStyle style{.font = {"", 10}, .align = align, .lines = lines};
    return std::make_shared<ShapedText>(typefaces, text, style, width);
  }

  QImage paint(const Ref<const TextLayout>& text) {
    Frame frame({100, 50}, 2);
    frame.update([&](Canvas& canvas) {
      canvas.fill({0, 0, 100, 50}, {}, Color::grey(255));
      canvas.drawText(text, {});
    });
    return frame.image();
  }

  Typefaces typefaces;
};

TEST_F(RealText, IsMeasuredByItsLines) {
  // An empty text still has the height of one line. At width 35 three characters fit, so the text
  // is 30 wide on two lines; a final line break adds an empty line, giving 4 times 14. The larger
  // font sets the height of a line it shares.
  EXPECT_EQ(shape({})->size(), (Size{0, 14}));
  EXPECT_EQ(shape({{"一二三四五"}}, 50)->size(), (Size{50, 14}));
  EXPECT_EQ(shape({{"一二三四五"}}, 35)->size(), (Size{30, 28}));
  EXPECT_EQ(shape({{"一\n\n二\n"}})->size(), (Size{10, 56}));
  EXPECT_EQ(shape({{"一\n二"}}, kUnbounded, 1)->size().height, 14);
  EXPECT_EQ(shape({{"一"}, {.text = "二", .font = Font{"", 20}}})->size(), (Size{30, 28}));
}

TEST_F(RealText, FitsIntoTheWidthThatItWasMeasuredToHave) {
  for (const auto* text : {"Wolf staff f", "13800000001", "小满 j😀", "回复 "}) {
    const auto size = shape({{text}})->size();
    // The measured width must be enough to shape the text again without a new line break, even
    // where glyph widths are fractions.
    EXPECT_EQ(shape({{text}}, size.width)->size(), size) << text;
  }
}

TEST_F(RealText, EndsInAnEllipsisWhereItIsCut) {
  // Four characters would fit into 45, but the ellipsis needs room too, so three remain.
  EXPECT_EQ(paint(shape({{"一二三四五六七"}}, 45, 1)), paint(shape({{"一二三…"}})));
  EXPECT_EQ(paint(shape({{"一二三四五六七"}}, 30, 2)), paint(shape({{"一二三\n四五…"}})));
  EXPECT_EQ(paint(shape({{"一\n二\n三"}}, 90, 2)), paint(shape({{"一\n二…"}})));

  const Color red{255, 0, 0};
  // The ellipsis takes the colour of the run in which the text is cut.
  EXPECT_EQ(paint(shape({{"一"}, {"二三", red}, {"四五"}}, 30, 1)), paint(shape({{"一"}, {"二…", red}})));
  // Bytes 9 to 15 are the fourth and fifth characters, which were cut off and so have no boxes.
  EXPECT_THAT(shape({{"一二三四五"}}, 30, 1)->boxesOf(9, 15), testing::IsEmpty());
}

TEST_F(RealText, MapsBytesToPlacesAndBack) {
  const auto text = shape({{"一二"}, {"三四五"}}, 30, 0, TextAlign::Right);
  // The lines hold three and two characters, aligned right in a width of 30. Bytes 6 to 12 are the
  // last of the first line, at 20, and the first of the second line, at 10. An empty range gives a
  // box without width, as for a caret.
  EXPECT_THAT(text->boxesOf(6, 12), testing::ElementsAre(Rect{20, 0, 10, 14}, Rect{10, 14, 10, 14}));
  EXPECT_THAT(text->boxesOf(15, 15), testing::ElementsAre(Rect{30, 14, 0, 14}));
  // The nearest gap between characters wins: 12 is closer to 10 than to 20, hence byte 3.
  EXPECT_EQ(text->offsetAt({12, 5}), 3);
  EXPECT_EQ(text->offsetAt({18, 20}), 12);
  EXPECT_EQ(text->offsetAt({500, 500}), 15);
  EXPECT_EQ(text->offsetAt({-5, -5}), 0);
  // The emoji has 4 bytes, the invalid byte counts as one and the character as 3.
  EXPECT_EQ(shape({{"😀\xff一"}})->offsetAt({500, 0}), 8);
}

TEST_F(RealText, ShowsAJoinedEmojiAsOneColouredSign) {
  for (const auto* emoji : {"👨‍👩‍👧", "❤️", "1️⃣", "👍🏽"}) {
    EXPECT_EQ(shape({{emoji}})->size(), shape({{"😀"}})->size()) << emoji;
  }
  EXPECT_FALSE(paint(shape({{"❤️"}})).allGray());
  EXPECT_TRUE(paint(shape({{"心 1"}})).allGray());
}

TEST_F(RealText, IsHeavierInTheMediumFont) {
  const auto named = [&](const char* name) { return paint(shape({{.text = "字", .font = Font{name, 10}}})); };
  EXPECT_EQ(named("PingFangSC-Regular"), named(""));
  EXPECT_NE(named("PingFangSC-Medium"), named(""));
}

TEST_F(RealText, SurvivesHostileTextsInAnyRoom) {
  // The length of 8 keeps the zero byte, which would otherwise end the string.
  for (const auto& text :
       {std::string(100'000, 'x'), std::string("\xf0\x9f\x98 \xc3\0\t\r", 8),
        std::string("مرحبا بالعالم abc"), std::string("\n\n\n"), std::string("\uFE0F\u200D")}) {
    for (const double width : {0.0, 25.0, kUnbounded}) {
      for (const int lines : {1, 2}) {
        const auto shaped = shape({{""}, {text}}, width, lines);
        EXPECT_LE(shaped->size().width, width);
        EXPECT_LE(shaped->size().height, 14 * lines);
        EXPECT_LE(shaped->offsetAt({1e9, 20}), text.size());
        // Even if the end of the text was cut off, a caret there must have a place.
        EXPECT_EQ(shaped->boxesOf(text.size(), text.size()).size(), 1);
        paint(shaped);
      }
    }
  }
}

}  // namespace
}  // namespace vexa::desktop
