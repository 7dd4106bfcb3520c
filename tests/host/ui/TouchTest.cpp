/*
 * Shows views on a blank page, sends touches through a simulated phone and compares what the
 * handlers recorded with the expected words. The handlers append to one shared list, so the
 * expected lists state order and count as well as content. A touch that should do nothing is
 * proved by the absence of a word.
 */
#include "../BlankPage.h"
#include "host/ui/ListView.h"
#include "support/inspect/Finger.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

struct Touching : BlankPage {
  std::vector<std::string> heard;
  // The returned action keeps its own copy of the words but reaches the list through the fixture,
  // which must outlive the view.
  Action say(std::string words) {
    return [this, words] { heard.push_back(words); };
  }
};

TEST_F(Touching, GoesToTheTopmostViewThatWantsIt) {
  const auto cover = ui.view()->size(100, 100);
  show(ui.view()
           ->fillParent()
           ->onClick(say("ground"))
           ->addViews({ui.view()->size(50, 50)->onClick(say("button")), cover}));

  // The cover lies over both targets but has no handler, so these taps pass through it to "button"
  // and "ground". Once it swallows touches the third is lost, untouchable it lets the fourth
  // through, and a disabled window drops the fifth.
  phone.tap("10,10");
  phone.tap("70,70");
  cover->swallowsTouches();
  phone.tap("10,10");
  cover->touchable(false);
  phone.tap("10,10");
  window.view()->enabled(false);
  phone.tap("10,10");
  EXPECT_THAT(heard, ElementsAre("button", "ground", "button"));
}

TEST_F(Touching, ByTextFindsTheButtonBeforeAToastThatSaysTheSame) {
  show(ui.label("已关注")->onClick(say("button")));
  phone.host().overlays.toast({"已关注"});
  phone.tap("已关注");
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Touching, FollowsOffsetScaleAndRotation) {
  show(ui.view()->size(100, 10)->offset(100, 200)->scale(2, 2)->rotation(90)->onClick(say("bar")));
  phone.tap("10,5");
  // Scaled to 200 by 20 about its centre (150,205) and turned upright, the bar spans x 140 to 160
  // and y 105 to 305. This point lies in the untransformed box, the next one near the bar's lower
  // end.
  phone.tap("190,205");
  EXPECT_THAT(heard, ElementsAre());
  phone.tap("150,295");
  EXPECT_THAT(heard, ElementsAre("bar"));
}

TEST_F(Touching, TellsARunOfTextFromTheRestOfItsLabel) {
  show(ui.label()->richText({{"同意"}, {.text = "协议", .onTap = say("link")}})->onClick(say("label")));
  phone.tap("协议");
  phone.tap("同意");
  EXPECT_THAT(heard, ElementsAre("link", "label"));
}

TEST_F(Touching, ALongPressOrADragIsNoTap) {
  const auto button = ui.label("button")->size(kMatch, 2000)->onClick(say("tap"))->onLongPress(say("long"));
  button->onTouch([&](TouchPhase phase) {
    // The phase is used as an index, so the enum's values must run 0, 1, 2 in this order.
    heard.push_back(std::array{"began", "ended", "cancelled"}[int(phase)]);
  });
  const auto scroller = show(ui.scrollView()->fillParent()->addView(button));

  phone.hold("100,100");
  phone.drag({100, 500}, {100, 300});
  EXPECT_THAT(heard, ElementsAre("began", "long", "ended", "began", "cancelled"));
  EXPECT_NEAR(scroller->scrollOffset(), 200, 1e-6);
}

TEST_F(Touching, SurvivesAHandlerThatRemovesItsView) {
  show(ui.view()->fillParent()->onClick([&] {
    window.view()->removeAllSubviews();
    // This runs after the view that holds the handler was removed, so the closure must stay alive
    // until it returns.
    heard.push_back("removed");
  }));
  phone.tap("10,10");
  phone.tap("10,10");
  EXPECT_THAT(heard, ElementsAre("removed"));
}

TEST_F(Touching, AFlingGlidesOnUntilATouchCatchesIt) {
  const auto scroller =
      show(ui.scrollView()->fillParent()->addView(ui.view()->size(kMatch, 9000)->onClick(say("tap"))));
  Touch& touch = phone.host().touch;
  touch.down({100, 600});
  // 40 points every 0.02 seconds is 2000 a second. The finger itself drags 120, so an offset above
  // 300 shows that the content went on after the release.
  for (const double y : {560, 520, 480}) {
    phone.wait(0.02);
    touch.move({100, y});
  }
  touch.up({100, 480});
  phone.wait(0.2);
  EXPECT_GT(scroller->scrollOffset(), 300);

  phone.touch("100,100");
  EXPECT_FALSE(scroller->isMoving());
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Touching, APagerInsideAScrollViewTakesOnlySidewaysDrags) {
  const auto pager = ui.pager()->size(kMatch, 400)->rowCount([](size_t) { return 3; });
  pager->cell<Label>(
      "", [&] { return ui.label(); }, [](Label& cell, IndexPath at) { cell.text(std::to_string(at.row)); });
  pager->onPageChanged([&](size_t page) { heard.push_back(std::to_string(page)); });
  const auto scroller =
      show(ui.scrollView()->fillParent()->addView(ui.view()->size(kMatch, 2000)->addView(pager)));

  // 50 points sideways leave the page as it was, 250 turn it in spite of the 10 downwards, and the
  // last drag, mostly upwards, goes to the scroll view.
  phone.drag({300, 200}, {250, 200});
  phone.drag({300, 200}, {50, 210});
  phone.drag({200, 300}, {190, 200});
  EXPECT_THAT(heard, ElementsAre("1"));
  EXPECT_THAT(phone.texts(), ElementsAre("1"));
  EXPECT_NEAR(scroller->scrollOffset(), 100, 1e-6);
}

}  // namespace
}  // namespace vexa::test
