/*
 * Checks the option card: its opening and closing animations, the marking of rows and the
 * different behaviour in the publish package. A fixture shows the card on a page of a given
 * package and collects the chosen titles. The tests then step through time and read scale, offset
 * and frames halfway and at the end.
 */
#include "pages/view/OptionView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct OptionCard : PageTest<> {
  std::vector<std::string> chosen;

  Ref<OptionView> showIn(std::string_view package) {
    auto view = make<OptionView>(phone.openContext(package), 15.0,
                                 [this](const std::string& title) { chosen.push_back(title); });
    // Replaced at once by the next call, so that a test can check that old rows do not linger.
    view->setOptions({{"旧的"}});
    view->setOptions({{"公开", "globe.png"}, {"好友"}, {"仅自己可以看得见"}});
    view->show(100);
    return view;
  }
  bool isBold(std::string_view title) {
    return std::static_pointer_cast<Label>(phone.viewOf(title))->style().font.name == PF_SEMIBOLD;
  }
};

TEST_F(OptionCard, OvershootsAsItOpensAndShrinksAwayAtATapOutside) {
  const auto view = showIn("login");
  EXPECT_EQ((Size{view->width, view->height}), (Size{218, 190}));
  phone.wait(0.2);
  EXPECT_NEAR(view->card->look().scale.x, 1.05, 1e-6);
  // The offset is half of the 5% growth: 0.025 * 218 = 5.45 to the left.
  EXPECT_NEAR(view->card->look().offset.x, -0.025 * 218, 1e-6);
  phone.wait(0.25);
  EXPECT_EQ(view->card->frameOnScreen(), (Rect{188, 100, 172, 190}));

  phone.touch("20,700");
  // Closing takes 0.3 seconds: the view is still there at 0.29 and gone 0.01 later.
  phone.wait(0.29);
  EXPECT_TRUE(view->contentView->isOnScreen());
  phone.wait(0.01);
  EXPECT_FALSE(view->contentView->isOnScreen());
}

TEST_F(OptionCard, ASecondTapOutsideDoesNotStartTheClosingOver) {
  const auto view = showIn("publish");
  phone.wait(1);
  EXPECT_EQ(view->contentView->look().background, white(0, 0.2));
  phone.touch("20,700");
  phone.wait(0.15);
  EXPECT_NEAR(view->contentView->look().background.alpha, 0.1, 1e-6);
  // Comes halfway through the closing, with the background faded from 0.2 to 0.1. If it started
  // the closing over, the view would still be on screen after the next 0.15 seconds.
  phone.touch("20,700");
  phone.wait(0.15);
  EXPECT_FALSE(view->contentView->isOnScreen());

  // Showing the same view again must also let a tap outside close it again.
  view->show(100);
  phone.wait(1);
  phone.tap("20,700");
  EXPECT_FALSE(view->contentView->isOnScreen());
}

TEST_F(OptionCard, MarksTheTappedRowAndStaysOpen) {
  showIn("login");
  phone.wait(1);
  EXPECT_TRUE(isBold("公开"));
  phone.tap("好友");
  // Lands inside the card, 4 below its top edge at 100, but on no row, so nothing is chosen and
  // the card stays.
  phone.tap("300,104");
  EXPECT_THAT(chosen, ElementsAre("好友"));
  EXPECT_TRUE(isBold("好友") && !isBold("公开"));
  EXPECT_FALSE(phone.sees("旧的"));
}

TEST_F(OptionCard, InThePublishPackageDropsDownAndMarksNoRow) {
  const auto view = showIn("publish");
  phone.wait(0.1);
  EXPECT_EQ(view->card->look().scale.x, 1);
  // Only the height grows here, without a change in width: half open at 0.1 seconds, with rows
  // that can be tapped at 0.2.
  EXPECT_NEAR(view->card->look().scale.y, 0.5, 1e-6);
  phone.wait(0.1);
  phone.tap("好友");
  EXPECT_FALSE(isBold("好友") || isBold("公开"));
  EXPECT_EQ(view->card->frame().width, 80 + 52);
}

}  // namespace
}  // namespace vexa::test
