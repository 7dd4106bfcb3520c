/*
 * Redraws a picture in one of six styles and tells whether a picture is very dark. Most styles put
 * the picture, or a grey or line version of it, at the bottom of a Layers sheet, blend further
 * versions and colour washes into it, and take the result with finish. The pixel style instead
 * shrinks the picture and enlarges it again. Each effect depends on the order of its layers, since
 * every blend works on what is already there.
 */
#include "localapi/art/Stylise.h"

#include "localapi/art/Drawing.h"

namespace vexa::localapi {
namespace {

constexpr int kDarkestUsualGrey = 42;
constexpr int kPixelColumns = 36;
// Effects are measured in hundredths of the picture's width.
constexpr double kWidth = 100;

// Shrinks the picture to the given columns and enlarges it to its old size: smooth enlarging gives
// a blur, fast enlarging gives hard blocks. A 1200 by 900 picture at 36 columns passes through 36
// by 27. The clamp keeps at least one row for very wide pictures. The picture must not be empty,
// as its width is a divisor.
QImage resampled(const QImage& image, int columns, Qt::TransformationMode enlarging) {
  const QSize coarse(columns, std::clamp(columns * image.height() / image.width(), 1, image.height()));
  return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .scaled(image.size(), Qt::IgnoreAspectRatio, enlarging);
}

QImage blurred(const QImage& image, int detail) {
  return resampled(image, detail, Qt::SmoothTransformation);
}

// The way back to RGB32 leaves three equal channels, which the coloured washes can then tint.
QImage grey(const QImage& image) {
  return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}

QImage inverted(QImage image) {
  image.invertPixels();
  return image;
}

// A picture under layers that blend into it.
class Layers : public Sheet {
 public:
  explicit Layers(const QImage& ground)
      : Sheet(ground.size(), kWidth), bounds_(0, 0, kWidth, kWidth * ground.height() / ground.width()) {
    drawImage(bounds_, ground);
  }

  // Stretches the layer over the whole picture. Opacity and mode go back to normal afterwards, so
  // that the dots and sparkles are painted plainly.
  void blend(CompositionMode mode, const QImage& layer, double opacity = 1) {
    setCompositionMode(mode);
    setOpacity(opacity);
    drawImage(bounds_, layer);
    setOpacity(1);
    setCompositionMode(CompositionMode_SourceOver);
  }

  // A wash of colours from the top left to the bottom right.
  void wash(CompositionMode mode, std::initializer_list<QColor> colours) {
    setCompositionMode(mode);
    fillRect(bounds_, gradient({}, bounds_.bottomRight(), colours));
    setCompositionMode(CompositionMode_SourceOver);
  }

  void sparkles() {
    // x is in units but y is a share of the height, so the stars keep their places in any shape.
    constexpr double kStars[][3] = {
        {13, .15, 4.5}, {21, .08, 2}, {87, .22, 3.2}, {92, .31, 1.6}, {9, .62, 2.2}};
    for (const auto& [x, y, radius] : kStars) {
      glow(*this, {x, y * bounds_.height()}, radius * 2, rgb(0xffffff, 0.6));
      sparkle(*this, {x, y * bounds_.height()}, radius, Qt::white);
    }
  }

  // Printer's dots that grow towards the bottom right corner.
  void halftone() {
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; row + column < 16; ++column) {
        // Odd rows shift by 1.5, half the distance between dots, which staggers them. The radius
        // falls from 1.04 in the corner to 0.065 on the diagonal where the triangle ends.
        const QPointF centre(kWidth - column * 3 - row % 2 * 1.5, bounds_.height() - row * 2.6);
        disc(*this, centre, (16 - row - column) * 0.065, rgb(0xffffff, 0.4));
      }
    }
  }

 private:
  QRectF bounds_;
};

