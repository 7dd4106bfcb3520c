#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>
#include <string>
#include <string_view>

// The few strokes that all generated pictures are made of.
namespace vexa::localapi {

// A transparent picture of `pixels`, drawn in a coordinate system that is `width` units across.
class Sheet : public QPainter {
 public:
  Sheet(QSize pixels, double width);
  ~Sheet();
  QImage finish();

 private:
  QImage image_;
};

// The picture as the bytes of a file; `format` is "png" or "jpg".
std::string encode(const QImage& image, const char* format);

// Colours are written 0xRRGGBB.
QColor rgb(QRgb colour, double opacity = 1);
QColor mix(const QColor& from, const QColor& to, double share);
// The colours at even steps along the line.
QBrush gradient(QPointF from, QPointF to, std::initializer_list<QColor> colours);

// Outlines in SVG's notation, with the absolute commands M, L, Q, C and Z.
QPainterPath path(std::string_view commands);
// A sign of the icon font by its name, in a square of that side; empty for a name that the font lacks.
QPainterPath glyph(std::string_view name, QPointF centre, double side);
// Bold text, centred.
QPainterPath lettering(std::string_view text, QPointF centre, double size);

void fill(QPainter& painter, std::string_view commands, const QBrush& brush);
void stroke(QPainter& painter, std::string_view commands, const QBrush& brush, double width);
void line(QPainter& painter, QPointF from, QPointF to, const QBrush& brush, double width);
void oval(QPainter& painter, QPointF centre, double radiusX, double radiusY, const QBrush& brush);
void disc(QPainter& painter, QPointF centre, double radius, const QBrush& brush);
void ring(QPainter& painter, QPointF centre, double radius, const QBrush& brush, double width);
void box(QPainter& painter, const QRectF& rect, double corner, const QBrush& brush);
// Light that fades out from the centre.
void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
// A four-pointed star.
void sparkle(QPainter& painter, QPointF centre, double radius, const QBrush& brush);

}  // namespace vexa::localapi
