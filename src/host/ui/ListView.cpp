// The rows of a list: counting, placing and reusing cells. ListViewGestures.cpp has the rest.

#include "host/ui/ListView.h"

#include <cmath>

#include "host/ui/Spinner.h"

namespace vexa {
namespace {

constexpr double kGlideSeconds = 0.3;

}  // namespace

// The layout calls back through `this` whenever it places a row, so the row sources may be asked
// in the middle of any question about positions.
ListView::ListView(Ref<Stage> stage, Axis axis)
    : ScrollSetters(std::move(stage), axis), layout_([this](size_t index) { return shapeOf(index); }) {}

Ref<ListView> ListView::addKind(const std::string& kind, std::function<Child()> make,
                                std::function<void(const Child&, IndexPath)> fill) {
  // Registering a kind again also drops its spare cells, while the visible ones stay and are
  // filled by the new function.
  kinds_[kind] = {std::move(make), std::move(fill)};
  reloadData();
  return self();
}

Ref<ListView> ListView::columns(int count) {
  columns_ = std::max(count, 1);
  reloadData();
  return self();
}

Ref<ListView> ListView::spacing(double betweenRows, double betweenColumns) {
  rowSpacing_ = betweenRows;
  columnSpacing_ = betweenColumns;
  reloadData();
  return self();
}

Ref<ListView> ListView::header(Child view) {
  if (header_.view) takeOut(*header_.view);
  header_ = view;
  adopt(std::move(view));
  return self();
}

void ListView::reloadData() {
  // Only a flag, so several calls before a layout cost one reload.
  needsReload_ = true;
  requestLayout();
}

void ListView::reloadRow(IndexPath at) {
  // A row without a cell needs no mark, as it is filled when it next gets one.
  if (const auto index = indexOf(at); index && live_.contains(*index)) live_[*index].stale = true;
  requestLayout();
}

void ListView::scrollToRow(IndexPath at, bool animated) {
  wantedRow_ = at;
  glidesToRow_ = animated;
  requestLayout();
}

Child ListView::cellAt(IndexPath at) const {
  const auto index = indexOf(at);
  return index && live_.contains(*index) ? live_.at(*index).cell : Child();
}

// The adapter.

template <typename Result, typename... Arguments>
Result ListView::ask(const std::function<Result(Arguments...)>& source, Result fallback,
                     Arguments... arguments) const {
  // The assignment happens inside the guarded call, so a source that throws leaves the fallback as
  // it was.
  if (source) scope().run([&] { fallback = source(arguments...); });
  return fallback;
}

void ListView::readCounts() {
  // A page that has ended keeps its picture while it slides out.
  if (!scope().alive()) return;
  // Running totals: sections of 3, 0 and 2 rows give 3, 3 and 5.
  std::vector<size_t> ends(ask(sectionCount_, size_t{1}));
  for (size_t section = 0, total = 0; section < ends.size(); ++section) {
    ends[section] = total += ask(rowCount_, size_t{0}, section);
  }
  // Only changed counts cause a reload here. New data with the same counts needs a call of
  // `reloadData`.
  if (std::exchange(sectionEnds_, ends) != ends) reloadData();
}

IndexPath ListView::pathOf(size_t index) const {
  // The first end above the index also skips empty sections: with ends 3, 3 and 5, index 3 is row
  // 0 of section 2.
  const size_t section = std::ranges::upper_bound(sectionEnds_, index) - sectionEnds_.begin();
  return {section, index - (section == 0 ? 0 : sectionEnds_[section - 1])};
}

std::optional<size_t> ListView::indexOf(IndexPath at) const {
  if (at.section >= sectionEnds_.size()) return std::nullopt;
  const size_t first = at.section == 0 ? 0 : sectionEnds_[at.section - 1];
  return at.row < sectionEnds_[at.section] - first ? std::optional(first + at.row) : std::nullopt;
}

ListLayout::Shape ListView::shapeOf(size_t index) {
  // Pages take their length from the viewport, and neither `rowLength` nor `spansColumns` is
  // asked.
  if (paging_) return {viewport()};
  const IndexPath at = pathOf(index);
  return {ask(rowLength_, -1.0, at), ask(spansColumns_, false, at)};
}

// Layout.

double ListView::rowsStart() const {
  // Uses the header's frame, so the header has to be laid out before any row is positioned.
  const View* header = header_.view && !header_.view->box().gone ? header_.view.get() : nullptr;
  return box().padding.before(axis_) +
         (header ? header->frame().size().along(axis_) + header->box().margin.along(axis_) : 0);
}

double ListView::contentLength() const {
  // Rows not placed yet count with an average, so this can change while scrolling.
  return rowsStart() + layout_.totalLength() + footerLength() + box().padding.after(axis_);
}

double ListView::maxOffset() const {
  return std::max(0.0, contentLength() - viewport());
}

double ListView::offsetOfRow(size_t index) {
  // Leaving out the padding makes the row stop below it instead of at the very edge; without a
  // header, row 0 gives offset 0.
  return rowsStart() + layout_.at(index).start - box().padding.before(axis_);
}

Size ListView::layOutContent(const Limits& room) {
  // Where the room has no end, as in a scroll view, the list is as long as its rows.
  const double along = room.along(axis_).length;
  const double crosswise = room.along(across(axis_)).length;
  // `contentLength` includes the padding, which the size of the content must not.
  return oriented<Size>(axis_, std::isfinite(along) ? along : contentLength() - box().padding.along(axis_),
                        std::isfinite(crosswise) ? crosswise : 0);
}

// The order matters: counts before the reload that uses them, the header before the rows that
// start below it, and the range check and load check after the visible rows have their measured
// lengths.
void ListView::arrange(const Rect& content) {
  if (!scope().alive()) return;
  const double lengthBefore = contentLength();
  readCounts();
  // The exchange comes first so that the size is recorded even without paging. A new size makes
  // every stored page length wrong.
  if (std::exchange(arrangedFor_, content.size()) != content.size() && paging_) needsReload_ = true;
  if (needsReload_) reload();

  arrangeHeader(content);
  // Keeps the same page after a resize: page 3 moves from 960 to 1440 when the viewport grows from
  // 320 to 480. A drag or glide in progress is left alone.
  if (paging_ && !isMoving()) jumpTo(page_ * viewport());
  // The argument is evaluated first, so a jump has already moved the offset when the visible range
  // is worked out.
  showVisibleRows(content, goToWantedRow());
  keepInRange();
  loadMoreIfDue();
  arrangeIndicators(content);
  // The parent may have sized the list by the old length, so a change asks for another pass.
  if (contentLength() != lengthBefore) requestLayout();
}

void ListView::reload() {
  needsReload_ = false;
  layout_.reset(sectionEnds_.empty() ? 0 : sectionEnds_.back(), columns_, rowSpacing_);
  // Cells stay with their index and are only filled again. Those beyond the new count are retired
  // before any filling.
  for (auto& [index, live] : live_) live.stale = true;
  // An empty list keeps its page, so one chosen before the data arrives still holds.
  if (layout_.count() > 0) page_ = std::min(page_, layout_.count() - 1);
}

void ListView::arrangeHeader(const Rect& content) {
  const auto header = header_.view;
  if (!header || header->box().gone) return;
  const Axis crosswise = across(axis_);
  const Insets& margin = header->box().margin;
  const auto breadth = Limit::exactly(content.size().along(crosswise) - margin.along(crosswise));
  header->layOut(oriented<Limits>(axis_, header->limitsIn({}).along(axis_), breadth));
  header->moveTo(content.origin() + Point{margin.left, margin.top});
}

std::optional<size_t> ListView::goToWantedRow() {
  // Taken out at once, so a request is served only once, even if its row does not exist.
  const auto wanted = std::exchange(wantedRow_, std::nullopt);
  const auto index = wanted ? indexOf(*wanted) : std::nullopt;
  if (!index) return std::nullopt;
  if (paging_) {
    scrollToPage(*index, glidesToRow_);
    return std::nullopt;
  }

  const double offset = offsetOfRow(*index);
  if (!glidesToRow_) {
    jumpTo(offset);
    // The row becomes the anchor, so rows above it that turn out longer than estimated do not push
    // it away.
    return index;
  }
  // Places the rows up to the target's viewport first, so that the clamp below relies less on
  // estimates.
  layout_.firstReaching(offset + viewport());
  // The rows on the way may turn out longer or shorter than their estimates.
  glideTo(clamped(offset), kGlideSeconds, bound([this, row = *wanted] { scrollToRow(row); }));
  return std::nullopt;
}

void ListView::showVisibleRows(const Rect& content, std::optional<size_t> anchor) {
  // One point on either side is enough to bring in the neighbours: at page 2 of 300, page 1 ends
  // at 600, beyond 599, and page 3 starts at 900, before 901.
  const double ahead = paging_ ? 1 : 0;
  const auto top = [&] { return scrollOffset() - rowsStart(); };
  const auto shows = [&](size_t index) {
    return index < layout_.count() && layout_.at(index).start < top() + viewport() + ahead;
  };

  const size_t first = layout_.firstReaching(top() - ahead);
  size_t end = first;
  while (shows(end)) ++end;
  // Done before the rows are laid out, so that cells scrolled out can serve the rows coming in.
  retireOutside(first, end);

  // A row that comes in above the anchor grows upwards, so that what was visible stays where it is.
  if (!anchor && !live_.empty()) anchor = live_.begin()->first;
  // Each measured row moves those after it, so the end is looked for again; the second retiring
  // drops rows pushed out of view.
  for (end = first; shows(end); ++end) {
    const double growth = layOutRow(end, content);
    // If row 4 turns out 100 long instead of 64 while row 5 is the anchor, the content shifts by
    // 36. With several columns a new length can move rows to other columns, so no shift would fit.
    if (growth != 0 && anchor && end < *anchor && columns_ == 1 && scrollOffset() > 0) shiftBy(growth);
  }
  retireOutside(first, end);
}

double ListView::layOutRow(size_t index, const Rect& content) {
  const Axis crosswise = across(axis_);
  // A copy, because `setLength` below overwrites the entry and the old length is still needed for
  // the growth.
  const ListLayout::Item item = layout_.at(index);
  const double fixed = shapeOf(index).length;
  // A row without a cell, or with one that is gone, keeps its fixed length or else takes none.
  double length = std::max(fixed, 0.0);

  if (View* cell = cellFor(index); cell && !cell->box().gone) {
    const double whole = content.size().along(crosswise);
    const bool spans = item.column == ListLayout::kAllColumns;
    // A breadth of 320 with 3 columns and gaps of 10 gives 100 each, and column 2 starts at 220.
    const double breadth = spans ? whole : (whole - columnSpacing_ * (columns_ - 1)) / columns_;
    const Insets& margin = cell->box().margin;
    const Limit along =
        fixed >= 0 ? Limit::exactly(fixed - margin.along(axis_)) : cell->limitsIn({}).along(axis_);
    const Size size =
        cell->layOut(oriented<Limits>(axis_, along, Limit::exactly(breadth - margin.along(crosswise))));
    if (fixed < 0) length = std::max(0.0, size.along(axis_) + margin.along(axis_));

    const double side =
        content.origin().along(crosswise) + (spans ? 0 : item.column * (breadth + columnSpacing_));
    cell->moveTo(oriented<Point>(axis_, rowsStart() + item.start, side) + Point{margin.left, margin.top});
  }
  layout_.setLength(index, length);
  return length - item.length;
}

// Cells.

View* ListView::cellFor(size_t index) {
  const auto [found, isNew] = live_.try_emplace(index);
  LiveCell& live = found->second;
  // The mark is cleared even if no cell can be made below, so such a row is tried again only once
  // it is marked stale or has left and come back.
  if (!std::exchange(live.stale, false) && !isNew) return live.cell.view.get();

  const IndexPath at = pathOf(index);
  if (auto id = ask(reuseId_, std::string(), at); id != live.kind) {
    // Must come before the new kind is stored, since the old one decides which pool the cell
    // returns to.
    retire(live);
    live.kind = std::move(id);
  }
  const auto entry = kinds_.find(live.kind);
  if (entry == kinds_.end()) return nullptr;

  Kind& kind = entry->second;
  if (!live.cell.view) {
    // If making fails, an empty cell passes through the pool and is taken out again just below.
    if (kind.spare.empty()) kind.spare.push_back(ask(kind.make, Child()));
    live.cell = std::move(kind.spare.back());
    kind.spare.pop_back();
    adopt(live.cell);
  }
  if (live.cell.view) scope().run([&] { kind.fill(live.cell, at); });
  return live.cell.view.get();
}

// A spare cell keeps what its last row put into it, so the fill function has to set everything
// that differs between rows.
void ListView::retire(LiveCell& live) {
  if (!live.cell.view) return;
  takeOut(*live.cell.view);
  kinds_[live.kind].spare.push_back(std::exchange(live.cell, {}));
}

void ListView::retireOutside(size_t first, size_t end) {
  for (auto entry = live_.begin(); entry != live_.end();) {
    const bool stays = entry->first >= first && entry->first < end;
    if (!stays) retire(entry->second);
    entry = stays ? std::next(entry) : live_.erase(entry);
  }
}

}  // namespace vexa