// Dark lines on white, where the picture is darker than its surroundings.
QImage outlines(const QImage& picture) {
  const auto shades = grey(picture);
  Layers layers(shades);
  // Adds 255 minus the blurred shade to each shade and stops at 255, so whatever is as light as
  // its surroundings turns white. A shade of 90 where the blur has 130 gives 90 + 125 = 215.
  layers.blend(QPainter::CompositionMode_Plus, inverted(blurred(shades, 100)));
  auto lines = layers.finish();
  // Each pass multiplies the lines by themselves, which leaves white alone and darkens the rest:
  // 215 becomes about 181, then about 128.
  for (int pass = 0; pass < 2; ++pass) {
    Layers darker(lines);
    darker.blend(QPainter::CompositionMode_Multiply, lines);
    lines = darker.finish();
  }
  return lines;
}

QImage comic(const QImage& picture) {
  Layers layers(picture);
  // Overlaying the picture on itself strengthens its contrast.
  layers.blend(QPainter::CompositionMode_Overlay, picture, 0.35);
  layers.blend(QPainter::CompositionMode_Multiply, outlines(picture));
  layers.wash(QPainter::CompositionMode_SoftLight,
              {rgb(0xffc24d, 0.7), rgb(0xff8fb8, 0.3), rgb(0x6f7bff, 0.8)});
  layers.wash(QPainter::CompositionMode_Multiply, {Qt::white, Qt::white, rgb(0xc2b8ff)});
  layers.wash(QPainter::CompositionMode_Screen, {rgb(0xa8681c), Qt::black, Qt::black, Qt::black});
  // Dots and sparkles come last, so no wash tints them.
  layers.halftone();
  layers.sparkles();
  return layers.finish();
}

QImage dream(const QImage& picture) {
  Layers layers(picture);
  layers.blend(QPainter::CompositionMode_Screen, blurred(picture, 24), 0.25);
  layers.wash(QPainter::CompositionMode_Multiply, {rgb(0xffd3f0), rgb(0xf3e6ff), rgb(0xb9d4ff)});
  layers.wash(QPainter::CompositionMode_Screen, {rgb(0x6a2a8a), rgb(0x2c1c66), rgb(0x14508a)});
  layers.sparkles();
  return layers.finish();
}

QImage sketch(const QImage& picture) {
  Layers layers(outlines(picture));
  layers.blend(QPainter::CompositionMode_Multiply, grey(picture), 0.35);
  layers.wash(QPainter::CompositionMode_Multiply, {rgb(0xfffaf0), rgb(0xf6ecdc)});
  return layers.finish();
}

QImage film(const QImage& picture) {
  Layers layers(picture);
  // Grey at 0.6 leaves 40 percent of the original colour.
  layers.blend(QPainter::CompositionMode_SourceOver, grey(picture), 0.6);
  layers.wash(QPainter::CompositionMode_Multiply, {rgb(0xfff6dc), rgb(0xf5dcb8)});
  layers.wash(QPainter::CompositionMode_Screen, {rgb(0xa8481c), rgb(0x201810), rgb(0x10282c)});
  return layers.finish();
}

QImage neon(const QImage& picture) {
  Layers layers(grey(picture));
  layers.wash(QPainter::CompositionMode_Multiply, {rgb(0xff4fc8), rgb(0xffd9ff), rgb(0x2fe0ff)});
  layers.wash(QPainter::CompositionMode_Screen, {rgb(0x1c0a48), rgb(0x0a1448)});
  // Inverted outlines are light lines on black, and Screen lets just the lines show.
  layers.blend(QPainter::CompositionMode_Screen, inverted(outlines(picture)), 0.5);
  return layers.finish();
}

}  // namespace

QImage stylise(const QImage& picture, Style style) {
  switch (style) {
    case Style::Comic: return comic(picture);
    case Style::Dream: return dream(picture);
    case Style::Pixel: return resampled(picture, kPixelColumns, Qt::FastTransformation);
    case Style::Sketch: return sketch(picture);
    case Style::Film: return film(picture);
    case Style::Neon: return neon(picture);
  }
  // A number outside the enumeration ends up here and gets its picture back unchanged.
  return picture;
}

bool isVeryDark(const QImage& picture) {
  // Smooth scaling to one pixel averages the picture; qGray then weighs its channels. A grey of 41
  // counts as very dark, 42 does not.
  const auto average = picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0);
  return qGray(average) < kDarkestUsualGrey;
}

}  // namespace vexa::localapi
