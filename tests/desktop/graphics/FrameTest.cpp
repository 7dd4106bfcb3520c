/*
 * Paints into a Frame and inspects the resulting pixels. Some tests keep one frame over many
 * updates and compare it with a freshly painted one, or measure how much of it was repainted; the
 * others paint a single picture on white through painted(). The fixture supplies the picture and
 * the forty rows of text that drawList() lays out as a scrolling page.
 */
#include <random>

#include "../support/DesktopTest.h"
#include "desktop/graphics/Bitmap.h"
#include "desktop/graphics/ShapedText.h"
#include "desktop/graphics/SvgClip.h"

namespace vexa::desktop {
namespace {

constexpr Size kSize{120, 300};
constexpr Rect kWhole{0, 0, kSize.width, kSize.height};
constexpr Color kWhite = Color::grey(255);
constexpr Color kRed{255, 0, 0};

QImage painted(const std::function<void(Canvas&)>& draw) {
  Frame frame(kSize, 1);
  frame.update([&](Canvas& canvas) {
    canvas.fill(kWhole, {}, kWhite);
    draw(canvas);
  });
  return frame.image();
}

// Qt's blending may round a pixel differently where a stretch of them begins elsewhere.
int largestDifference(const QImage& a, const QImage& b) {
  // Reads b at each byte index of a, so both images must have the same size and format.
  int largest = 0;
  for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
    largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
  }
  return largest;
}

class Painting : public DesktopTest {
 protected:
  Painting() {
    QImage stripes(60, 60, QImage::Format_RGB32);
    // Index 61 is column 1, row 1 and gets the colour (4, 4, 90). No two pixels are alike, so a
    // picture drawn at the wrong place shows up in a comparison.
    for (int i = 0; i < 3600; ++i) stripes.setPixel(i % 60, i / 60, qRgb(i % 60 * 4, i / 60 * 4, 90));
    picture = std::make_shared<Bitmap>(stripes);
    for (int row = 0; row < 40; ++row) {
      texts.push_back(
          std::make_shared<ShapedText>(typefaces, RichText{{fmt::format("第 {} 行", row)}}, TextStyle(), 99));
    }
  }

  // A list in a rounded sheet, under a translucent bar, with a sign that does not scroll.
  void drawList(Canvas& canvas, double offset, double turn) const {
    canvas.fill(kWhole, {}, Color::grey(200));
    canvas.save();
    canvas.clip(kWhole.inset(Insets::all(4)), Corners::all(12));
    canvas.fill(kWhole, {}, kWhite);
    canvas.translate({0, -offset});
    for (const auto& text : texts) {
      canvas.fill({2, 2, 110, 38}, Corners::all(8), Color::grey(235));
      canvas.drawPicture(picture, {6, 6, 30, 30}, {6, 6, 30, 30}, Corners::all(15));
      canvas.drawText(text, {42, 10});
      canvas.stroke({40, 8, 66, 24}, Corners::all(6), 1, kRed);
      // The pitch is not a whole number, so the rows begin at differing fractions of a pixel.
      // Forty of them are 1692 high, well beyond the 300 of the frame.
      canvas.translate({0, 42.3});
    }
    // Drops the clip and the scroll offset together; the bar and the sign below depend on that to
    // stay in place.
    canvas.restore();
    canvas.fill({0, 0, kSize.width, 20}, {}, Gradient{Color::grey(0, 0.5), Color::grey(0, 0)});
    canvas.translate({100, 280});
    canvas.rotate(turn);
    canvas.fill({-6, -2, 12, 4}, Corners::all(2), kRed);
  }

