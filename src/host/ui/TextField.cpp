/*
 * Edits a string between an anchor and a caret, both byte offsets into `text_`; where they differ,
 * the stretch between them is selected. Text that is still being composed stays in `composition_`
 * and joins `text_` at the caret only for shaping. Edits go through `replace`, which drops the
 * shaped `layout_`; the next layout shapes the text again and then scrolls the caret into view.
 * Until then `layout_` is null, and what may run in between checks for that.
 */
#include "host/ui/TextField.h"

#include "host/services/Utf8.h"
#include "host/ui/Screen.h"

namespace vexa {
namespace {

constexpr double kCaretWidth = 1.5;
constexpr Color kSystemBlue{0, 122, 255};

// The scrolling nearest to `scrolled` at which the stretch from `begin` to `end` shows.
double revealing(double scrolled, double begin, double end, double room, double content) {
  // With a room of 100 and a caret from 148.5 to 150, a scrolling of 0 becomes 50. If the stretch
  // is longer than the room, its beginning wins.
  scrolled = std::min(std::max(scrolled, end - room), begin);
  // After a deletion this also takes back scrolling that the shorter content no longer needs.
  return std::clamp(scrolled, 0.0, std::max(0.0, content - room));
}

}  // namespace

TextField::TextField(Ref<Stage> stage) : Setters(std::move(stage)), cursorColor_(kSystemBlue) {
  clipAlways();
}

Ref<TextField> TextField::text(std::string_view value) {
  // An equal text keeps the caret where it is and tells no listener. Another one puts the caret at
  // its end, without the filters and the limit that `insert` applies.
  if (value != text_) replace(0, text_.size(), value);
  return self();
}

Ref<TextField> TextField::placeholder(std::string_view value) {
  placeholder_ = value;
  return reshape();
}

Ref<TextField> TextField::placeholderColor(Color value) {
  placeholderColor_ = value;
  return reshape();
}

Ref<TextField> TextField::font(std::string_view name, double size) {
  style_.font = {std::string(name), size};
  return reshape();
}

Ref<TextField> TextField::textColor(Color value) {
  style_.color = value;
  return reshape();
}

Ref<TextField> TextField::textAlign(TextAlign value) {
  style_.align = value;
  return reshape();
}

Ref<TextField> TextField::cursorColor(Color value) {
  cursorColor_ = value;
  return reshape();
}

Ref<TextField> TextField::multiline(bool value) {
  style_.lines = value ? 0 : 1;
  return reshape();
}

Ref<TextField> TextField::maxLength(size_t value) {
  maxLength_ = value;
  return self();
}

Ref<TextField> TextField::digitsOnly(bool value) {
  digitsOnly_ = value;
  return self();
}

Ref<TextField> TextField::onChange(std::function<void(const std::string&)> listener) {
  onChange_ = std::move(listener);
  return self();
}

Ref<TextField> TextField::onReturn(Action listener) {
  onReturn_ = std::move(listener);
  return self();
}

Ref<TextField> TextField::onFocus(std::function<void(bool)> listener) {
  onFocus_ = std::move(listener);
  return self();
}

// Focus.

void TextField::requestFocus() {
  if (scope().alive()) screen().focus(self());
}

void TextField::dismissKeyboard() {
  if (isFocused()) screen().focus(nullptr);
}

bool TextField::isFocused() const {
  return screen().focusedField().get() == this;
}

void TextField::focusChanged(bool focused) {
  // What was being composed is dropped, not committed, and the shaped text that contained it goes
  // too.
  composition_.clear();
  reshape();
  if (onFocus_) scope().run([listener = onFocus_, focused] { listener(focused); });
}

void TextField::tap(Point point) {
  // Must come before the focus: `focusChanged` drops `layout_`, without which the point cannot be
  // turned into an offset.
  placeCaret(point, false);
  requestFocus();
  View::tap(point);
}

// Editing.

void TextField::insert(std::string_view typed) {
  std::string accepted(typed);
  std::erase(accepted, '\r');
  if (style_.lines == 1) std::ranges::replace(accepted, '\n', ' ');
  if (digitsOnly_) std::erase_if(accepted, [](char c) { return c < '0' || c > '9'; });

  // Counted in characters, not bytes. Selected ones make room: with a limit of 10 and 3 of 10
  // characters selected, 7 are kept and 3 more fit.
  const size_t kept = utf8::length(text_) - utf8::length(selectedText());
  // A text set from code may exceed the limit already; without the inner `min` the unsigned
  // difference would wrap round to a huge one.
  const auto fitting = utf8::prefix(accepted, maxLength_ - std::min(kept, maxLength_));
  setComposition("");
  // When nothing is left to insert, such as a letter where only digits count, the selection stays.
  if (!fitting.empty()) replace(std::min(anchor_, caret_), std::max(anchor_, caret_), fitting);
}

void TextField::erase(Move side) {
  // A selection is erased whole, whichever side is asked for.
  const size_t other = anchor_ != caret_ ? anchor_ : offsetAfter(side);
  if (other != caret_) replace(std::min(other, caret_), std::max(other, caret_), "");
}

void TextField::replace(size_t begin, size_t end, std::string_view with) {
  // Holds the field until the end, in case the listener lets go of the last other reference to it.
  const auto kept = reshape();
  anchor_ = caret_ = begin + with.size();
  text_.replace(begin, end - begin, with);
  // The listener gets copies, so it may set the text again or replace itself while it runs.
  if (onChange_) scope().run([listener = onChange_, text = text_] { listener(text); });
}

void TextField::setComposition(std::string_view composing) {
  if (std::exchange(composition_, composing) != composing) reshape();
}

void TextField::pressReturn() {
  // With a listener, the key inserts no break even in a multiline field.
  if (onReturn_) {
    scope().run(onReturn_);
  } else if (style_.lines == 1) {
    dismissKeyboard();
  } else {
    insert("\n");
  }
}

// The caret and the selection.

size_t TextField::offsetAfter(Move move) const {
  if (move == Move::Left) return utf8::previous(text_, caret_);
  if (move == Move::Right) return utf8::next(text_, caret_);
  const bool forwards = move == Move::Down || move == Move::End;
  // With an empty text the layout may be that of the placeholder, which has no lines to move
  // through.
  if ((move == Move::Up || move == Move::Down) && style_.lines != 1 && layout_ && !text_.empty()) {
    // Back in the layout's own coordinates, the point looked up is one caret height above or below
    // the caret's middle: from 30 with a height of 20, down leads to 50. Beyond the first or last
    // line the caret goes to the start or the end of the text.
    const Rect caret = caretRect().moved(Point() - textOrigin());
    const double y = caret.center().y + (forwards ? caret.height : -caret.height);
    if (y >= 0 && y < layout_->size().height) return std::min(layout_->offsetAt({caret.x, y}), text_.size());
  }
  return forwards ? text_.size() : 0;
}

void TextField::moveCaret(Move move, bool selecting) {
  // Left and right leave a selection at its edge instead of moving on by a character: from 2 to 5,
  // left gives 2 and right gives 5.
  const bool collapses = !selecting && anchor_ != caret_ && (move == Move::Left || move == Move::Right);
  const size_t caret = !collapses           ? offsetAfter(move)
                       : move == Move::Left ? std::min(anchor_, caret_)
                                            : std::max(anchor_, caret_);
  select(selecting ? anchor_ : caret, caret);
}

void TextField::placeCaret(Point point, bool selecting) {
  // During composition the layout's offsets include the composed bytes and do not match those of
  // `text_`.
  if (!layout_ || !composition_.empty()) return;
  // The shaped text may be the placeholder, whose offsets go beyond the empty text.
  const size_t caret = std::min(layout_->offsetAt(point - textOrigin()), text_.size());
  select(selecting ? anchor_ : caret, caret);
}

void TextField::selectAll() {
  select(0, text_.size());
}

void TextField::select(size_t anchor, size_t caret) {
  anchor_ = anchor;
  caret_ = caret;
  // The shaped text is still right; only the scrolling has to follow the caret.
  requestLayout();
}

std::string TextField::selectedText() const {
  const auto [begin, end] = std::minmax(anchor_, caret_);
  return text_.substr(begin, end - begin);
}

Rect TextField::caretRect() const {
  if (!layout_) return {};
  // The caret stands behind what is being composed, which the layout contains but `text_` does
  // not.
  const size_t offset = caret_ + composition_.size();
  const auto boxes = layout_->boxesOf(offset, offset);
  const Rect box = boxes.empty() ? Rect{0, 0, 0, layout_->size().height} : boxes.front();
  return Rect{box.x, box.y, kCaretWidth, box.height}.moved(textOrigin());
}

// Layout and painting.

Ref<TextField> TextField::reshape() {
  layout_ = nullptr;
  requestLayout();
  return self();
}

Size TextField::layOutContent(const Limits& room) {
  // A single line of typed text gets no limit, so that it can scroll instead of being cut. A
  // placeholder is held to the room and cut at its tail.
  const bool wraps = style_.lines != 1 || showsPlaceholder();
  // Leaves room for the caret behind a full line: 200 wide, the text gets 198.5.
  const double width = wraps ? std::max(0.0, room.width.length - kCaretWidth) : kUnbounded;
  // Further passes at the same width reuse the shaped text.
  if (!layout_ || width != shapedFor_) {
    const TextRun shown = showsPlaceholder() ? TextRun{placeholder_, placeholderColor_}
                                             : TextRun{std::string(text_).insert(caret_, composition_)};
    layout_ = screen().graphics().layOut({shown}, style_, width);
    shapedFor_ = width;
  }
  return {layout_->size().width + kCaretWidth, layout_->size().height};
}

void TextField::arrange(const Rect& content) {
  // `textOrigin` contains the scrolling, so it is taken off again to get the caret's place within
  // the text. Without the focus the empty rectangle scrolls back to the beginning.
  const Rect caret = isFocused() ? caretRect().moved(Point() - textOrigin()) : Rect();
  const Size text = layout_->size();
  scrolled_.x = revealing(scrolled_.x, caret.x, caret.right(), content.width, text.width + kCaretWidth);
  scrolled_.y =
      style_.lines == 1 ? 0 : revealing(scrolled_.y, caret.y, caret.bottom(), content.height, text.height);
}

Point TextField::textOrigin() const {
  const Rect content = contentRect();
  const Size text = layout_->size();
  const double share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Center ? 0.5 : 1;
  // Alignment shares out only the width left over: 200 with a text of 98.5 leaves 100, so centring
  // insets by 50. A text too long leaves nothing and starts at the left.
  const Point inset{std::max(0.0, content.width - text.width - kCaretWidth) * share,
                    style_.lines == 1 ? (content.height - text.height) / 2 : 0};
  return content.origin() + inset - scrolled_;
}

void TextField::paintContent(Canvas& canvas) {
  if (!layout_) return;
  const Point origin = textOrigin();
  const Rect content = contentRect();
  // A single line is centred and may be higher than the content, so its clip takes in the vertical
  // padding.
  canvas.clip(style_.lines == 1 ? Rect{content.x, 0, content.width, frame().height} : content, {});

  // Painted before the text, so that it lies behind the letters.
  if (isFocused() && anchor_ != caret_) {
    for (const Rect& box : layout_->boxesOf(std::min(anchor_, caret_), std::max(anchor_, caret_))) {
      canvas.fill(box.moved(origin), {}, kSystemBlue.withAlpha(0.25));
    }
  }
  canvas.drawText(layout_, origin);
  if (!composition_.empty()) {
    for (const Rect& box : layout_->boxesOf(caret_, caret_ + composition_.size())) {
      canvas.fill(Rect{box.x, box.bottom() - 1, box.width, 1}.moved(origin), {}, style_.color);
    }
  }
  // The caret does not blink, so that a still screen paints nothing.
  if (isFocused() && anchor_ == caret_) {
    canvas.fill(caretRect().inset(Insets::xy(0, 1)), Corners::all(kCaretWidth / 2), cursorColor_);
  }
}

}  // namespace vexa
