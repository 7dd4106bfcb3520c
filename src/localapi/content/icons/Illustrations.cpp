/*
 * Draws the pictures and building blocks that several icon tables share. The state pictures call
 * stateBackdrop() first and lay their own shapes over it, all in a field of 120 by 120 points.
 * captionPill() instead measures its text and adapts to the size it is given. Later shapes cover
 * earlier ones, so the order of the calls matters.
 */
#include "localapi/content/icons/Illustrations.h"

#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

// Written without an alpha byte and therefore passed through rgb(); as an Icon colour they would
// be fully transparent.
constexpr QRgb kLine = 0xc5c9d6;
constexpr QRgb kBackdrop = 0xebedf3;

}  // namespace

void stateBackdrop(QPainter& painter) {
  disc(painter, {60, 60}, 50, rgb(kBackdrop));
  sparkle(painter, {102, 24}, 7, rgb(0xffd27a));
  sparkle(painter, {14, 84}, 5, rgb(0xb9a8ff));
  oval(painter, {60, 93}, 28, 3.5, rgb(kLine, 0.5));
}

void sadCloud(QPainter& painter) {
  stateBackdrop(painter);
  fill(painter, "M38 80 C18 80 18 54 37 52 C38 29 72 25 78 48 C102 46 104 80 82 80 Z", Qt::white);
  disc(painter, {50, 59}, 2.4, rgb(0x9aa0b4));
  disc(painter, {68, 59}, 2.4, rgb(0x9aa0b4));
  stroke(painter, "M54 70 Q59 65 64 70", rgb(0x9aa0b4), 2.4);
  disc(painter, {88, 77}, 10, rgb(0xff8e9e));
  stroke(painter, "M88 72 L88 77.5", Qt::white, 2.8);
  disc(painter, {88, 82}, 1.6, Qt::white);
}

void logoMark(QPainter& painter) {
  box(painter, {0, 0, 96, 96}, 28, brandGradient({0, 0}, {96, 96}));
  stroke(painter, "M28 33 L46 69 L62 38", Qt::white, 12);
  sparkle(painter, {73, 23}, 11, Qt::white);
}

void wordMark(QPainter& painter) {
  painter.fillPath(lettering("Vexa", {62, 46}, 50), rgb(kBlack));
  sparkle(painter, {119, 19}, 10, gradient({109, 9}, {129, 29}, {rgb(kViolet), rgb(kPink)}));
}

void stateWithGlyph(QPainter& painter, std::string_view name) {
  stateBackdrop(painter);
  box(painter, {32, 30, 56, 56}, 18, Qt::white);
  painter.fillPath(glyph(name, {60, 58}, 34), gradient({45, 43}, {75, 73}, {rgb(0xb9a8ff), rgb(0xffa9c9)}));
}

void emptyAlbum(QPainter& painter) {
  stateBackdrop(painter);
  fill(painter, "M40 32 L88 38 Q92 39 92 43 L88 78 L36 70 Z", rgb(kLine));
  box(painter, {29, 40, 56, 47}, 7, Qt::white);
  box(painter, {34, 45, 46, 32}, 4, rgb(0xe3e6ff));
  disc(painter, {70, 54}, 4, rgb(0xffd27a));
  fill(painter, "M36 77 L49 58 L58 70 L64 64 L76 77 Z", rgb(0xb9a8ff));
}

QBrush brandGradient(QPointF from, QPointF to) {
  return gradient(from, to, {rgb(0x6f7bff), rgb(0xb56cff), rgb(0xff7eb0)});
}

void captionPill(QPainter& painter, QSizeF size, const QBrush& ground, std::string_view glyphName,
                 std::string_view caption) {
  const double middle = size.height() / 2;
  // Type grows with the pill up to 14 points: a height of 22 gives 9.68, while 39 would give 17.16
  // and is held at 14.
  const double type = std::min(14.0, size.height() * 0.44);
  const auto text = lettering(caption, {0, middle}, type);
  const double textWidth = text.boundingRect().width();
  // Centres glyph, gap and text as one row, with 1.6 type sizes set aside for glyph and gap. The
  // text is measured first because its width decides where the row starts.
  const double left = (size.width() - textWidth - type * 1.6) / 2;
  box(painter, {{}, size}, middle, ground);
  painter.fillPath(glyph(glyphName, {left + type * 0.55, middle}, type * 1.3), Qt::white);
  // The text was laid out around x = 0, so adding half its width makes it begin 1.5 type sizes
  // into the row.
  painter.fillPath(text.translated(left + type * 1.5 + textWidth / 2, 0), Qt::white);
}

}  // namespace vexa::localapi
