/*
 * Shapes rich text once and then answers for its size, hit tests and selections in points, while
 * the layout works in text units. The constructor decodes the text, breaks it into lines, shapes
 * it again with an ellipsis if the line limit hides some of it, and finally places the lines.
 * Spans, byte offsets and the layout's text share the same UTF-16 positions, so a change to one
 * must be matched in the others. Glyphs are collected when a line is first drawn.
 */
#include "desktop/graphics/ShapedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include "desktop/graphics/Colors.h"
#include "host/services/Utf8.h"

namespace vexa::desktop {
namespace {

constexpr double kLineHeight = 1.4;
// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr double kMiddleHeight = 0.38;
// In text units; it also bounds an unlimited width.
constexpr double kWidestLine = 4e6;
// Lets a text fit into exactly the width that it was measured to have.
constexpr double kWidthSlack = 0.5;
constexpr QChar kEllipsis = u'…';

double toPoints(double units) {
  return units / kTextUnitsPerPoint;
}

}  // namespace

ShapedText::ShapedText(Typefaces& typefaces, const RichText& text, const TextStyle& style, double maxWidth) {
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  // A single line may break inside a word, so that it is filled right up to the ellipsis.
  option.setWrapMode(style.lines == 1 ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setTextDirection(Qt::LeftToRight);
  option.setUseDesignMetrics(true);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  layout_.setFont(typefaces.text(style.font).font);

  const double width = qBound(0.0, maxWidth * kTextUnitsPerPoint, kWidestLine) + kWidthSlack;
  // The second pass reads the lines of the first. Its last line is made far wider than needed, so
  // that the ellipsis cannot wrap out of sight.
  if (!shape(typefaces, decode(text, style), style.lines, width, width)) {
    shape(typefaces, truncated(typefaces, width), style.lines, width, 2 * kWidestLine);
  }
  placeLines(style, maxWidth);
}

QString ShapedText::decode(const RichText& text, const TextStyle& style) {
  QString decoded;
  size_t start = 0;
  for (const auto& run : text) {
    const int begin = static_cast<int>(decoded.size());
    for (size_t at = 0, next = 0; at < run.text.size(); at = next) {
      next = utf8::next(run.text, at);
      decoded.append(QUtf8StringView(run.text.data() + at, static_cast<qsizetype>(next - at)).toString());
      // Every UTF-16 unit of a character gets the offset of its first byte: a one-byte letter, a
      // four-byte emoji and another letter give 0, 1, 1, 5, and the end adds 6.
      offsets_.resize(decoded.size(), static_cast<uint32_t>(start + at));
    }
    start += run.text.size();
    spans_.push_back({begin, static_cast<int>(decoded.size()), run.font.value_or(style.font),
                      run.color.value_or(style.color)});
  }
  offsets_.push_back(static_cast<uint32_t>(start));

  // Characters are replaced one for one, which keeps the offsets valid. Control characters become
  // spaces, and so do line breaks when there is only one line.
  for (auto& character : decoded) {
    const bool breaks = character == u'\n' || character == QChar::LineSeparator;
    if (breaks || character < u' ')
      character = breaks && style.lines != 1 ? QChar::LineSeparator : QChar::Space;
  }
  return decoded;
}

bool ShapedText::shape(Typefaces& typefaces, const QString& text, int lines, double width, double lastWidth) {
  QList<QTextLayout::FormatRange> formats;
  for (const auto& span : spans_) {
    const auto& face = typefaces.text(span.font);
    if (face.font != layout_.font()) formats.append({span.begin, span.end - span.begin, face.format});
    // Emoji are looked for within one span at a time, and an ordinary character still advances by
    // one.
    for (int at = span.begin; at < span.end;) {
      const auto length = static_cast<int>(emojiLength(QStringView(text).sliced(at, span.end - at)));
      if (length > 0) formats.append({at, length, typefaces.emoji(span.font).format});
      at += std::max(length, 1);
    }
  }
  layout_.setText(text);
  layout_.setFormats(formats);

  layout_.beginLayout();
  int shown = 0;
  // With a limit of zero or less, lines are made until the text runs out and the last width is
  // never used.
  for (int count = 1; lines <= 0 || count <= lines; ++count) {
    auto line = layout_.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(count == lines ? lastWidth : width);
    shown = line.textStart() + line.textLength();
  }
  layout_.endLayout();
  // An empty text counts as fitting, so it is never truncated.
  return shown >= text.size();
}

// Cuts the last line where the ellipsis still fits, and gives the ellipsis the look of what it follows.
QString ShapedText::truncated(Typefaces& typefaces, double width) {
  const auto line = layout_.lineAt(layout_.lineCount() - 1);
  const auto text = layout_.text();
  int cut = line.textStart() + line.textLength();
  // The first span that reaches the end of the line supplies the font by which the ellipsis is
  // measured.
  const auto last = std::ranges::find_if(spans_, [&](const Span& span) { return span.end >= cut; });
  const double room = width - QFontMetricsF(typefaces.text(last->font).font).horizontalAdvance(kEllipsis);
  // Spaces before the ellipsis go too. Stepping by cursor positions avoids splitting a surrogate
  // pair, and stopping at the line's start leaves at least the ellipsis.
  while (cut > line.textStart() && (text[cut - 1].isSpace() || line.cursorToX(cut) > room)) {
    cut = layout_.previousCursorPosition(cut);
  }

  while (spans_.size() > 1 && spans_.back().begin >= cut) spans_.pop_back();
  spans_.back().end = cut + 1;
  // The entry at the cut stays as the end. With "hello world" cut after 5 letters, both sides of
  // the ellipsis map to byte 5, and offsets in the hidden part map back to just before it.
  offsets_.resize(cut + 1);
  return text.first(cut) + kEllipsis;
}

void ShapedText::placeLines(const TextStyle& style, double maxWidth) {
  for (int index = 0; index < layout_.lineCount(); ++index) {
    const auto line = layout_.lineAt(index);
    double fontSize = 0;
    for (const auto& span : spans_) {
      const bool onLine =
          std::max(span.begin, line.textStart()) < std::min(span.end, line.textStart() + line.textLength());
      if (onLine) fontSize = std::max(fontSize, span.font.size);
    }
    // A line that no span reaches, such as that of an empty text, takes the size of the base
    // style.
    if (fontSize == 0) fontSize = style.font.size;

    // The small subtraction keeps a rounding error from adding a point: size 15 gives 21, and 16
    // gives 22.4, so 23.
    const Rect box{0, index == 0 ? 0 : size_.height + style.lineSpacing, toPoints(line.naturalTextWidth()),
                   std::ceil(fontSize * kLineHeight - 1e-6)};
    // For size 10 the box is 14 high, its centre is at 7 and the baseline at 7 + 3.8 = 10.8.
    lines_.push_back({box, box.center().y + fontSize * kMiddleHeight});
    // Rounding up must not pass the limit: a width of 59.2 under a limit of 59.5 gives 59.5, not
    // 60.
    size_ = {std::max(size_.width, std::min(std::ceil(box.width), maxWidth)), box.bottom()};
  }

  const double share = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5 : 1;
  // Alignment needs the widest line, so it waits until all lines are measured.
  for (auto& line : lines_) line.box.x = std::max(size_.width - line.box.width, 0.0) * share;
}

size_t ShapedText::offsetAt(Point point) const {
  const auto above = [&](const Line& line) { return line.box.bottom() <= point.y; };
  // The last line is left out of the search, so a point below the text falls on it; a point above
  // falls on the first.
  const auto found = std::partition_point(lines_.begin(), lines_.end() - 1, above);
  const auto line = layout_.lineAt(static_cast<int>(found - lines_.begin()));
  const size_t position =
      line.xToCursor(qBound(0.0, (point.x - found->box.x) * kTextUnitsPerPoint, kWidestLine));
  // The position after an ellipsis has no entry of its own and takes the last one.
  return offsets_[std::min(position, offsets_.size() - 1)];
}

std::vector<Rect> ShapedText::boxesOf(size_t begin, size_t end) const {
  const auto boxOn = [&](const QTextLine& line, int from, int to) {
    const auto& box = lines_[line.lineNumber()].box;
    // Ranges that meet at a position get exactly the same edge there, without gap or overlap.
    const auto edge = [&](int position) {
      return toPoints(std::round(box.x * kTextUnitsPerPoint + line.cursorToX(position)));
    };
    // In right-to-left text the later position can lie further left.
    const auto [left, right] = std::minmax({edge(from), edge(to)});
    return Rect{left, box.y, right - left, box.height};
  };
  const int first = positionOf(begin);
  // An empty range yields one box without width, as for a caret; a position on no line uses the
  // last line.
  if (begin == end) {
    const auto line = layout_.lineForTextPosition(first);
    return {boxOn(line.isValid() ? line : layout_.lineAt(layout_.lineCount() - 1), first, first)};
  }

  std::vector<Rect> boxes;
  const int last = positionOf(end);
  for (int index = 0; index < layout_.lineCount(); ++index) {
    const auto line = layout_.lineAt(index);
    const int from = std::max(first, line.textStart());
    const int to = std::min(last, line.textStart() + line.textLength());
    if (from < to) boxes.push_back(boxOn(line, from, to));
  }
  return boxes;
}

int ShapedText::positionOf(size_t offset) const {
  // An offset inside a character leads to the next one, and an offset past the end to the last
  // entry. With offsets 0, 1, 1, 5, 6, offset 3 gives position 3 and 99 gives 4.
  return static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end() - 1, offset) - offsets_.begin());
}

