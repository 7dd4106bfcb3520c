/*
 * Shows runs of styled text. Changes to the text or style discard the shaped layout and ask for a
 * new one, which `layOutContent` makes when it next runs. Painting and finding links share that
 * layout and `textOrigin`, so taps land where the text is drawn.
 */
#include "host/ui/Label.h"

#include "host/ui/Screen.h"

namespace vexa {

// Setting the same plain text again costs no new layout. Runs with a colour, font or link of their
// own are replaced even if the words match.
Ref<Label> Label::text(std::string_view value) {
  const bool plain = runs_.size() == 1 && !runs_[0].color && !runs_[0].font && !runs_[0].onTap;
  return plain && runs_[0].text == value ? self() : richText({{std::string(value)}});
}

Ref<Label> Label::richText(RichText value) {
  runs_ = std::move(value);
  return reshape();
}

template <typename T>
Ref<Label> Label::setStyle(T TextStyle::*field, T value) {
  // Stores the new value and compares the old one with it.
  return std::exchange(style_.*field, value) == value ? self() : reshape();
}

Ref<Label> Label::font(std::string_view name, double size) {
  return setStyle(&TextStyle::font, {std::string(name), size});
}

Ref<Label> Label::textColor(Color value) {
  return setStyle(&TextStyle::color, value);
}

Ref<Label> Label::textAlign(TextAlign value) {
  return setStyle(&TextStyle::align, value);
}

Ref<Label> Label::lines(int value) {
  return setStyle(&TextStyle::lines, value);
}

Ref<Label> Label::lineSpacing(double value) {
  return setStyle(&TextStyle::lineSpacing, value);
}

Ref<Label> Label::reshape() {
  layout_ = nullptr;
  requestLayout();
  return self();
}

std::string Label::text() const {
  std::string joined;
  for (const auto& run : runs_) joined += run.text;
  return joined;
}

// Offsets are in bytes over all runs joined. The boxes are moved from the layout's coordinates to
// the label's; before the first layout there are none.
std::vector<Rect> Label::boxesOf(size_t begin, size_t end) const {
  if (!layout_) return {};
  auto boxes = layout_->boxesOf(begin, end);
  for (auto& box : boxes) box = box.moved(textOrigin());
  return boxes;
}

Size Label::layOutContent(const Limits& room) {
  // Text that was shaped for more room than it used breaks the same way in any width between the two.
  const double width = room.width.length;
  // Text shaped for 300 that used 120 holds from 120 to 300, but is shaped again for 100 or 320.
  // The small tolerance absorbs rounding.
  const bool holds =
      layout_ && width <= shapedFor_ && width + 1e-6 >= std::min(shapedFor_, layout_->size().width);
  if (!holds) {
    layout_ = screen().graphics().layOut(runs_, style_, width);
    shapedFor_ = width;
  }
  return layout_->size();
}

// Needs a `layout_`, so callers check for one first.
Point Label::textOrigin() const {
  const Rect content = contentRect();
  const Size text = layout_->size();
  const double share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Center ? 0.5 : 1;
  // Of more lines than there is room for, the first ones show.
  const double above = (content.height - text.height) / 2;
  // A slight overflow stays centred: at font size 16, text 10 too high starts at -5, but text 40
  // too high starts at 0.
  return {content.x + (content.width - text.width) * share,
          content.y + (above < -style_.font.size / 2 ? 0 : above)};
}

void Label::paintContent(Canvas& canvas) {
  if (!layout_ || bounds().empty()) return;
  // Overflow of up to one font size is left unclipped.
  if (layout_->size().height > frame().height + style_.font.size) canvas.clip(bounds(), {});
  canvas.drawText(layout_, textOrigin());
}

const TextRun* Label::linkAt(Point point) const {
  size_t begin = 0;
  for (const auto& run : runs_) {
    // Counts bytes as `boxesOf` does, so runs without a link still have to advance `begin`.
    const size_t end = begin + run.text.size();
    const auto contains = [&](const Rect& box) { return box.contains(point); };
    if (run.onTap && std::ranges::any_of(boxesOf(begin, end), contains)) return &run;
    begin = end;
  }
  return nullptr;
}

bool Label::takesTap(Point point) const {
  return View::takesTap(point) || linkAt(point);
}

// A link wins over the view's own tap.
void Label::tap(Point point) {
  const TextRun* link = linkAt(point);
  if (!link) return View::tap(point);
  scope().run(link->onTap);
}

}  // namespace vexa
