/*
 * Scrolls, taps and reloads a list on a blank page and checks which rows it shows, where they lie
 * and how often it asks for more or refreshes. The fixture's count stands behind the row count and
 * can change at any time, with or without a reload. Rows are 40, 70 and 100 high in turn, and the
 * list learns a height only from the cell itself.
 */
#include "../BlankPage.h"
#include "host/ui/ListView.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

// Rows of three different heights that size themselves.
struct List : BlankPage {
  size_t count = 100;
  // Counts the cells built, not those filled, so reuse shows as a number that stays low.
  int made = 0;
  Ref<ListView> list = ui.list()
                           ->fillParent()
                           ->rowCount([this](size_t) { return count; })
                           ->cell<Label>(
                               "",
                               [this] {
                                 ++made;
                                 return ui.label();
                               },
                               [this](Label& cell, IndexPath at) {
                                 // Fails as soon as the list fills a cell for a row that count no
                                 // longer covers.
                                 EXPECT_LT(at.row, count);
                                 // The full stop keeps "row 1." from being a part of "row 10.".
                                 cell.text(fmt::format("row {}.", at.row))->height(40 + 30 * (at.row % 3));
                               });

  // A positive distance moves towards later rows.
  void scrollBy(double distance) {
    phone.host().touch.wheel({100, 400}, {0, distance});
    phone.settle();
  }
};

TEST_F(List, HoldsNoMoreViewsForTenThousandRowsThanForAHundred) {
  const auto mostViewsOverAllRows = [&] {
    size_t most = 0;
    // Steps of 700 are shorter than the screen's 812, so the walk passes over no row unseen until
    // the last one has a view.
    for (list->scrollTo(0); !list->cellAt({0, count - 1}).view; scrollBy(700))
      most = std::max(most, countViews(*list));
    return most;
  };
  show(list);
  const size_t few = mostViewsOverAllRows();
  count = 10000;
  list->reloadData();
  EXPECT_LE(mostViewsOverAllRows(), few + 1);
  // Covers both walks together: the ten thousand rows must make do with cells that are used again.
  EXPECT_LE(made, 16);
}

TEST_F(List, ForgetsTheRowItWasGlidingToWhenSentElsewhere) {
  show(list)->scrollToRow({0, 60}, true);
  phone.wait(0.1);
  list->scrollTo(0, true);
  phone.wait(1);
  EXPECT_TRUE(phone.sees("row 0."));
}

TEST_F(List, JumpsOrGlidesToARowAndKeepsStillWhileRowsAboveAreMeasured) {
  show(list)->scrollToRow({0, 60});
  EXPECT_EQ(phone.frameOf("row 60.").y, 0);
  for (int step = 1; step <= 6; ++step) {
    scrollBy(-100);
    // Rows above 60 get their real heights only as they come into view, and that must not shift
    // the rows already showing.
    EXPECT_EQ(phone.frameOf("row 60.").y, step * 100);
  }
  list->scrollToRow({0, 20}, true);
  phone.wait(1);
  EXPECT_NEAR(phone.frameOf("row 20.").y, 0, 1e-6);
  list->scrollToRow({0, 99});
  // The last row cannot reach the top, so the list stops with its bottom at the screen's edge.
  EXPECT_NEAR(phone.frameOf("row 99.").bottom(), 812, 1e-6);
}

TEST_F(List, NeverHandsOutARowThatHasGone) {
  std::vector<size_t> selected;
  show(list)->onSelect([&](IndexPath at) { selected.push_back(at.row); })->scrollToRow({0, 90});
  phone.tap("row 91.");
  // The list is not told, so the next tap meets rows that no longer exist: none may be selected
  // and the two remaining ones must show.
  count = 2;
  phone.tap("100,400");
  EXPECT_THAT(selected, ElementsAre(91));
  EXPECT_THAT(phone.texts(), ElementsAre("row 0.", "row 1."));
}

TEST_F(List, PutsEachItemOfAWaterfallIntoTheShorterColumn) {
  show(list->columns(2)->spacing(10, 15)->padding(Insets::all(20))->header(ui.view()->height(100)));
  list->spansColumns([](IndexPath at) { return at.row == 3; })->reloadData();
  // Each column is (335 - 15) / 2 = 160 wide. Row 0 ends at 160 and row 1 at 190, so row 2 goes
  // left, at 160 + 10. It ends at 270, and row 3 spans both columns from 280.
  EXPECT_EQ(phone.frameOf("row 1."), (Rect{195, 120, 160, 70}));
  EXPECT_EQ(phone.frameOf("row 2."), (Rect{20, 170, 160, 100}));
  EXPECT_EQ(phone.frameOf("row 3."), (Rect{20, 280, 335, 40}));
}

TEST_F(List, GivesEachSectionItsRowsAndKindOfCell) {
  count = 2;
  // The row count ignores its section, so both sections have two rows; the empty id picks the cell
  // set up by the fixture.
  list->sectionCount([] { return 2; })->reuseId([](IndexPath at) { return at.section == 0 ? "title" : ""; });
  show(list->cell<Label>("title", [&] { return ui.label("title"); }));
  EXPECT_THAT(phone.texts(), ElementsAre("title", "title", "row 0.", "row 1."));
}

TEST_F(List, AsksForMoreOnceAndAfterAFailureOrAnEmptyPageOnlyWhenScrolledAgain) {
  int asked = 0;
  count = 20;
  show(list->onLoadMore([&] { ++asked; }));
  EXPECT_EQ(asked, 0);
  scrollBy(2000);
  // The first request is still open, so reaching the end again must not ask twice.
  scrollBy(2000);
  EXPECT_EQ(asked, 1);

  // Ending the loading while the list rests at its end does not ask again by itself; it takes the
  // drag below.
  list->stopLoading();
  phone.wait(1);
  EXPECT_EQ(asked, 1);
  phone.drag({100, 500}, {100, 400});
  EXPECT_EQ(asked, 2);

  list->resetLoading();
  phone.wait(1);
  EXPECT_EQ(asked, 2) << "a page without rows asks for no other";

  list->noMoreData();
  scrollBy(2000);
  EXPECT_EQ(asked, 2);
  // With no more to load, the last row ends flush with the screen and leaves no room below it.
  EXPECT_NEAR(phone.frameOf("row 19.").bottom(), 812, 1e-6);
}

TEST_F(List, RefreshesOnlyWhenPulledFarEnough) {
  int refreshed = 0;
  show(list->onRefresh([&] { ++refreshed; }));
  phone.drag({100, 100}, {100, 150});
  EXPECT_EQ(refreshed, 0);
  phone.drag({100, 100}, {100, 300});
  // The second long pull comes while the first refresh is still running and is not counted; the
  // rows stay pulled down until stopRefreshing.
  phone.drag({100, 100}, {100, 300});
  EXPECT_EQ(refreshed, 1);
  EXPECT_GT(phone.frameOf("row 0.").y, 0);

  list->stopRefreshing();
  phone.wait(1);
  EXPECT_EQ(phone.frameOf("row 0.").y, 0);
}

}  // namespace
}  // namespace vexa::test
