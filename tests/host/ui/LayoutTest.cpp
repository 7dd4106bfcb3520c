/*
 * Lays out small trees of views and compares their frames with values worked out by hand. Frames
 * are relative to the parent, and show() settles the phone so that they are ready to read. The
 * last two tests look at what layout reuses and at who keeps a view's owner alive.
 */
#include "../BlankPage.h"

namespace vexa::test {
namespace {

using Layout = BlankPage;

// The padding leaves 80 x 40 at 10,10. The corner view ends at 90 - 5 and 50, the centred one
// moves down by its whole margin, 10 + 10 + 3 = 23, and the filling one would be 78 wide but for
// its limit.
TEST_F(Layout, PlacesStackedChildrenByGravityMarginAndPadding) {
  const auto corner = ui.view()->size(10, 10)->gravity(Gravity::Right | Gravity::Bottom)->marginRight(5);
  const auto middle = ui.view()->size(20, 20)->gravity(Gravity::Center)->marginTop(3);
  const auto filling = ui.view()->fillParent()->margin(Insets::all(1))->maxWidth(50);
  show(ui.view()->size(100, 60)->padding(Insets::all(10))->addViews({corner, middle, filling}));
  EXPECT_EQ(corner->frame(), (Rect{75, 40, 10, 10}));
  EXPECT_EQ(middle->frame(), (Rect{40, 23, 20, 20}));
  EXPECT_EQ(filling->frame(), (Rect{11, 11, 50, 38}));
}

TEST_F(Layout, SharesARowByWeightAndKeepsRoomForHiddenViewsOnly) {
  const auto fixed = ui.view()->size(40, 10)->hidden(true);
  const auto one = ui.view()->height(10)->weight(1);
  const auto two = ui.view()->height(10)->weight(2)->marginLeft(10);
  show(ui.row()->width(200)->addViews({fixed, one, two}));
  // 200 - 40 - 10 leaves 150 for three shares of 50. Once the hidden view is gone as well, the
  // shares are 190 / 3, hence the comparison with tolerance below.
  EXPECT_EQ(two->frame(), (Rect{100, 0, 100, 10}));

  fixed->gone(true);
  phone.settle();
  EXPECT_EQ(one->frame().x, 0);
  EXPECT_DOUBLE_EQ(two->frame().right(), 200);
}

TEST_F(Layout, CutsALongNameRatherThanTheBadgeWithPriorityOrTheIconAfterIt) {
  const auto name = ui.label("一二三四五六七八九十")->fontSize(10);
  const auto badge = ui.label("作者")->fontSize(10)->priority(1);
  const auto icon = ui.view()->size(10, 10);
  show(ui.row()->width(80)->addViews({name, badge, icon}));
  // The name wants 100, but the badge's 20 and the icon's 10 leave it 50 of the 80.
  EXPECT_EQ(name->frame().width, 50);
  EXPECT_EQ(badge->frame(), (Rect{50, 0, 20, 14}));
  EXPECT_EQ(icon->frame().right(), 80);
}

TEST_F(Layout, StretchesMatchingChildrenToAParentThatWraps) {
  const auto ground = ui.view()->fillParent();
  const auto line = ui.view()->size(kMatch, 1);
  const auto text = ui.label("一二三四五六")->fontSize(10)->lines(0)->maxWidth(40);
  show(ui.view()->addViews({ground, ui.column()->addViews({text, line})}));
  // Six characters at 10 each wrap within 40 into two lines of 14, so the text sets the width and
  // the line follows at 28.
  EXPECT_EQ(line->frame(), (Rect{0, 28, 40, 1}));
  EXPECT_EQ(ground->frame(), (Rect{0, 0, 40, 29}));
}

TEST_F(Layout, ShapesAgainOnlyTheTextThatChanged) {
  const auto first = ui.label("first");
  const auto second = ui.label("second");
  show(ui.column()->addViews({first, second}));
  const int shaped = phone.graphics.textsShaped;

  first->text("first, but longer")->marginTop(9);
  // Setting the same text again must not cost another shaping, though the label still moves down.
  second->text("second");
  phone.settle();
  EXPECT_EQ(phone.graphics.textsShaped, shaped + 1);
  EXPECT_EQ(second->frame().y, 29);
}

TEST_F(Layout, KeepsAViewObjectAliveExactlyWhileItIsPlaced) {
  struct Badge : ViewObject {
    Ref<View> view;
    Ref<View> rootView() const override { return view; }
  };
  auto badge = std::make_shared<Badge>();
  const auto view = badge->view = ui.view();
  // With badge moved into the window, the test holds no owning pointer to it, so only the view's
  // place keeps it alive.
  const std::weak_ptr<Badge> watched = badge;
  window.addView(std::move(badge));

  const auto elsewhere = ui.view()->addView(view);
  EXPECT_FALSE(watched.expired());
  EXPECT_TRUE(window.view()->children().empty());
  view->removeFromSuper();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace vexa::test
