/*
 * Renders the frames of a looping wall of portraits. The portraits are painted once and reused,
 * and each frame then gets a white page, the tilted wall and the veil, in that order.
 */
#include "localapi/art/WelcomeWall.h"

#include <cmath>
#include <numbers>

#include "localapi/art/Drawing.h"
#include "localapi/art/Portrait.h"

namespace vexa::localapi {
namespace {

constexpr QSize kPixels(640, 1004);
constexpr int kFrames = 6 * kFramesPerSecond;
constexpr int kTile = 180;
constexpr int kPitch = 198;
constexpr double kCorner = 48;
constexpr double kTiltDegrees = -12;
constexpr double kSway = 22;

void paintWall(QPainter& painter, const Frames& faces, double sway) {
  painter.save();
  painter.translate(kPixels.width() / 2.0, kPixels.height() / 2.0);
  painter.rotate(kTiltDegrees);
  size_t next = 0;
  for (int column = -2; column <= 2; ++column) {
    // Odd columns, -1 included, sit half a pitch lower and move against the even ones.
    const double shift = column % 2 ? kPitch / 2 + sway : -sway;
    for (int row = -3; row < 3; ++row) {
      const QPointF corner(column * kPitch - kTile / 2, row * kPitch + shift - kTile / 2);
      // Thirty tiles share 24 faces, so the last column repeats the six faces of the first, at the
      // far side of the wall.
      QBrush face(faces[next++ % faces.size()]);
      // A texture starts at the painter's origin, not at the shape it fills, so it has to be moved
      // to the tile's corner.
      face.setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
      box(painter, QRectF(corner, QSizeF(kTile, kTile)), kCorner, face);
    }
  }
  painter.restore();
}

// Keeps the status bar legible, and lets the lower edge vanish into the page.
void paintVeil(QPainter& painter) {
  QLinearGradient veil(0, 0, 0, kPixels.height());
  veil.setStops(
      {{0.04, rgb(0xffffff, 0.9)}, {0.2, rgb(0xffffff, 0)}, {0.7, rgb(0xffffff, 0)}, {0.96, Qt::white}});
  painter.fillRect(QRect({}, kPixels), veil);
}

}  // namespace

Frames welcomeFrames() {
  Frames faces;
  for (int number = 1; number <= kPortraitFaces; ++number) faces.push_back(paintPortrait(number, kTile));

  Frames frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    Sheet sheet(kPixels, kPixels.width());
    sheet.setRenderHint(QPainter::SmoothPixmapTransform);
    sheet.fillRect(QRect({}, kPixels), Qt::white);
    // Frame kFrames would equal frame 0 and is left out, so the loop closes without a jump or a
    // doubled frame.
    paintWall(sheet, faces, kSway * std::sin(2 * std::numbers::pi * frame / kFrames));
    paintVeil(sheet);
    frames.push_back(sheet.finish());
  }
  return frames;
}

}  // namespace vexa::localapi
