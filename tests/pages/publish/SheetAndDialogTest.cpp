/*
 * Checks the source sheet, which leads to the camera or the album, and the failure dialog, which
 * offers to give up or retry. Both are opened by address on a simulated phone and judged by the
 * pages left open, the gotos made and the events posted. The sheet passes the composer's address
 * on to the picker, while the dialog reports a retry through an event.
 */
#include "pages/publish/PublishPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using SourceSheet = PageTest<registerPublishPages>;
using FailureDialog = PageTest<registerPublishPages>;

constexpr auto kSheet = "publish/PublishTabPage.lua?gotoType=1";
constexpr auto kDialog = "publish/PublishHintDialogPage.lua?gotoType=1";

TEST_F(SourceSheet, GivesWayToThePickerWithTheComposersGoto) {
  const struct {
    Device device;
    const char* control;
    const char* action;
    const char* composer;
  } cases[] = {
      {Device::ios(), "拍照", "goto_shoot_camera", "/PublishCommitPage.lua?bid=1003679&source=0"},
      {Device::android(), "从相册选择", "goto_select_photo", "/PublishCommitPage.lua?bid=1003679&source=1"},
  };
  for (const auto& [device, control, action, composer] : cases) {
    PagePhone phone(registerPublishPages, device);
    phone.standIn(action, "Picker");
    phone.open(kSheet);
    phone.wait(0.5);
    phone.tap(control);
    EXPECT_THAT(phone.pages(), ElementsAre("Picker"));
    const auto parameters = phone.gotos().back().parameters;
    EXPECT_EQ(parameters["fromPage"], "publish");
    // The composer's address travels as a goto packed inside the picker's own parameters, so it
    // has to be parsed a second time. The camera carries source=0 and the album source=1.
    EXPECT_THAT(Goto::parse(parameters["goto"].text()).value().parameters["url"].text(), EndsWith(composer));
  }
}

// With justGlobalEvent set the parameters hold no goto, so nothing tells the picker to open a
// second composer.
TEST_F(SourceSheet, AsksOnlyForAnEventOnBehalfOfAnOpenComposer) {
  phone.open(kSheet, {{"justGlobalEvent", 1}});
  phone.wait(0.5);
  phone.tap("从相册选择");
  EXPECT_EQ(Value(phone.gotos().back().parameters), (Map{{"fromPage", "publish"}}));
}

TEST_F(SourceSheet, ClosesOnlyAtATapOutside) {
  phone.open(kSheet);
  phone.wait(0.5);
  // The sheet's top edge lies between the two heights: 620 is on the sheet and 600 is above it.
  phone.tap("100,620");
  EXPECT_THAT(phone.pages(), SizeIs(1));
  phone.tap("100,600");
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(FailureDialog, ClosesOnlyByItsButtonsAndReportsOnlyARetry) {
  phone.open(kDialog);
  phone.tap("10,100");
  EXPECT_TRUE(phone.sees("网络错误，请稍后重试"));
  phone.tap("放弃");
  EXPECT_THAT(phone.events(), IsEmpty());

  phone.open(kDialog);
  phone.tap("重试");
  const auto events = phone.events();
  ASSERT_THAT(events, ElementsAre(IsEvent("EVENT_PUBLISH_RETRY")));
  EXPECT_EQ(events[0].envelope["dst_l_evn"], "lua");
  EXPECT_THAT(phone.pages(), IsEmpty());
}

// Six lines measure the same as four, and three measure less, which rules out a cut earlier than
// the fourth line.
TEST_F(FailureDialog, CutsALongMessageAfterFourLines) {
  const auto heightOf = [&](const std::string& message) {
    phone.open(kDialog, {{"subTitle", message}});
    return phone.frameOf("一").height;
  };
  EXPECT_EQ(heightOf("一\n二\n三\n四\n五\n六"), heightOf("一\n二\n三\n四"));
  EXPECT_LT(heightOf("一\n二\n三"), heightOf("一\n二\n三\n四"));
}

}  // namespace
}  // namespace vexa::test
