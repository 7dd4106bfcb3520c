/*
 * Renders short square clips frame by frame in memory. Each public function hands film() a closure
 * that paints one moment from its share of the duration, and film() gives every frame a fresh
 * Sheet. Pictures are laid in by cover(), so any aspect ratio fills the square.
 */
#include "localapi/art/Frames.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "localapi/art/Drawing.h"
#include "localapi/art/Stylise.h"

namespace vexa::localapi {
namespace {

constexpr QSize kFrameSize{560, 560};
constexpr QRectF kBounds{0, 0, 100, 100};
constexpr double kTurn = 2 * std::numbers::pi;

// `paint` gets the share of the time that has passed.
Frames film(int seconds, const std::function<void(QPainter&, double)>& paint) {
  Frames frames;
  const int count = seconds * kFramesPerSecond;
  for (int frame = 0; frame < count; ++frame) {
    Sheet sheet(kFrameSize, kBounds.width());
    // Time starts at 0 and stops short of 1: two seconds make 30 frames, the last at 29/30, so a
    // loop does not show its first moment twice.
    paint(sheet, static_cast<double>(frame) / count);
    frames.push_back(sheet.finish());
  }
  return frames;
}

// The shorter side fills the square and the longer one overhangs evenly: a 2:1 image becomes 200
// by 100 units.
void cover(QPainter& painter, const QImage& image, double zoom = 1, double degrees = 0) {
  const auto size = QSizeF(image.size()).scaled(kBounds.size() * zoom, Qt::KeepAspectRatioByExpanding);
  painter.save();
  painter.translate(kBounds.center());
  painter.rotate(degrees);
  painter.drawImage(QRectF({-size.width() / 2, -size.height() / 2}, size), image);
  painter.restore();
}

void speechBubble(QPainter& painter, double time) {
  box(painter, {73, 60, 22, 9}, 4.5, Qt::white);
  fill(painter, "M75 62 L69.5 64 L75 67 Z", Qt::white);
  for (int bar = 0; bar < 7; ++bar) {
    const double x = 77.4 + bar * 2.2;
    // Whole numbers of swings, 3 to 5, bring each bar back to its start when the clip repeats. The
    // reach stays between 0.3 and 2.3.
    const double reach = 1.3 + std::sin(kTurn * time * (3 + bar % 3) + bar * 2);
    line(painter, {x, 64.5 - reach}, {x, 64.5 + reach}, rgb(0x8b6cff), 1);
  }
}

}  // namespace

Frames talkingFrames(const QImage& silent, const QImage& speaking) {
  return film(2, [&](QPainter& painter, double time) {
    const bool open = std::sin(kTurn * time * 6) > 0 && time < 0.85;
    // Tilting a square by 1.5 degrees needs a zoom of about 1.026 to keep the corners covered;
    // 1.04 leaves a little over.
    cover(painter, open ? speaking : silent, 1.04, std::sin(kTurn * time) * 1.5);
    speechBubble(painter, time);
  });
}

Frames drawingFrames(const QImage& portrait, int step) {
  QImage paper(portrait.size(), QImage::Format_RGB32);
  paper.fill(rgb(0xf6f1e8));
  // A step uncovers its own entry over the one before, so it must be from 1 to 3.
  const QImage stages[] = {paper, stylise(portrait, Style::Sketch), portrait,
                           stylise(portrait, Style::Comic)};
  return film(3, [&](QPainter& painter, double time) {
    // The edge runs from 20 to 108 in the last frame, where the band of light has left the
    // picture.
    const double edge = 20 + time * 90;
    cover(painter, stages[step - 1]);
    painter.setClipRect(QRectF(0, 0, 100, edge));
    cover(painter, stages[step]);
    // The clip must go first, or the lower half of the band would be cut off.
    painter.setClipping(false);
    painter.fillRect(
        QRectF(0, edge - 6, 100, 12),
        gradient({0, edge - 6}, {0, edge + 6}, {rgb(0xb9a8ff, 0), rgb(0xffffff, 0.9), rgb(0xb9a8ff, 0)}));
    sparkle(painter, {50 + std::sin(kTurn * time * 3) * 32, edge}, 4.5, rgb(0x8b6cff));
  });
}

Frames panningFrames(const QImage& photo) {
  return film(4, [&](QPainter& painter, double time) { cover(painter, photo, 1 + time * 0.2); });
}

}  // namespace vexa::localapi
