/*
 * Fills a profile with avatars on a simulated phone, pages and taps through them, and checks what
 * is shown, what plays and what is sent to the server. The tests on the fixture share its `phone`;
 * those that need another device or fresh data per case build their own. Nothing answers a like by
 * itself, so a test can look at the page while the request is still open and then let it fail.
 * Video tests keep hold of the view, because its state matters after it has left the display.
 */
#include "ProfilePhone.h"
#include "host/ui/VideoView.h"

namespace vexa::test {
namespace {

using AvatarPager = ProfileTest;

constexpr auto kLike = "/vexa/user/profile/avatar/like";
constexpr auto kPlay = "material-symbols_play-circle-rounded.png";

TEST_F(AvatarPager, ShowsEachStateAndOffersOnlyReadyAvatarsForSharing) {
  // Three swipes lead from "locked" to "drawn" to "talk" to "ready", so the entry with status 3
  // gets no page at all. If it got one, each check below would look at the wrong avatar.
  phone.openMeTab({{"avatars", Array{avatar("locked", 2).put("description", "后天解锁"), avatar("odd", 3),
                                     avatar("drawn", 1), talkingAvatar("talk"), avatar("ready")}}});
  EXPECT_TRUE(phone.sees("后天解锁"));
  EXPECT_FALSE(phone.seesImage("vexa_p_share.png"));

  phone.nextAvatar();
  EXPECT_TRUE(phone.sees("先去玩别的，很快画好"));
  EXPECT_FALSE(phone.seesImage("vexa_p_share.png"));

  phone.nextAvatar();
  EXPECT_TRUE(phone.seesImage("talk.jpg") && phone.seesImage(kPlay) && phone.seesImage("vexa_p_share.png"));
  // On the user's own profile a talking avatar waits behind its cover and play icon, so the clip
  // itself must not be on screen yet.
  EXPECT_FALSE(phone.seesImage("talk.mp4"));

  // The first page's view is used again here.
  phone.nextAvatar();
  EXPECT_TRUE(phone.seesImage("ready.jpg"));
  // The unlock text would be left from the first page and the play icon from the page before, so
  // either one means that a refill did not clear the old state.
  EXPECT_FALSE(phone.sees("解锁") || phone.seesImage(kPlay));
}

TEST(DrawingClip, GoesBySexAndBeginTime) {
  // `ahead` is the distance in seconds from the phone's clock to `beginTime`. The step changes
  // just after ten minutes: 600 still gives step 2, 602 gives step 3. A time in the past or none
  // at all also gives step 2, and an empty sex takes the female clips.
  const std::tuple<const char*, std::optional<int>, const char*> cases[] = {
      {"M", -5, "create_head_male_step_2"},
      {"F", 600, "create_head_female_step_2"},
      {"F", 602, "create_head_female_step_3"},
      {"", std::nullopt, "create_head_female_step_2"},
  };
  for (const auto& [sex, ahead, clip] : cases) {
    ProfilePhone phone;
    const Map item = avatar("drawn", 1);
    if (ahead) item.put("extra", Map{{"beginTime", numberText(phone.clock.epochSeconds() + *ahead)}});
    phone.openMeTab({{"sex", sex}, {"avatars", Array{item}}});
    EXPECT_TRUE(phone.seesImage(clip)) << clip;
  }
}

TEST_F(AvatarPager, ThePhotoBrowserGetsTheReadyAvatarsOnly) {
  phone.openMeTab({{"avatars", Array{avatar("locked", 2), talkingAvatar("talk"), avatar("ready")}}});
  phone.forget();
  for (int page = 0; page < 3; ++page) {
    phone.tap("60,200");
    phone.nextAvatar();
  }
  const Goto browser = phone.opened();
  EXPECT_EQ(browser.action, "goto_photo_browser");
  // The ready avatar is the third page but has index 1 here, since the locked one is left out and
  // the index counts within `pics`. The talking avatar is handed over as its cover picture, not as
  // a video.
  EXPECT_EQ(browser.parameters, json(R"({"pics":["talk.jpg","ready.jpg"],"index":1,"canSave":1})"));
}

TEST_F(AvatarPager, AnotherUsersVideoPlaysAtOnceAndStopsWhenThePageIsLeft) {
  phone.openOther({{"avatars", Array{talkingAvatar("talk")}}});
  EXPECT_TRUE(phone.seesImage("talk.mp4"));
  EXPECT_FALSE(phone.seesImage(kPlay));

  phone.openBlank();
  // The event arrives while the profile is covered. Neither it nor the return may start the video
  // again; that takes a tap.
  phone.post("RELATION_UNFOLLOW_SUCCESS");
  phone.back();
  EXPECT_FALSE(phone.seesImage("talk.mp4"));
  phone.tap(kPlay);
  EXPECT_TRUE(phone.seesImage("talk.mp4"));
  phone.wait(1);
  EXPECT_TRUE(phone.seesImage(kPlay));
}

TEST_F(AvatarPager, OnlyTheVideoOnDisplayIsHeard) {
  phone.openOther({{"avatars", Array{avatar("first"), talkingAvatar("talk")}}});
  phone.wait(2);
  phone.nextAvatar();
  const auto video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("talk.mp4"));
  EXPECT_TRUE(video->isPlaying());
  // Dragging to the right goes back to the first avatar. `video` was fetched before, so it can
  // still be asked once its page is off display.
  phone.drag({40, 150}, {320, 150});
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(AvatarPager, ALikeShowsAtOnceAndOutlastsARefill) {
  phone.openOther();
  phone.tap("avatar_unlike.png");
  EXPECT_EQ(phone.api.last(kLike)["remoteId"], "2");
  EXPECT_EQ(phone.api.last(kLike)["guid"], "first");
  EXPECT_EQ(phone.api.last(kLike)["like"], 1);
  // The animation is up before the server has answered. The failure that follows is silent.
  EXPECT_TRUE(phone.seesImage("avatar_unlike.svga"));
  phone.api.fail(kLike, "稍后再试");
  phone.wait(1);
  EXPECT_THAT(phone.toasts(), IsEmpty());

  phone.post("RELATION_FOLLOW_SUCCESS");
  // This icon can be tapped only if the like survived both its failed request and the event, and
  // the tap then has to send 0.
  phone.tap("avatar_like.png");
  EXPECT_EQ(phone.api.last(kLike)["like"], 0);
  EXPECT_TRUE(phone.seesImage("avatar_like.svga"));
  phone.wait(1);
  EXPECT_TRUE(phone.seesImage("avatar_unlike.png"));
}

TEST(OwnAvatar, AnOldHostShowsItsLikesInPlaceOfTheSpeakEntry) {
  Device old = Device::android();
  old.offers.videoMute = false;
  ProfilePhone phone(old);
  phone.openMeTab({{"avatars", Array{avatar("first").put("likeCnt", 1999)}}}, {{"videoLeftTimes", 1}});
  EXPECT_FALSE(phone.seesImage("ic_avatar_speak.png"));
  // Counts are cut to two decimals, not rounded: 1999 reads 1.99k, and the like adds one to make
  // 2000, which reads 2.00k.
  EXPECT_TRUE(phone.sees("1.99k"));
  phone.tap("avatar_unlike.png");
  EXPECT_TRUE(phone.sees("2.00k"));
}

TEST_F(AvatarPager, TheSpeakEntryIntroducesItselfOncePerAccount) {
  // Opens the own profile anew each time, so what decides between the two pages must outlive the
  // page. It also belongs to the account: signing in as "3" brings the introduction back.
  const auto tapSpeakEntry = [&] {
    phone.openMeTab();
    EXPECT_FALSE(phone.seesImage("avatar_unlike.png"));
    phone.forget();
    phone.tap("ic_speak_shadow.png");
    return phone.opened().parameters["url"].text();
  };
  EXPECT_THAT(tapSpeakEntry(), HasSubstr("/VideoAvatarTechPage.lua"));
  EXPECT_THAT(tapSpeakEntry(), HasSubstr("/AvatarRecordPage.lua"));
  phone.signIn("3");
  EXPECT_THAT(tapSpeakEntry(), HasSubstr("/VideoAvatarTechPage.lua"));
}

}  // namespace
}  // namespace vexa::test
