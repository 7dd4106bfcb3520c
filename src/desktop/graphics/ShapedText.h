#pragma once

#include <QGlyphRun>
#include <QTextLayout>

#include "desktop/graphics/Typefaces.h"

class QPainter;

namespace vexa::desktop {

// Rich text, shaped and broken into lines by Qt.
class ShapedText : public TextLayout {
 public:
  ShapedText(Typefaces& typefaces, const RichText& text, const TextStyle& style, double maxWidth);

  Size size() const override { return size_; }
  size_t offsetAt(Point point) const override;
  std::vector<Rect> boxesOf(size_t begin, size_t end) const override;

  // Draws the lines that reach into `visible`. The painter and the rectangle are in text units.
  void draw(QPainter& painter, const QRectF& visible) const;

 private:
  // A run of the text, by its UTF-16 positions.
  struct Span {
    int begin = 0;
    int end = 0;
    Font font;
    Color color;
  };

  struct Line {
    Rect box;
    double baseline = 0;
    // Taken from the layout when the line is first drawn: many texts are only measured.
    mutable std::vector<std::pair<QGlyphRun, QColor>> glyphs;
  };

  QString decode(const RichText& text, const TextStyle& style);
  // False when some of the text does not fit on the lines.
  bool shape(Typefaces& typefaces, const QString& text, int lines, double width, double lastWidth);
  QString truncated(Typefaces& typefaces, double width);
  void placeLines(const TextStyle& style, double maxWidth);
  void collectGlyphs(int index) const;
  int positionOf(size_t offset) const;

  QTextLayout layout_;
  std::vector<Span> spans_;
  // The byte offset of each UTF-16 position, and of the end.
  std::vector<uint32_t> offsets_;
  std::vector<Line> lines_;
  Size size_;
};

}  // namespace vexa::desktop
