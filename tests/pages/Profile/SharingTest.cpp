/*
 * Follows a share from the profile page through the share panel to a recorded WeChat or QQ
 * service, and back through the result event. The service only notes its call, so a test plays the
 * app's part by posting kShareResultEvent itself. The uuid in the shared content ties such an
 * event to its share. The remaining tests open the panel directly to check its layout and how it
 * saves to the album.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using Share = ProfileTest;

constexpr auto kReport = "/vexa/share/success";

TEST_F(Share, ASuccessIsReportedAndRefreshesTheProfileAtOnce) {
  phone.openMeTab({{"avatars", Array{avatar("first"), talkingAvatar("talk")}}});
  // The second avatar has a video, so the share must follow the one in view and not the first.
  phone.nextAvatar();
  phone.tap("vexa_p_share.png");
  EXPECT_TRUE(phone.sees("保存视频"));
  phone.tap("朋友圈");

  // The uuid is known only from the recorded call, so the test reads it here and sends it back in
  // the result.
  const Map content = phone.weChat->content;
  EXPECT_THAT(phone.weChat->calls, ElementsAre("video " + content["uuid"].text()));
  EXPECT_EQ(content["url"], "talk.mp4");
  EXPECT_EQ(content["coverUrl"], "talk-small.jpg");
  EXPECT_EQ(content["isSession"], 0);

  phone.post(kShareResultEvent, Map{{"success", 1}, {"uuid", content["uuid"]}});
  phone.wait(0.5);
  EXPECT_THAT(phone.toasts(), ElementsAre("分享成功"));
  EXPECT_THAT(phone.events(), Contains(IsEvent("AvatarConfirmPage_updateAvatar")));
  EXPECT_THAT(phone.pages(), ElementsAre("Profile/index.lua"));
  EXPECT_EQ(phone.api.last(kReport)["type"], "VIDEO");
  phone.api.succeed(kReport);
  // The first profile request was answered on opening, so the one waiting here is the refresh.
  EXPECT_EQ(phone.api.waiting(kInfo), 1);
}

TEST_F(Share, NeitherAFailureNorAnotherSharesSuccessIsReported) {
  phone.openMeTab();
  phone.tap("vexa_p_share.png");
  phone.tap("微信");
  phone.post(kShareResultEvent, Map{{"success", 0}, {"uuid", phone.weChat->content["uuid"]}});
  phone.wait(0.5);
  // This success carries a foreign uuid, so it brings neither a toast nor a report.
  phone.post(kShareResultEvent, Map{{"success", 1}, {"uuid", "another"}});
  EXPECT_THAT(phone.toasts(), ElementsAre("分享失败"));
  EXPECT_THAT(phone.api.sent(kReport), IsEmpty());
}

TEST_F(Share, AfterARefillTheAvatarSharedIsTheOneSeen) {
  phone.openMeTab({{"avatars", Array{avatar("first"), avatar("second")}}});
  phone.nextAvatar();
  // The event makes the page fill itself again, which puts the first avatar back in view. An index
  // kept from before would share second.jpg.
  phone.post("RELATION_FOLLOW_SUCCESS");
  phone.wait(0.5);
  EXPECT_EQ(phone.frameOf("first.jpg").x, 0);
  phone.tap("vexa_p_share.png");
  phone.tap("微信");
  EXPECT_EQ(phone.weChat->content["url"], "first.jpg");
}

TEST_F(Share, AHostWithoutTheAppAsksForAnUpgrade) {
  // ProfilePhone offers WeChat sharing while it is built, so it has to be withdrawn before the
  // page opens.
  phone.host().facilities.withdraw(WeChatSharing::kName);
  const auto qq = phone.host().facilities.offer(std::make_shared<RecordedSharing<QQSharing>>());
  phone.openMeTab();
  EXPECT_FALSE(phone.seesImage("vexa_p_share.png"));

  // The profile page shows no share button here, so the panel is opened directly.
  phone.open("Profile/SharePanel.lua?gotoType=1");
  phone.wait(0.5);
  phone.tap("微信");
  EXPECT_THAT(phone.toasts(), ElementsAre("请升级新版本"));
  phone.tap("QQ");
  EXPECT_THAT(qq->calls, ElementsAre("video lua"));
}

TEST(ShareTargets, AreAllInViewWithEqualRoomAtBothEnds) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    ProfilePhone phone(device);
    phone.open("Profile/SharePanel.lua?gotoType=1");
    phone.wait(0.5);
    EXPECT_EQ(phone.frameOf("download.png").x, 20);
    // Equal margins of 20 at both ends show that the row of targets fits the width of either
    // device.
    EXPECT_EQ(phone.frameOf("qq_line.png").right(), device.screenWidth - 20);
  }
}

TEST(SavingAnAvatar, GoesByItsType) {
  // The GIF row has the picture's caption but expects no call to the album.
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {"IMAGE", "保存图片", {"picture u"}}, {"VIDEO", "保存视频", {"video u"}}, {"GIF", "保存图片", {}}};
  for (const auto& [type, title, saved] : cases) {
    ProfilePhone phone;
    const auto album = phone.host().facilities.offer(std::make_shared<SavedMedia>());
    phone.open("Profile/SharePanel.lua?gotoType=1", {{"share_param", Map{{"type", type}, {"url", "u"}}}});
    phone.wait(0.5);
    phone.tap(title);
    EXPECT_EQ(album->calls, saved);
    // The panel closes exactly when something was saved: for IMAGE and VIDEO no page is left, for
    // GIF it stays open.
    EXPECT_EQ(phone.pages().empty(), !saved.empty()) << type;
  }
}

}  // namespace
}  // namespace vexa::test