void ShapedText::draw(QPainter& painter, const QRectF& visible) const {
  for (int index = 0; index < static_cast<int>(lines_.size()); ++index) {
    const auto& [box, baseline, glyphs] = lines_[index];
    // The margin of one point keeps lines whose glyphs reach slightly out of their box.
    if (box.bottom() + 1 < toPoints(visible.top()) || box.y - 1 > toPoints(visible.bottom())) continue;
    // This fills a mutable cache in a const method, so one text must not be drawn on two threads
    // at once.
    if (glyphs.empty()) collectGlyphs(index);

    // The lines have no position within the layout, so their glyphs count from the line's top;
    // taking off the ascent puts them on the rounded baseline.
    const QPointF origin(std::round(box.x * kTextUnitsPerPoint),
                         std::round(baseline * kTextUnitsPerPoint) - layout_.lineAt(index).ascent());
    for (const auto& [run, color] : glyphs) {
      painter.setPen(color);
      painter.drawGlyphRun(origin, run);
    }
  }
}

void ShapedText::collectGlyphs(int index) const {
  const auto line = layout_.lineAt(index);
  // Asking span by span gives each glyph run a single colour.
  for (const auto& span : spans_) {
    const int from = std::max(span.begin, line.textStart());
    const int to = std::min(span.end, line.textStart() + line.textLength());
    if (from >= to) continue;
    for (const auto& run : line.glyphRuns(from, to - from)) {
      lines_[index].glyphs.emplace_back(run, toQt(span.color));
    }
  }
}

}  // namespace vexa::desktop
