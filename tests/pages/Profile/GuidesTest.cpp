/*
 * Checks which hint a user's own profile shows, and when, as days go by. Time is moved forward,
 * the page is left and entered again, and whatever guide then appears is read off as a text. Which
 * guide is due depends on the preferences saved so far, the day since the last one and the number
 * of video turns left. Some tests save such a preference themselves to start later in the
 * sequence.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using Guides = ProfileTest;

constexpr auto kAlert = "全新ai形象来袭";
constexpr auto kUnlockBubble = "分享解锁新头像";
constexpr auto kSpeakHint = "ic_speak_tips.png";
constexpr auto kTimesBubble = "分享获得新次数";

// The guide that comes when the page appears again after this many seconds.
std::string guideAfter(ProfilePhone& phone, double seconds) {
  phone.clock.advance(seconds);
  phone.leaveAndReturn();
  phone.wait(1);
  // Everything on screen is joined together, so two guides at once give a text that equals none of
  // the expected ones, and an empty text means that no guide came.
  std::string shown = phone.seesImage(kSpeakHint) ? kSpeakHint : "";
  for (const auto* text : {kAlert, kUnlockBubble, kTimesBubble}) shown += phone.sees(text) ? text : "";

  phone.wait(3);
  // Nobody dismisses a guide here; it has to go by itself within these three seconds.
  EXPECT_FALSE(phone.seesImage(kSpeakHint) || phone.seesImage("guide_arrow_top.png"));
  return shown;
}

TEST_F(Guides, ComeOneAtATimeOverSeveralDays) {
  phone.openMeTab({}, {{"newAIPaintingPopup", 1}, {"videoLeftTimes", 1}});
  phone.forget();
  phone.tap("好的");
  EXPECT_THAT(phone.opened().parameters["url"].text(), HasSubstr("/avatar/"));

  EXPECT_EQ(guideAfter(phone, 0), kUnlockBubble);
  // A day is 86400 seconds. At 86000 the next guide is not due yet; the 401 after that carry the
  // time past the limit.
  EXPECT_EQ(guideAfter(phone, 86000), "");
  EXPECT_EQ(guideAfter(phone, 401), kSpeakHint);
  EXPECT_EQ(guideAfter(phone, 86401), "");

  phone.api.always(kInfo, profileInfo({}, {{"newAIPaintingPopup", 1}, {"videoLeftTimes", 0}}));
  // The 301 seconds make the profile older than five minutes, so the return fetches the answer
  // with no turns left, which this bubble needs.
  EXPECT_EQ(guideAfter(phone, 301), kTimesBubble);
  EXPECT_EQ(guideAfter(phone, 86401), "");
}

TEST_F(Guides, NoneComesBeforeTheAlertHasBeenAnswered) {
  phone.openMeTab({}, {{"videoLeftTimes", 0}});
  EXPECT_EQ(guideAfter(phone, 86401), "");
  // Another user's profile does not show the alert even when the server asks for it.
  phone.openOther({}, {{"newAIPaintingPopup", true}});
  EXPECT_EQ(guideAfter(phone, 0), "");
}

TEST_F(Guides, TwoOwnProfilesShowOneAlert) {
  phone.openMeTab({}, {{"newAIPaintingPopup", true}});
  phone.openMeTab({}, {{"newAIPaintingPopup", true}});
  phone.tap("好的");
  EXPECT_FALSE(phone.sees(kAlert));
}

TEST_F(Guides, TheBubbleStandsUnderTheShareButtonAndNeedsOne) {
  phone.preferences.save("KMyHomePageGuide_updateAiAvatar1", "1");
  phone.open("Profile/index.lua");
  phone.api.succeed(kInfo, profileInfo());
  // Opened without the source "main", the own profile has no share button for the bubble to stand
  // under.
  EXPECT_EQ(guideAfter(phone, 0), "");

  phone.openMeTab();
  phone.wait(0.5);
  const Rect button = phone.frameOf("vexa_p_share.png");
  EXPECT_NEAR(phone.frameOf(kUnlockBubble).center().x, button.center().x, 0.01);
  EXPECT_NEAR(phone.frameOf("guide_arrow_top.png").y, button.bottom() + 10, 0.01);
}

TEST_F(Guides, TheSpeakHintNeedsNoWeChatAndShowsOnThePageOnDisplay) {
  phone.host().facilities.withdraw(WeChatSharing::kName);
  phone.openMeTab({{"avatars", Array{avatar("a"), avatar("b"), avatar("c")}}});
  phone.nextAvatar();
  phone.preferences.save("KMyHomePageGuide_shareAvatar1", "1");
  EXPECT_EQ(guideAfter(phone, 0), kSpeakHint);
}

TEST(OldHostGuides, EndBeforeTheSpeakHint) {
  Device old;
  old.offers.videoMute = false;
  ProfilePhone phone(old);
  phone.preferences.save("KMyHomePageGuide_shareAvatar1", "1");
  phone.openMeTab({}, {{"videoLeftTimes", 0}});
  EXPECT_EQ(guideAfter(phone, 86401), "");
  // The speak hint is not marked as shown on a host that cannot show it.
  EXPECT_FALSE(phone.preferences.contains("KEY_SPEAK_TIPS1"));
}

}  // namespace
}  // namespace vexa::test
