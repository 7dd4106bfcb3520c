/*
 * Shows the error and empty placeholders on a simulated phone and reads back frames, texts and
 * taps. The picture case builds a phone of its own for each device, while the others use the one
 * in the fixture.
 */
#include "pages/view/ErrorView.h"
#include "pages/view/NoDataCell.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using Placeholders = PageTest<>;

TEST(ErrorPicture, DependsOnPlatformAndPackage) {
  const std::tuple<Device, const char*, const char*, double> cases[] = {
      {Device::ios(), "login", "/net_error.png", 100},
      {Device::android(), "login", "/ic_empty.png", 100},
      {Device::android(), "feeddetail", "/ic_empty_vexa.png", 100},
      {Device::android(), "Profile", "/ic_empty_vexa.png", 130},
  };
  // The device goes into the phone's constructor, so a fresh phone is made per row. On Android the
  // package decides too: "Profile" widens the same picture from 100 to 130.
  for (const auto& [device, package, picture, size] : cases) {
    PagePhone phone(device);
    phone.show<ErrorView>(phone.openContext(package));
    EXPECT_EQ(phone.frameOf(picture).width, size) << package;
    EXPECT_EQ(phone.frameOf(picture).center().x, device.screenWidth / 2) << package;
  }
}

TEST_F(Placeholders, AnyTapRetriesExceptOnTheBackButton) {
  const auto error = phone.show<ErrorView>(phone.openContext("Profile"));
  int retries = 0;
  error->contentView->onClick([&] { ++retries; });
  phone.tap("重新加载");
  // The handler sits on the content view, so the text and the picture both lead to it: 2 retries.
  phone.tap("net_error.png");
  EXPECT_FALSE(phone.seesImage("error_back.png"));

  // The top bar starts hidden. Its back button must appear before it can be tapped, and that tap
  // closes the page without adding a third retry.
  error->topView->gone(false);
  phone.tap("error_back.png");
  EXPECT_EQ(retries, 2);
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(Placeholders, TheEmptyCellHasATextOfItsOwnUntilItGetsOne) {
  const auto cell = phone.show<NoDataCell>(phone.openContext("setting"));
  EXPECT_THAT(phone.texts(), ElementsAre("Ta还没有动态"));
  cell->setText("黑名单为空");
  EXPECT_THAT(phone.texts(), ElementsAre("黑名单为空"));
}

}  // namespace
}  // namespace vexa::test
