/*
 * Turns a scroll offset into a choice of one row: row r rests in the middle at r times the row
 * height. The setters and `select` derive the offset from the selected row, while taps and nudges
 * move the offset to a whole row and `rested` reads the row back from it. Scrolling requests a
 * layout, in which `arrange` spreads a small ring of labels over the rows around the middle.
 */
#include "host/ui/Wheel.h"

#include <cmath>

namespace vexa {
namespace {

constexpr int kNaturalRows = 5;
constexpr double kTurnSeconds = 0.25;
// How much a row has faded at the wheel's edge.
constexpr double kEdgeFade = 0.7;

}  // namespace

Wheel::Wheel(Ref<Stage> stage) : ScrollSetters(std::move(stage), Axis::Vertical) {}

Ref<Wheel> Wheel::items(std::vector<std::string> titles) {
  // Equal titles return before the jump, so a repeated call leaves the wheel where it is, even
  // between two rows.
  if (titles == titles_) return self();
  titles_ = std::move(titles);
  return showSelected();
}

Ref<Wheel> Wheel::cyclic(bool value) {
  cyclic_ = value;
  return showSelected();
}

Ref<Wheel> Wheel::rowHeight(double value) {
  rowHeight_ = std::max(value, 1.0);
  return showSelected();
}

Ref<Wheel> Wheel::font(std::string_view name, double size) {
  font_ = {std::string(name), size};
  return showSelected();
}

Ref<Wheel> Wheel::textColors(Color selected, Color others) {
  selectedColor_ = selected;
  otherColor_ = others;
  return showSelected();
}

void Wheel::select(size_t row) {
  selected_ = row;
  showSelected();
  // Comes after `showSelected` has clamped the row, so `select(9)` on three titles reports 2.
  if (onSelect_ && !titles_.empty()) scope().run([listener = onSelect_, row = selected_] { listener(row); });
}

Ref<Wheel> Wheel::showSelected() {
  // Without the test for no titles, `size() - 1` would wrap round to a huge number.
  selected_ = titles_.empty() ? 0 : std::min(selected_, titles_.size() - 1);
  jumpTo(selected_ * rowHeight_);
  requestLayout();
  return self();
}

double Wheel::minOffset() const {
  return cyclic_ && !titles_.empty() ? -kUnbounded : 0;
}

double Wheel::maxOffset() const {
  return titles_.empty() ? 0 : cyclic_ ? kUnbounded : (titles_.size() - 1) * rowHeight_;
}

void Wheel::nudge(double distance) {
  nudged_ += distance;
  // Short nudges add up to a row: at a row height of 44, three of 20 make 60, which turns one row
  // and drops the other 16.
  const double rows = std::trunc(nudged_ / rowHeight_);
  if (rows == 0) return;
  nudged_ = 0;
  jumpTo(clamped(restingOffset(scrollOffset() + rows * rowHeight_)));
  rested();
}

void Wheel::tap(Point point) {
  // In a viewport of 220 with rows of 44, a tap at 200 is 90 below the middle and turns two rows.
  turnBy(std::round((point.y - viewport() / 2) / rowHeight_));
}

void Wheel::turnBy(double rows) {
  glideTo(clamped(restingOffset(scrollOffset() + rows * rowHeight_)), kTurnSeconds);
}

double Wheel::restingOffset(double projected) {
  return std::round(projected / rowHeight_) * rowHeight_;
}

void Wheel::rested() {
  if (const auto row = rowAt(std::lround(scrollOffset() / rowHeight_)); row && *row != selected_)
    select(*row);
}

std::optional<size_t> Wheel::rowAt(long slot) const {
  const long count = titles_.size();
  if (count == 0 || (!cyclic_ && (slot < 0 || slot >= count))) return std::nullopt;
  // A negative slot has a negative remainder, hence the second step: with 5 titles, slot -1 gives
  // -1, then 4.
  return (slot % count + count) % count;
}

Size Wheel::layOutContent(const Limits& room) {
  return {std::isfinite(room.width.length) ? room.width.length : 0, rowHeight_ * kNaturalRows};
}

void Wheel::arrange(const Rect& content) {
  const long middle = std::lround(scrollOffset() / rowHeight_);
  // Rounded up to cover rows cut off at the edge: 220 / 2 / 44 is 2.5, so 3 rows each way and 7
  // labels.
  const long reach = std::lround(std::ceil(viewport() / 2 / rowHeight_));
  const long count = 2 * reach + 1;
  while (std::ssize(labels_) < count) {
    labels_.push_back(std::make_shared<Label>(stage())->textAlign(TextAlign::Center));
    adopt(labels_.back());
  }
  for (long spare = count; spare < std::ssize(labels_); ++spare) labels_[spare]->hidden(true);

  for (long slot = middle - reach; slot <= middle + reach; ++slot) {
    // A slot keeps its label as the wheel turns, so that its text is shaped once.
    Label& label = *labels_[(slot % count + count) % count];
    const auto row = rowAt(slot);
    label.hidden(!row);
    if (!row) continue;
    const double away = std::abs(slot * rowHeight_ - scrollOffset()) / std::max(viewport() / 2, 1.0);
    label.text(titles_[*row])
        ->font(font_.name, font_.size)
        ->textColor(slot == middle ? selectedColor_ : otherColor_);
    label.alpha(1 - kEdgeFade * std::min(away * away, 1.0));
    label.layOut({Limit::exactly(content.width), Limit::exactly(rowHeight_)});
    label.moveTo({content.x, slot * rowHeight_ + (viewport() - rowHeight_) / 2});
  }
}

}  // namespace vexa
