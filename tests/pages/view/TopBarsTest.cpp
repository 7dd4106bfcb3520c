/*
 * Checks the two kinds of top bar. NavWidget takes its form from the package of the context, so a
 * table lists the expected sizes and texts. NavigatorView is built up through chained setters, and
 * its cases look at how one setter affects what another has done.
 */
#include "pages/view/NavigatorView.h"
#include "pages/widget/NavWidget.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using TopBars = PageTest<>;

TEST_F(TopBars, EachPackageGetsItsFormAndEveryArrowClosesThePage) {
  const struct {
    const char* package;
    double height;
    const char* other;
    double otherWidth;
  } forms[] = {{"login", 60, "跳过", 28}, {"publish", 60, "", 76},        {"setting", 104, "", 58},
               {"Profile", 104, "", 58},  {"feeddetail", 60, "跳过", 28}, {"matchcard", 50, "", 76}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.package);
    const auto bar = phone.show<NavWidget>(phone.openContext(form.package), "标题");
    EXPECT_EQ(bar->contentView->frame(), (Rect{0, 0, 375, form.height}));
    // The title is centred on the screen, 375 / 2 = 187.5, whatever the widths at its sides, and
    // level with the arrow.
    EXPECT_EQ(phone.frameOf("标题").center(), (Point{187.5, bar->back->frameOnScreen().center().y}));
    EXPECT_EQ(bar->other->text(), form.other);
    EXPECT_EQ(bar->other->frame().width, form.otherWidth);
    // The picture's name is read from the bar, so the table needs no column for the arrow.
    phone.tap(bar->back->image());
    EXPECT_THAT(phone.pages(), IsEmpty());
  }
}

TEST_F(TopBars, TheNavigatorClosesThePageUnlessItHasABlock) {
  const auto bar = phone.show<NavigatorView>(phone.openContext("Profile"), "头像说话功能", true);
  // The middle of the 44 that lie below the top 44, hence 66.
  EXPECT_EQ(phone.frameOf("头像说话功能").center().y, 44 + 22);
  std::string taps;
  bar->tapLeftItemBlock([&] { taps += "left "; })->tapRightItemBlock([&] { taps += "right"; });
  // The second title replaces the first, so "一" must be gone below.
  bar->setRightItemTitle("一")->setRightItemTitle("完成")->hideBottomLine(false);
  // With a block set, the tap runs the block and leaves the page open, which the steps after it
  // rely on.
  phone.tap("nav_back.png");
  phone.tap("完成");
  EXPECT_EQ(taps, "left right");
  EXPECT_EQ(phone.frameOf("完成").right(), 375 - 15);
  EXPECT_FALSE(phone.sees("一"));
  EXPECT_EQ(bar->line, nullptr);

  // An empty block brings back the default, and the arrow closes the page again.
  bar->tapLeftItemBlock({});
  phone.tap("nav_back.png");
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(TopBars, TheRedPointSitsOnTheCornerOfTheImageAsItWasThen) {
  const auto bar = phone.show<NavigatorView>(phone.openContext("Profile"), "");
  // The order matters: the point is placed by the image's frame at the time of the call, so the
  // size has to be set first.
  bar->setRightItemImage("more.png")->resetRightItemSize({30, 20})->showRightPoint(true);
  const Rect image = phone.frameOf("more.png");
  EXPECT_EQ(bar->rightPoint->frameOnScreen().center(), (Point{image.right(), image.y}));
  // getHeight follows the reset, while the field height keeps 88.
  EXPECT_EQ(bar->resetHeight(100)->getHeight(), 100);
  EXPECT_EQ(bar->height, 88);
}

}  // namespace
}  // namespace vexa::test
