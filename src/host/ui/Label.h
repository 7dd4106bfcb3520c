#pragma once

#include "host/ui/View.h"

namespace vexa {

// Plain or rich text, centred vertically. One black line of 14 points until told otherwise.
class Label : public Setters<Label, View> {
 public:
  using Setters::Setters;

  Ref<Label> text(std::string_view value);
  Ref<Label> richText(RichText value);
  Ref<Label> font(std::string_view name, double size);
  Ref<Label> fontSize(double size) { return font(style_.font.name, size); }
  Ref<Label> textColor(Color value);
  Ref<Label> textAlign(TextAlign value);
  // 0 for any number.
  Ref<Label> lines(int value);
  Ref<Label> lineSpacing(double value);

  // All runs joined.
  std::string text() const;
  const TextStyle& style() const { return style_; }
  // Where a range of the text shows, one box a line, in the label's coordinates.
  std::vector<Rect> boxesOf(size_t begin, size_t end) const;

  bool takesTap(Point point) const override;
  void tap(Point point) override;

 protected:
  Size layOutContent(const Limits& room) override;
  void paintContent(Canvas& canvas) override;

 private:
  template <typename T>
  Ref<Label> setStyle(T TextStyle::*field, T value);
  Ref<Label> reshape();
  Point textOrigin() const;
  const TextRun* linkAt(Point point) const;

  RichText runs_;
  TextStyle style_;
  Ref<const TextLayout> layout_;
  double shapedFor_ = 0;
};

}  // namespace vexa
