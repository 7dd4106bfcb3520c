/*
 * Places list items into columns on demand and answers where they lie. Items before `placed_` have
 * a valid start, and `columnEnds_` always describes the columns just after them. A changed length
 * rewinds both to the item that follows, and later questions place the rest again.
 */
#include "host/ui/ListLayout.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr double kEstimatedLength = 64;

}  // namespace

void ListLayout::reset(size_t count, int columns, double spacing) {
  items_.resize(count);
  spacing_ = spacing;
  columnEnds_.assign(std::max(columns, 1), 0);
  placed_ = 0;
}

// The index must be below `count()`, since placing does not stop at the last item.
const ListLayout::Item& ListLayout::at(size_t index) {
  while (placed_ <= index) placeNext();
  return items_[index];
}

void ListLayout::setLength(size_t index, double length) {
  // An unchanged length returns early, which keeps all later items placed.
  if (at(index).length == length) return;
  items_[index].length = length;
  placeAgainFrom(index + 1);
}

size_t ListLayout::firstReaching(double position) {
  while (placed_ < items_.size() && std::ranges::min(columnEnds_) <= position) placeNext();

  // Starts never go down, and of the items that start earlier only each column's last can reach that far.
  const auto placed = items_.begin() + placed_;
  const size_t later =
      std::ranges::lower_bound(items_.begin(), placed, position, {}, &Item::start) - items_.begin();
  size_t first = later;
  // Take columns 0-150 and 0-40, 40-120 as items 0, 1 and 2: for position 100, item 2 reaches past
  // it, and so does item 0, which is the answer.
  std::vector<bool> seen(columnEnds_.size());
  for (size_t index = later; index-- > 0 && std::ranges::count(seen, false) > 0;) {
    if (items_[index].end() > position) first = index;
    if (items_[index].column == kAllColumns) break;
    seen[items_[index].column] = true;
  }
  return first;
}

double ListLayout::totalLength() const {
  if (items_.empty()) return 0;
  // Ten items that reach 500 make each unplaced one count as 50.
  const double average = placed_ == 0 ? kEstimatedLength : std::max(1.0, farthestEnd() / placed_);
  return std::max(0.0, farthestEnd() - spacing_ + average * (items_.size() - placed_));
}

void ListLayout::placeNext() {
  const Shape shape = shapeOf_(placed_);
  Item& item = items_[placed_++];
  if (shape.length >= 0) item.length = shape.length;
  if (item.length < 0) item.length = kEstimatedLength;

  if (shape.spansColumns) {
    item.column = kAllColumns;
    item.start = farthestEnd();
    std::ranges::fill(columnEnds_, item.end() + spacing_);
  } else {
    const auto shortest = std::ranges::min_element(columnEnds_);
    item.column = shortest - columnEnds_.begin();
    item.start = *shortest;
    *shortest = item.end() + spacing_;
  }
}

void ListLayout::placeAgainFrom(size_t index) {
  constexpr double kOpen = -1;
  placed_ = index;
  // Marks a column whose last item has not been found yet while walking back; the first item met
  // in a column is its last.
  std::ranges::fill(columnEnds_, kOpen);
  while (index-- > 0 && std::ranges::min(columnEnds_) == kOpen) {
    const Item& item = items_[index];
    if (item.column == kAllColumns) {
      std::ranges::replace(columnEnds_, kOpen, item.end() + spacing_);
    } else if (columnEnds_[item.column] == kOpen) {
      columnEnds_[item.column] = item.end() + spacing_;
    }
  }
  std::ranges::replace(columnEnds_, kOpen, 0.0);
}

double ListLayout::farthestEnd() const {
  return std::ranges::max(columnEnds_);
}

}  // namespace vexa
