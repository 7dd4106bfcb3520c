/*
 * Checks the page that waits for a generated avatar, mostly by playing the server it polls. The
 * page opens with a job, asks for its result every three seconds and loads its options alongside;
 * a matching result can then be confirmed, which hands it to the registration form or saves it in
 * edit mode. The tests move the clock by hand, since a poll has to be waiting before it can be
 * answered. The last test covers the moving strip of sample heads on its own.
 */
#include "pages/login/LoginPages.h"
#include "pages/login/biz/avatar/AvatarScrollView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kPage = "login/AvatarConfirmPage.lua";
constexpr auto kOptions = "/vexa/shell/options";
constexpr auto kResult = "/vexa/shell/result";
constexpr auto kEdit = "/vexa/user/profile/edit";

class GeneratedAvatar : public PageTest<registerLoginPages> {
 protected:
  // The job travels as JSON text inside the address, with its expression type as a text. Its
  // resultGuid "early" must lose to the one that a poll delivers later.
  void open(std::string_view scene = kSceneRegister) {
    const Map result{{"orgGuid", "job"}, {"scene", scene}, {"expressionType", "2"}, {"resultGuid", "early"}};
    phone.open(kPage, {{"result", toJson(result)}, {"scene", scene}, {"smsToken", "T"}});
  }
  // Waits out one polling interval, answers that poll, and leaves a further tenth of a second for
  // the page to take the result in.
  void deliver(int expressionType = 2) {
    phone.wait(3);
    phone.api.succeed(kResult, Map{{"expressionType", expressionType},
                                   {"resultGuid", "plain"},
                                   {"resultGuidWithBgColor", "onColour"},
                                   {"imgUrlWithBgColor", "https://x/me.jpg"},
                                   {"autoAddBgColor", 4}});
    phone.wait(0.11);
  }
  // Code 10001 means that the picture is still being made. Unlike other failures it keeps the
  // indicator up and shows no toast.
  void notReady() {
    phone.wait(3);
    phone.api.fail(kResult, "生成中", 10001);
  }
};

TEST_F(GeneratedAvatar, WaitsForItsOwnExpressionAndHandsItToTheForm) {
  open();
  phone.api.succeed(kOptions, json(R"({"colors": [{"color": "1, 2, 3"}]})"));
  notReady();
  // A finished picture of expression 1 does not fit the job, which asked for 2, so the page goes
  // on waiting. That makes three polls in all, and none in the 20 seconds after the right one.
  deliver(1);
  EXPECT_TRUE(phone.isLoading());
  deliver();
  EXPECT_FALSE(phone.isLoading());
  EXPECT_TRUE(phone.seesImage("me.jpg"));
  phone.wait(20);
  EXPECT_THAT(phone.api.sent(kResult), SizeIs(3));
  EXPECT_THAT(phone.toasts(), IsEmpty());

  phone.tap("就这样");
  const Map handed = phone.gotos().back().parameters;
  // The address is left out so that the remaining parameters can be compared as a whole. The
  // colour number 4 comes from the result, while the rgba text comes from the options.
  handed.remove("url");
  EXPECT_EQ(Value(handed), json(R"({"smsToken": "T", "avatarUrl": "https://x/me.jpg", "rgba": "1, 2, 3",
      "scene": "vexa_register_avatar", "avatarGuid": "plain", "avatarBgGuid": "onColour",
      "avatarOriginGuid": "job", "avatarColor": 4, "avatarEmoticonType": 2})"));
}

// Six polls without a picture, 18 seconds in all, end the wait. Reloading fetches the options that
// failed but does not restart the polling, so confirming just repeats the failure text.
TEST_F(GeneratedAvatar, GivesUpAfterSixPollsAndLeavesNoIndicator) {
  open();
  phone.api.disconnect(kOptions);
  for (int poll = 0; poll < 6; ++poll) notReady();
  EXPECT_FALSE(phone.isLoading());
  EXPECT_THAT(phone.toasts(), ElementsAre("网络连接失败", "图片生成失败"));
  EXPECT_FALSE(phone.sees("就这样"));

  phone.wait(5);
  phone.tap("重新加载");
  EXPECT_TRUE(phone.isLoading());
  phone.api.succeed(kOptions);
  EXPECT_FALSE(phone.isLoading());
  phone.tap("就这样");
  EXPECT_THAT(phone.toasts(), ElementsAre("图片生成失败"));
  EXPECT_EQ(phone.api.waiting(), 0);
}

