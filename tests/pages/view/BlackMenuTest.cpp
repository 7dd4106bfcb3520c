/*
 * Checks where the popup menu opens, where its arrow points and when it goes away. The tests place
 * an anchor view, show the menu for it, let the opening finish and then read frames from the
 * window's view tree. The helpers rely on the bubble being the window's last child and the arrow
 * being the bubble's first.
 */
#include "pages/view/BlackMenu.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

// Each title of two characters makes an item 60 wide.
class MenuBubble : public PageTest<> {
 protected:
  Ref<View> anchorAt(Point centreTop) {
    // The anchor is 20 wide, so its left edge lies 10 before the centre asked for.
    const auto anchor =
        context.window.ui().view()->size(20, 30)->marginLeft(centreTop.x - 10)->marginTop(centreTop.y);
    context.window.addView(anchor);
    return anchor;
  }
  View& bubble() { return *context.window.view()->children().back().view; }
  double arrowCentre() { return bubble().children().front().view->frameOnScreen().center().x; }

  PageContext& context = phone.openContext("setting");
  BlackMenu& menu = *BlackMenu::published(context);
};

TEST_F(MenuBubble, OpensAboveOrBelowAndStaysOnTheScreen) {
  // The bubble is 60 by 45 with a gap of 5. For the first anchor that gives x = 200 - 30 = 170 and
  // y = 400 - 45 - 5 = 350. The second is too near the top and opens below, at 90 + 30 + 5 = 125.
  // The last two would start at x 0 and 320 and are held at 15 and 300.
  const std::pair<Point, Point> cases[] = {
      {{200, 400}, {170, 350}},
      {{200, 90}, {170, 125}},
      {{30, 400}, {15, 435}},
      {{350, 400}, {300, 350}},
  };
  for (const auto& [anchor, origin] : cases) {
    menu.show({"复制"}, anchorAt(anchor));
    phone.wait(0.4);
    EXPECT_EQ(bubble().frameOnScreen(), (Rect{origin.x, origin.y, 60, 45})) << anchor.x << "," << anchor.y;
    EXPECT_NEAR(arrowCentre(), anchor.x, 1e-6);
    // A single text means that the previous round's bubble was gone once the new one showed.
    EXPECT_THAT(phone.texts(), SizeIs(1));
  }
}

TEST_F(MenuBubble, KeepsItsArrowOffTheMiddleDividerAndHidesAfterAChoice) {
  std::string chosen;
  menu.show({"复制", "删除"}, anchorAt({200, 400}), 0, [&](const std::string& title) { chosen = title; });
  phone.wait(0.4);
  // The divider lies at 60, between two items of 60, so the arrow stands 9 to the right of it.
  EXPECT_NEAR(arrowCentre(), bubble().frameOnScreen().x + 60 + 4 + 5, 1e-6);
  phone.tap("删除");
  EXPECT_EQ(chosen, "删除");
  // Only the anchor is left.
  EXPECT_THAT(context.window.view()->children(), SizeIs(1));
}

TEST_F(MenuBubble, StaysWithoutACallbackAndNeverShowsWhenHiddenAtOnce) {
  const auto anchor = anchorAt({200, 400});
  // Replaced before any time passes, so its title must never appear.
  menu.show({"一闪"}, anchor);
  menu.show({"复制"}, anchor);
  phone.wait(0.4);
  phone.tap("复制");
  EXPECT_THAT(phone.texts(), ElementsAre("复制"));
  EXPECT_EQ(BlackMenu::published(phone.openContext("Profile")), nullptr);
}

}  // namespace
}  // namespace vexa::test
