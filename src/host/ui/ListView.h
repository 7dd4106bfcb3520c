#pragma once

#include <map>
#include <string>

#include "host/ui/ListLayout.h"
#include "host/ui/Scroller.h"

namespace vexa {

class Spinner;

// Both count from 0.
struct IndexPath {
  size_t section = 0;
  size_t row = 0;
  bool operator==(const IndexPath&) const = default;
};

// Table, collection, waterfall and pager: rows in sections, in one or more columns, under an optional
// header. Only what is visible has cells, and cells are reused by their kind. A cell fills its column and is
// as long as its content, unless `rowLength` says otherwise. The padding is the content's inset. The list
// takes all the room that it is offered.
//
//   list->rowCount(bound([this](size_t) { return users_.size(); }))
//       ->cell<UserCell>("", bound([this] { return make<UserCell>(); }),
//                        bound([this](UserCell& cell, IndexPath at) { cell.fill(users_[at.row]); }));
//
// The counts are asked for again before any row is, so a callback never gets a row that has gone.
class ListView : public ScrollSetters<ListView> {
 public:
  ListView(Ref<Stage> stage, Axis axis);

  // One section without it.
  Ref<ListView> sectionCount(std::function<size_t()> source) { return set(sectionCount_, source); }
  Ref<ListView> rowCount(std::function<size_t(size_t section)> source) { return set(rowCount_, source); }
  // The kind of a row's cell; "" without it.
  Ref<ListView> reuseId(std::function<std::string(IndexPath)> source) { return set(reuseId_, source); }
  // A length below 0 leaves that row to size itself.
  Ref<ListView> rowLength(std::function<double(IndexPath)> source) { return set(rowLength_, source); }
  Ref<ListView> spansColumns(std::function<bool(IndexPath)> source) { return set(spansColumns_, source); }
  // How to make and to fill the cells of a kind; `Cell` is a view or a view object.
  template <typename Cell>
  Ref<ListView> cell(const std::string& kind, std::function<Ref<Cell>()> make,
                     std::function<void(Cell&, IndexPath)> fill = {}) {
    return addKind(
        kind, [make] { return Child(make()); },
        [fill](const Child& cell, IndexPath at) {
          if (!fill) return;
          if constexpr (std::derived_from<Cell, View>) {
            fill(static_cast<Cell&>(*cell.view), at);
          } else {
            fill(static_cast<Cell&>(*cell.object), at);
          }
        });
  }
  // A tap on a row that nothing inside its cell takes.
  Ref<ListView> onSelect(std::function<void(IndexPath)> listener) { return set(onSelect_, listener); }

  Ref<ListView> columns(int count);
  // Between rows, and between columns.
  Ref<ListView> spacing(double betweenRows, double betweenColumns = 0);
  // Scrolls with the rows, inside the padding.
  Ref<ListView> header(Child view);

  // Both take effect at the next layout; visible cells are filled again where they are.
  void reloadData();
  void reloadRow(IndexPath at);
  // Puts the row at the start of the viewport, as far as the content allows.
  void scrollToRow(IndexPath at, bool animated = false);
  // Empty unless the row has a cell now.
  Child cellAt(IndexPath at) const;

  // Pull to refresh: on while there is a listener. It spins until `stopRefreshing`; `startRefreshing` does
  // what a pull does, and calls the listener.
  Ref<ListView> onRefresh(Action listener);
  void startRefreshing();
  void stopRefreshing();
  bool isRefreshing() const { return refreshing_; }

  // Load more: called when the end of the rows comes near, and not again until `stopLoading` (after a
  // failure: the user has to scroll first) or `resetLoading` (after a page: at once, if it brought rows and
  // the end is still near).
  Ref<ListView> onLoadMore(Action listener);
  Ref<ListView> loadEnabled(bool value);
  void stopLoading();
  void resetLoading();
  // Asks no more until `resetLoading`.
  void noMoreData();
  bool isLoading() const { return loadState_ == LoadState::Loading; }