// An error other than "not ready" is shown and takes the indicator down, yet the next poll still
// goes out and its picture is accepted.
TEST_F(GeneratedAvatar, KeepsPollingAfterAFailedPoll) {
  open();
  phone.wait(3);
  phone.api.fail(kResult, "出错了", 5);
  EXPECT_FALSE(phone.isLoading());
  deliver();
  EXPECT_THAT(phone.toasts(), ElementsAre("出错了"));
  EXPECT_TRUE(phone.seesImage("me.jpg"));
}

TEST_F(GeneratedAvatar, SavesInEditModeAndLeavesWithTheRecorder) {
  // Runs once with a host that can remove a page by name and once with one that cannot. Both must
  // end with the recorder gone from beneath this page and the edit form on top.
  for (const bool removesByName : {true, false}) {
    phone.host().device.offers.removePageByName = removesByName;
    phone.standIn("record", "AvatarCameraPage.native");
    phone.host().navigator.closeAll();
    phone.open("login/EditProfileInfoPage.lua?scene=vexa_update_avatar");
    phone.host().navigator.open(Goto{"record"}.toString());
    open(kSceneUpdate);
    deliver();
    phone.tap("就这样");
    EXPECT_EQ(phone.api.last(kEdit)["avatarBgGuid"], "onColour");

    phone.api.succeed(kEdit);
    EXPECT_EQ(phone.preferences.get("VEXA_PROFILE_AVATAR"), "https://x/me.jpg");
    // The edit form, the recorder and this page are all still open just after saving; the two
    // upper ones leave within 1.5 seconds.
    EXPECT_THAT(phone.pages(), SizeIs(3));
    phone.wait(1.5);
    EXPECT_THAT(phone.pages(), ElementsAre("login/EditProfileInfoPage.lua"));
    EXPECT_TRUE(phone.seesImage("me.jpg"));
  }
}

TEST_F(GeneratedAvatar, StopsWaitingWhenTheHostReturnsToTheRecorder) {
  open();
  phone.post("GOTO_RECORD_AVATAR");
  // Four seconds reach past the first poll at three, which proves that its timer was stopped and
  // not just hidden with the page.
  phone.wait(4);
  EXPECT_THAT(phone.pages(), IsEmpty());
  EXPECT_FALSE(phone.isLoading());
  EXPECT_THAT(phone.api.sent(kResult), IsEmpty());
}

// Opened without a job, the page shows the form at once, with no request and no record of a
// waiting view.
TEST_F(GeneratedAvatar, IsTheFormWhenTheRecorderWasSkipped) {
  phone.open(kPage);
  EXPECT_TRUE(phone.sees("选择性别"));
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  EXPECT_THAT(phone.analytics.uploaded("login_emoji_pv"), IsEmpty());
}

TEST_F(GeneratedAvatar, DoublesFewSamplesAndKeepsThemEvenlySpacedForEver) {
  // Five samples are doubled to ten heads. After 1500 frames of 16 ms, 24 seconds, the first head
  // is no longer leftmost, so heads have wrapped round. Neighbours must still be 58 apart almost
  // to the last bit, which rules out rounding errors that grow with each frame.
  const auto strip = phone.show<login::HeadAnimationView>(phone.openContext("login"));
  strip->fillData({"a", "b", "c", "d", "e"});
  const auto heads = strip->contentView->allSubviews().at(0)->allSubviews();
  ASSERT_THAT(heads, SizeIs(10));
  for (int frame = 0; frame < 1500; ++frame) phone.wait(0.016);

  std::vector<double> offsets;
  for (const auto& head : heads) offsets.push_back(head->look().offset.x);
  std::ranges::sort(offsets);
  EXPECT_GE(offsets.front(), -50);
  EXPECT_NE(heads[0]->look().offset.x, offsets.front());
  for (size_t i = 1; i < offsets.size(); ++i) EXPECT_DOUBLE_EQ(offsets[i] - offsets[i - 1], 58);
}

}  // namespace
}  // namespace vexa::test