  Typefaces typefaces;
  std::vector<Ref<const TextLayout>> texts;
  Ref<const Picture> picture;
};

TEST_F(Painting, GivesAfterAnyScrollingWhatAFreshFrameWouldShow) {
  // The fixed seed gives the same scrolling in every run, so a failing step can be repeated.
  std::mt19937 random(7);
  for (const double ratio : {2.0, 1.0, 0.85}) {
    Frame kept(kSize, ratio);
    double offset = 0;
    for (int step = 0; step < 60; ++step) {
      // Moves by -40 to 49.9 in tenths; abs() turns a position above the top of the list back into
      // one below it.
      offset = std::abs(offset + static_cast<int>(random() % 900) / 10.0 - 40);
      // Whole-number division keeps the turn for three steps: 0 for steps 0 to 2, then 30 for
      // steps 3 to 5. In between, only the scrolling changes.
      const auto draw = [&](Canvas& canvas) { drawList(canvas, offset, step / 3 * 30); };
      Frame fresh(kSize, ratio);
      fresh.update(draw);
      kept.update(draw);
      ASSERT_LE(largestDifference(kept.image(), fresh.image()), 2) << ratio << "x, step " << step;
    }
  }
}

TEST_F(Painting, RepaintsOnlyWhatHasChangedOrScrolledIn) {
  Frame frame(kSize, 2);
  const auto show = [&](double offset, double turn) {
    return frame.update([&](Canvas& canvas) { drawList(canvas, offset, turn); });
  };
  // update() returns the area that changed: the whole image at first, and nothing when the same
  // drawing is repeated.
  EXPECT_EQ(show(0, 0), frame.image().rect());
  EXPECT_TRUE(show(0, 0).isEmpty());
  EXPECT_EQ(frame.rowsPainted(), 0);
  // The sign is 12 by 4, or 24 by 8 pixels at ratio 2. Its diagonal is about 25 pixels, so turning
  // it can touch fewer than 30 rows.
  EXPECT_LT(show(0, 45).height(), 30);

  // The last offset goes back, so scrolling is checked in both directions. The image has 600 rows,
  // which allows fewer than 200 to be painted each time.
  for (const double offset : {10, 20, 10}) {
    show(offset, 45);
    EXPECT_LT(frame.rowsPainted(), frame.image().height() / 3) << offset;
  }
}

TEST_F(Painting, RoundsCornersSmoothlyWhetherFilledClippedOrScaled) {
  const Rect square{10, 10, 40, 40};
  // Each way has to give the same square from 10 to 50 with upper corners of radius 20. The radius
  // of 100 does not fit a side of 40 and must be reduced; the last way draws at half the size and
  // doubles it.
  const std::function<void(Canvas&)> ways[] = {
      [&](Canvas& canvas) { canvas.fill(square, Corners::top(100), kRed); },
      [&](Canvas& canvas) { canvas.clip(square, Corners::top(20)), canvas.fill(kWhole, {}, kRed); },
      [&](Canvas& canvas) {
        canvas.scale(2, 2), canvas.fill({5, 5, 20, 20}, Corners::top(10), kRed);
      },
  };
  for (const auto& way : ways) {
    const auto image = painted(way);
    EXPECT_EQ(image.pixelColor(12, 12), Qt::white);
    EXPECT_EQ(image.pixelColor(47, 12), Qt::white);
    EXPECT_EQ(image.pixelColor(30, 12), Qt::red);
    EXPECT_EQ(image.pixelColor(10, 49), Qt::red);
    EXPECT_EQ(image.pixelColor(10, 50), Qt::white);
    // The centre of this pixel is 14.5 and 13.5 away from the corner's centre at (30, 30), about
    // 19.8 in all. That is right at the radius of 20, so a smooth edge mixes red and white here.
    EXPECT_NEAR(image.pixelColor(15, 16).green(), 110, 70);
  }
}

TEST_F(Painting, DrawsABorderInsideItsShapeWithOrWithoutATransform) {
  const auto plain = painted([](Canvas& canvas) {
    canvas.stroke({10, 10, 80, 40}, Corners::all(12), 2, kRed);
  });
  const auto scaled = painted([](Canvas& canvas) {
    canvas.scale(2, 2);
    canvas.stroke({5, 5, 40, 20}, Corners::all(6), 1, kRed);
  });
  // A border of width 2 inside the shape covers columns 10 and 11. Centred on the edge it would
  // cover 9 and 10 and leave column 11 white.
  EXPECT_EQ(plain.pixelColor(11, 30), Qt::red);
  EXPECT_EQ(plain.pixelColor(12, 30), Qt::white);
  EXPECT_LE(largestDifference(plain, scaled), 50);
}

TEST_F(Painting, KeepsAHairlineAndIgnoresAbsurdShapes) {
  const auto image = painted([](Canvas& canvas) {
    // Although it is 0.3 high, the line must fill row 10 with full red and leave row 11 alone.
    canvas.fill({0, 10, 50, 0.3}, {}, kRed);
    canvas.fill({1e300, NAN, kUnbounded, 5}, Corners::all(NAN), kRed);
    canvas.dropShadow({0, 1e12, 10, 10}, {}, {});
  });
  EXPECT_EQ(image.pixelColor(5, 10), Qt::red);
  EXPECT_EQ(image.pixelColor(5, 11), Qt::white);
}

TEST_F(Painting, ShowsAVectorAnimationAtTheTimeItIsGiven) {
  const auto clip = SvgClip::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect width="10" height="10" fill="blue">
        <animateTransform attributeName="transform" type="translate" values="0,0;80,0;80,80" dur="2s" fill="freeze"/>
        <animate attributeName="fill" from="blue" to="#ff0000" begin="2s" dur="500ms" fill="freeze"/>
      </rect></svg>)");
  ASSERT_NE(clip, nullptr);
  // The colour change begins at 2s and takes 500ms, so it ends last, at 2.5.
  EXPECT_EQ(clip->duration(), 2.5);
  const auto at = [&](double time) {
    return painted([&](Canvas& canvas) { canvas.drawClip(clip, time, {0, 0, 100, 100}); });
  };
  // Three values over 2s make two moves of one second. At 0.5 the square is halfway along the
  // first, covering 40 to 50; at 1.5 it stands at (80, 40). At 2.5 both animations are frozen at
  // their ends.
  EXPECT_EQ(at(0.5).pixelColor(45, 5), Qt::blue);
  EXPECT_EQ(at(0.5).pixelColor(5, 5), Qt::white);
  EXPECT_EQ(at(1.5).pixelColor(85, 45), Qt::blue);
  EXPECT_EQ(at(2.5).pixelColor(85, 85), Qt::red);

  for (const auto* broken : {"", "<html/>", "<svg><g>"}) EXPECT_EQ(SvgClip::parse(broken), nullptr);
}

}  // namespace
}  // namespace vexa::desktop
