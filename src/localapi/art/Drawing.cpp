/*
 * Wraps QPainter in a canvas with its own image and supplies the shapes that pictures are composed
 * of. Outlines come from three sources, the small path parser, the icon font and bold text, and
 * the last two are made at one large size and then fitted by placed(). The painting helpers build
 * a path and fill or stroke it with a brush, in whatever coordinates the painter has at that
 * moment.
 */
#include "localapi/art/Drawing.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <charconv>

namespace vexa::localapi {
namespace {

// Glyphs and text are outlined at this pixel size and scaled afterwards, so a size of 24 means a
// factor of 0.1.
constexpr int kOutlineSize = 240;
constexpr int kJpegQuality = 90;

// Qt applies the last transform first: the point `from` moves to the origin, the outline is scaled
// about it, and the result moves to `to`.
QPainterPath placed(const QPainterPath& outline, QPointF from, QPointF to, double size) {
  const double scale = size / kOutlineSize;
  return QTransform::fromTranslate(to.x(), to.y())
      .scale(scale, scale)
      .translate(-from.x(), -from.y())
      .map(outline);
}

// Consumes the number from the caller's view, after any spaces or commas. Forms such as -.14 are
// read; where no number follows, the result is 0 and nothing but the separators is consumed.
double takeNumber(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(" ,"), rest.size()));
  double number = 0;
  rest.remove_prefix(std::from_chars(rest.begin(), rest.end(), number).ptr - rest.begin());
  return number;
}

