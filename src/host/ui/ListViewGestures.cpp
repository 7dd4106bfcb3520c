// What a finger does to a list: selecting a row, pulling to refresh, reaching the end, turning pages.

#include <cmath>

#include "host/ui/ListView.h"
#include "host/ui/Spinner.h"

namespace vexa {
namespace {

// Both how far a pull must go to refresh and the gap held open while refreshing.
constexpr double kRefreshLength = 50;
constexpr double kFooterLength = 44;
// More rows are asked for when less than this is left below the viewport.
constexpr double kLoadAhead = 120;
constexpr double kGlideSeconds = 0.3;
// A mouse wheel sends many steps for one flick.
constexpr double kPageTurnInterval = 0.4;
constexpr Color kSpinnerColor = Color::grey(120);

}  // namespace

// Selecting.

std::optional<size_t> ListView::indexAt(Point point) const {
  // Only rows with a cell can be hit; a point in a margin or between rows finds none.
  for (const auto& [index, live] : live_) {
    const auto& view = live.cell.view;
    if (view && view->isShown() && view->frame().contains(point + contentShift())) return index;
  }
  return std::nullopt;
}

bool ListView::takesTap(Point point) const {
  return (onSelect_ && indexAt(point)) || View::takesTap(point);
}

void ListView::tap(Point point) {
  const auto index = onSelect_ ? indexAt(point) : std::nullopt;
  if (!index) return View::tap(point);
  // The index belongs to the counts of the last layout, so it becomes a path before they are read
  // again. The check afterwards drops a tap on a row that no longer exists.
  const IndexPath at = pathOf(*index);
  readCounts();
  if (indexOf(at)) scope().run([listener = onSelect_, at] { listener(at); });
}

// Refreshing.

Ref<ListView> ListView::onRefresh(Action listener) {
  return set(onRefresh_, std::move(listener));
}

void ListView::startRefreshing() {
  // Without a listener the flag is not set, and a second call while refreshing does nothing.
  if (!onRefresh_ || std::exchange(refreshing_, true)) return;
  // `refreshing_` is already true here, so `minOffset` gives the open position. A list that is
  // scrolled down or held by a finger is not moved.
  if (scrollOffset() <= 0 && !isDragging()) glideTo(minOffset(), kGlideSeconds);
  scope().run(onRefresh_);
}

void ListView::stopRefreshing() {
  if (!std::exchange(refreshing_, false)) return;
  if (scrollOffset() <= 0 && !isDragging()) glideTo(0, kGlideSeconds);
  requestLayout();
}

double ListView::minOffset() const {
  return refreshing_ ? -kRefreshLength : 0;
}

void ListView::scrolled() {
  // Cells are made and retired during layout, so every scroll needs one.
  requestLayout();
}

void ListView::released() {
  allowLoadingAgain();
  if (scrollOffset() <= -kRefreshLength) startRefreshing();
}

// Loading more.

Ref<ListView> ListView::onLoadMore(Action listener) {
  requestLayout();
  return set(onLoadMore_, std::move(listener));
}

Ref<ListView> ListView::loadEnabled(bool value) {
  // The footer's room depends on this value, and a load may now be due.
  requestLayout();
  return set(loadEnabled_, value);
}

void ListView::stopLoading() {
  // Only a running load is stopped, so a late call does not undo `noMoreData`.
  if (loadState_ == LoadState::Loading) setLoadState(LoadState::AwaitingScroll);
}

void ListView::resetLoading() {
  // Leaves `countAtLoad_` alone, so the next request needs a changed row count or a new gesture.
  setLoadState(LoadState::Ready);
}

void ListView::noMoreData() {
  setLoadState(LoadState::Exhausted);
}

void ListView::allowLoadingAgain() {
  // No list with visible rows has a count of 0, so after a gesture the same count may be asked
  // about again. An exhausted list stays exhausted.
  countAtLoad_ = 0;
  if (loadState_ == LoadState::AwaitingScroll) loadState_ = LoadState::Ready;
  requestLayout();
}

void ListView::setLoadState(LoadState state) {
  if (std::exchange(loadState_, state) != state) requestLayout();
}

double ListView::footerLength() const {
  const bool expectsMore = onLoadMore_ && loadEnabled_ && loadState_ != LoadState::Exhausted;
  // The room is there before loading starts, so the start itself does not change the content's
  // length.
  return expectsMore && layout_.count() > 0 && !paging_ ? kFooterLength : 0;
}

void ListView::loadMoreIfDue() {
  if (!onLoadMore_ || !loadEnabled_ || loadState_ != LoadState::Ready || refreshing_ || live_.empty()) return;
  // Rows ending at 2000 with offset 1300 and a viewport of 600 leave 100, which is near enough.
  // The count is recorded only once the end is that near.
  const double left = rowsStart() + layout_.totalLength() - scrollOffset() - viewport();
  // A server that promises more and sends none is not asked in a loop.
  if (left > kLoadAhead || std::exchange(countAtLoad_, layout_.count()) == layout_.count()) return;
  // Set before the delayed call, so that layouts in between do not schedule another.
  setLoadState(LoadState::Loading);
  // Not from inside the layout, which the listener is sure to change.
  scope().delay(0, bound([this] {
                  // Loading may have been stopped or reset since the call was scheduled.
                  if (isLoading()) scope().run(onLoadMore_);
                }));
}

void ListView::arrangeIndicators(const Rect& content) {
  const auto show = [&](Ref<Spinner>& spinner, bool shown, double middle) {
    // Made when first shown; afterwards it is only hidden and shown.
    if (!spinner && shown) adopt(spinner = std::make_shared<Spinner>(stage(), kSpinnerColor));
    if (!spinner) return;
    const Size size = spinner->hidden(!shown)->layOut({});
    const Point centre = oriented<Point>(axis_, middle, content.center().along(across(axis_)));
    spinner->moveTo(centre - Point{size.width / 2, size.height / 2});
  };
  // The centre lies 25 before the padding's end, in the middle of the gap that a pull opens.
  show(refreshSpinner_, onRefresh_ && scrollOffset() < 0, box().padding.before(axis_) - kRefreshLength / 2);
  const double footer = rowsStart() + layout_.totalLength();
  show(loadSpinner_, isLoading() && footerLength() > 0 && footer < scrollOffset() + viewport(),
       footer + kFooterLength / 2);
}

// Paging.

Ref<ListView> ListView::paging(bool value) {
  reloadData();
  return set(paging_, value);
}

size_t ListView::page() const {
  return page_;
}

void ListView::scrollToPage(size_t page, bool animated) {
  // The page may be asked for right after the data changed, before a layout has read the new
  // counts.
  readCounts();
  const size_t count = sectionEnds_.empty() ? 0 : sectionEnds_.back();
  // Without rows the page is kept as given, and the reload that brings rows limits it.
  // `onPageChanged_` is not called on this path.
  page_ = count == 0 ? page : std::min(page, count - 1);
  if (animated) return glideTo(page_ * viewport(), kGlideSeconds);
  jumpTo(page_ * viewport());
}

double ListView::restingOffset(double projected) {
  if (!paging_ || viewport() <= 0 || layout_.count() == 0) return projected;
  // At most one page a gesture: from page 2 with a viewport of 300, a projected 1500 rounds to 5,
  // is held to 3 and rests at 900. The arithmetic is in doubles so that page 0 minus 1 does not
  // wrap around.
  const double nearest = std::clamp(std::round(projected / viewport()), page_ - 1.0, page_ + 1.0);
  // Has to come before the return, which reads the new `page_`.
  turnTo(static_cast<size_t>(std::clamp(nearest, 0.0, layout_.count() - 1.0)));
  return page_ * viewport();
}

void ListView::nudge(double distance) {
  allowLoadingAgain();
  if (!paging_) return Scroller::nudge(distance);

  const double now = scope().clock().now();
  if (now - lastPageTurn_ < kPageTurnInterval) return;
  lastPageTurn_ = now;
  // Only the sign of the distance counts. At either end the target is the current page, and the
  // listener hears nothing.
  glideTo(restingOffset((page_ + std::copysign(1.0, distance)) * viewport()), kGlideSeconds);
}

void ListView::turnTo(size_t page) {
  if (std::exchange(page_, page) != page && onPageChanged_) {
    // The listener is copied into the call, so replacing it from inside does not destroy the one
    // that runs.
    scope().run([listener = onPageChanged_, page] { listener(page); });
  }
}

}  // namespace vexa