  // As a pager: every row is one viewport long, and its neighbours are filled ahead.
  Ref<ListView> paging(bool value);
  // Hears the page that a drag ends on.
  Ref<ListView> onPageChanged(std::function<void(size_t page)> listener) {
    return set(onPageChanged_, listener);
  }
  size_t page() const;
  void scrollToPage(size_t page, bool animated = false);

  double minOffset() const override;
  double maxOffset() const override;
  void nudge(double distance) override;
  bool takesTap(Point point) const override;
  void tap(Point point) override;

 protected:
  Size layOutContent(const Limits& room) override;
  void arrange(const Rect& content) override;
  double restingOffset(double projected) override;
  bool isPullable() const override { return onRefresh_ || Scroller::isPullable(); }
  void scrolled() override;
  void released() override;

 private:
  enum class LoadState { Ready, Loading, AwaitingScroll, Exhausted };

  struct Kind {
    std::function<Child()> make;
    std::function<void(const Child&, IndexPath)> fill;
    std::vector<Child> spare;
  };

  struct LiveCell {
    Child cell;
    std::string kind;
    bool stale = false;
  };

  Ref<ListView> addKind(const std::string& kind, std::function<Child()> make,
                        std::function<void(const Child&, IndexPath)> fill);
  // What the adapter answers; the fallback when it has no such source, or that throws.
  template <typename Result, typename... Arguments>
  Result ask(const std::function<Result(Arguments...)>& source, Result fallback,
             Arguments... arguments) const;
  void readCounts();
  IndexPath pathOf(size_t index) const;
  std::optional<size_t> indexOf(IndexPath at) const;
  std::optional<size_t> indexAt(Point point) const;
  ListLayout::Shape shapeOf(size_t index);
  double rowsStart() const;
  double contentLength() const;
  double offsetOfRow(size_t index);
  void reload();
  void arrangeHeader(const Rect& content);
  std::optional<size_t> goToWantedRow();
  void showVisibleRows(const Rect& content, std::optional<size_t> anchor);
  // Gives by how much the row has grown.
  double layOutRow(size_t index, const Rect& content);
  View* cellFor(size_t index);
  void retire(LiveCell& live);
  void retireOutside(size_t first, size_t end);
  void arrangeIndicators(const Rect& content);
  double footerLength() const;
  void loadMoreIfDue();
  void allowLoadingAgain();
  void setLoadState(LoadState state);
  void turnTo(size_t page);

  std::function<size_t()> sectionCount_;
  std::function<size_t(size_t)> rowCount_;
  std::function<std::string(IndexPath)> reuseId_;
  std::function<double(IndexPath)> rowLength_;
  std::function<bool(IndexPath)> spansColumns_;
  std::function<void(IndexPath)> onSelect_;
  std::map<std::string, Kind> kinds_;

  int columns_ = 1;
  double rowSpacing_ = 0;
  double columnSpacing_ = 0;
  Child header_;
  ListLayout layout_;
  // The index after the last row of each section.
  std::vector<size_t> sectionEnds_;
  std::map<size_t, LiveCell> live_;
  bool needsReload_ = true;
  Size arrangedFor_;
  // Where `scrollToRow` is to go at the next layout.
  std::optional<IndexPath> wantedRow_;
  bool glidesToRow_ = false;

  Action onRefresh_;
  bool refreshing_ = false;
  Ref<Spinner> refreshSpinner_;
  Action onLoadMore_;
  bool loadEnabled_ = true;
  LoadState loadState_ = LoadState::Ready;
  size_t countAtLoad_ = 0;
  Ref<Spinner> loadSpinner_;

  bool paging_ = false;
  std::function<void(size_t)> onPageChanged_;
  size_t page_ = 0;
  double lastPageTurn_ = -kUnbounded;
};

}  // namespace vexa