QPen roundPen(const QBrush& brush, double width) {
  return {brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace

Sheet::Sheet(QSize pixels, double width) : image_(pixels, QImage::Format_ARGB32_Premultiplied) {
  image_.fill(Qt::transparent);
  begin(&image_);
  setRenderHints(Antialiasing | SmoothPixmapTransform);
  scale(pixels.width() / width, pixels.width() / width);
}

// The image is a member and dies before the QPainter base, so painting has to end here if finish()
// was not called.
Sheet::~Sheet() {
  if (isActive()) end();
}

// Ends painting before the image is handed out, so nothing more can be drawn on this sheet
// afterwards.
QImage Sheet::finish() {
  end();
  return image_;
}

std::string encode(const QImage& image, const char* format) {
  QBuffer buffer;
  image.save(&buffer, format, format == std::string_view("jpg") ? kJpegQuality : -1);
  return buffer.data().toStdString();
}

QColor rgb(QRgb colour, double opacity) {
  return {qRed(colour), qGreen(colour), qBlue(colour), qRound(opacity * 255)};
}

// A share of 0 gives `from` and 1 gives `to`; 0.6 between channels of 100 and 200 gives 160.
QColor mix(const QColor& from, const QColor& to, double share) {
  const auto between = [share](int a, int b) { return qRound(a + (b - a) * share); };
  return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
          between(from.alpha(), to.alpha())};
}

// Three colours land at 0, 0.5 and 1. At least two are needed, because the step divides by their
// number less one.
QBrush gradient(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
  QLinearGradient result(from, to);
  double step = 0;
  for (const auto& colour : colours) result.setColorAt(step++ / (colours.size() - 1), colour);
  return result;
}

// Each group of points needs its own command letter, as a letter is not carried over to further
// numbers. Other characters, such as the spaces between commands, take no points and match no
// case.
QPainterPath path(std::string_view commands) {
  QPainterPath result;
  result.setFillRule(Qt::WindingFill);
  while (!commands.empty()) {
    const char command = commands.front();
    commands.remove_prefix(1);
    const int count = command == 'C' ? 3 : command == 'Q' ? 2 : command == 'M' || command == 'L' ? 1 : 0;
    QPointF points[3];
    // Braces fix the evaluation order from left to right, so x is read before y; parentheses would
    // not guarantee that.
    for (int i = 0; i < count; ++i) points[i] = QPointF{takeNumber(commands), takeNumber(commands)};
    switch (command) {
      case 'M': result.moveTo(points[0]); break;
      case 'L': result.lineTo(points[0]); break;
      case 'Q': result.quadTo(points[0], points[1]); break;
      case 'C': result.cubicTo(points[0], points[1], points[2]); break;
      case 'Z': result.closeSubpath(); break;
    }
  }
  return result;
}

// The font is read from its file. Asked for by name, it is unpacked anew on every thread, and all that time
// the font database is locked against the thread that lays out the screen.
QPainterPath glyph(std::string_view name, QPointF centre, double side) {
  const QRawFont font(QString(VEXA_ICON_FONT), kOutlineSize, QFont::PreferNoHinting);
  QTextLayout layout(QString::fromUtf8(name));
  layout.setRawFont(font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();

  // A known name is a ligature: a single glyph.
  const auto glyphs = layout.glyphRuns().value(0).glyphIndexes();
  // A name without a ligature stays a row of separate letters, and an empty one has no glyph at
  // all.
  if (glyphs.size() != 1) return {};
  auto outline = font.pathForGlyph(glyphs.front());
  outline.setFillRule(Qt::WindingFill);
  // The baseline is at y 0 and up is negative, so the middle of the 240-unit square is at 120,
  // -120.
  return placed(outline, {kOutlineSize / 2, -kOutlineSize / 2}, centre, side);
}

// Centres the box of the drawn shapes, not the line of text, so the height of the letters used
// affects where the baseline falls. The size is that of the font, not the width of the result.
QPainterPath lettering(std::string_view text, QPointF centre, double size) {
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(kOutlineSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setBold(true);
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  outline.addText(0, 0, font, QString::fromUtf8(text));
  return placed(outline, outline.boundingRect().center(), centre, size);
}

void fill(QPainter& painter, std::string_view commands, const QBrush& brush) {
  painter.fillPath(path(commands), brush);
}

void stroke(QPainter& painter, std::string_view commands, const QBrush& brush, double width) {
  painter.strokePath(path(commands), roundPen(brush, width));
}

void line(QPainter& painter, QPointF from, QPointF to, const QBrush& brush, double width) {
  QPainterPath shape(from);
  shape.lineTo(to);
  painter.strokePath(shape, roundPen(brush, width));
}

void oval(QPainter& painter, QPointF centre, double radiusX, double radiusY, const QBrush& brush) {
  QPainterPath shape;
  shape.addEllipse(centre, radiusX, radiusY);
  painter.fillPath(shape, brush);
}

void disc(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
  oval(painter, centre, radius, radius, brush);
}

// The stroke straddles the radius: radius 10 with width 2 covers 9 to 11.
void ring(QPainter& painter, QPointF centre, double radius, const QBrush& brush, double width) {
  QPainterPath shape;
  shape.addEllipse(centre, radius, radius);
  painter.strokePath(shape, roundPen(brush, width));
}

void box(QPainter& painter, const QRectF& rect, double corner, const QBrush& brush) {
  QPainterPath shape;
  shape.addRoundedRect(rect, corner, corner);
  painter.fillPath(shape, brush);
}

void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient light(centre, radius);
  light.setColorAt(0, colour);
  // A colour of opacity 0.5 has fallen to 0.2 at two fifths of the radius, which gives a bright
  // core and a long faint rim.
  light.setColorAt(0.4, rgb(colour.rgb(), colour.alphaF() * 0.4));
  light.setColorAt(1, rgb(colour.rgb(), 0));
  disc(painter, centre, radius, light);
}

// The star is drawn with its tips one unit from the centre, so scaling by the radius puts them
// exactly at that distance.
void sparkle(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
  const auto star = path("M0 -1 Q.14 -.14 1 0 Q.14 .14 0 1 Q-.14 .14 -1 0 Q-.14 -.14 0 -1");
  painter.fillPath(QTransform::fromTranslate(centre.x(), centre.y()).scale(radius, radius).map(star), brush);
}

}  // namespace vexa::localapi
