/*
 * Checks the last two steps of a talking avatar: confirming a clip, and waiting for the video made
 * from it. The confirmation tests play the part of the audio facility and the server, failing each
 * stage in turn. The result page asks for the status again and again, so its tests let time pass,
 * answer some of the open requests and see whether polling goes on. Several of them cover the page
 * with a blank one, since what may play on return depends on whether the result has come.
 */
#include "TalkingPhone.h"
#include "host/ui/VideoView.h"

namespace vexa::test {
namespace {

constexpr auto kStatus = "avatar/videoStatus";
constexpr auto kPlayIcon = "play-circle-rounded.png";

class TalkingConfirmation : public ::testing::Test {
 protected:
  // No duration is given, which is why the play control is found as 0'' below.
  void open() { phone.open("Profile/AvatarConfirmPage.lua", {{"audioPath", "clip"}, {"imageGuid", "a"}}); }

  TalkingPhone phone;
};

TEST_F(TalkingConfirmation, PlaysTheClipAndLetsGoOfThePlayer) {
  open();
  phone.tap("0''");
  EXPECT_FALSE(phone.seesImage("Group1000002998.png"));
  phone.audio->played(true, "播放失败");
  EXPECT_THAT(phone.toasts(), ElementsAre("播放失败"));
  phone.back();
  // The exact list fixes the order on leaving: the player is released once, after the stop and the
  // removal.
  EXPECT_THAT(phone.audio->calls, ElementsAre("play clip", "stop", "remove a", "release"));
}

// Walks through three failures: the upload fails, the server refuses, and the server accepts but
// sends an empty guid. Each further tap works only if the failure before it left the button
// usable. Just the refusal, which has a message, makes a toast.
TEST_F(TalkingConfirmation, StaysReadyAfterEveryFailure) {
  open();
  phone.tap("去合成");
  phone.audio->uploaded(false, {});
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  phone.tap("去合成");
  phone.audio->uploaded(true, Map{{"filename", "voice"}});
  phone.api.fail("avatar/createVideo", "次数已用完");
  phone.tap("去合成");
  phone.audio->uploaded(true, Map{{"filename", "voice"}});
  phone.api.succeed("avatar/createVideo", Map{{"videoGuid", ""}});

  EXPECT_THAT(phone.toasts(), ElementsAre("次数已用完"));
  EXPECT_THAT(phone.events(), IsEmpty());
  EXPECT_EQ(phone.pages().back(), "Profile/AvatarConfirmPage.lua");
}

TEST_F(TalkingConfirmation, DoesNothingWithoutTheAudioFacility) {
  // The facility has to be gone before the page opens. The play icon then stays as it was, and
  // leaving must not try to stop or release anything.
  phone.host().facilities.withdraw(Audio::kName);
  open();
  phone.tap("0''");
  phone.tap("去合成");
  EXPECT_TRUE(phone.seesImage("Group1000002998.png"));
  phone.back();
  EXPECT_THAT(phone.audio->calls, IsEmpty());
}

class TalkingResult : public ::testing::Test {
 protected:
  void SetUp() override {
    phone.open("Profile/AvatarResultPage.lua", {{"videoGuid", "v"}});
    // Long enough for the first status request to go out, so that each test has one to answer.
    phone.wait(2.1);
    // The same view later carries the result, as its source turns to made.mp4. It is fetched here
    // because its name on screen changes by then.
    video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("create_head_female_step_1.mp4"));
  }

  void finish() {
    phone.api.succeed(kStatus,
                      Map{{"videoGuid", "made"}, {"videoUrl", "made.mp4"}, {"videoCover", "cover.jpg"}});
  }

  TalkingPhone phone;
  Ref<VideoView> video;
};

TEST_F(TalkingResult, PollsQuietlyWithoutWaitingUntilThePageCloses) {
  phone.api.fail(kStatus, "正在合成中", 10001);
  phone.wait(4);
  // Requests go out about every two seconds whether or not the last was answered. By 6.1 seconds
  // three were sent; one has been answered with 10001, which means carry on, so two are open.
  EXPECT_EQ(phone.api.waiting(kStatus), 2);
  phone.api.disconnect(kStatus);
  phone.tap("180,250");
  EXPECT_TRUE(video->isPlaying());
  EXPECT_TRUE(phone.sees("正在合成中..."));
  EXPECT_THAT(phone.toasts(), IsEmpty());

  phone.back();
  phone.wait(10);
  // Still the three from before: closing the page ended the polling.
  EXPECT_THAT(phone.api.sent(kStatus), SizeIs(3));
}

TEST_F(TalkingResult, OffersToStartAgainWhenTheSynthesisFails) {
  phone.api.fail(kStatus, "", 10002);
  phone.wait(10);
  // Code 10002 is final, so ten more seconds bring no second request.
  EXPECT_THAT(phone.api.sent(kStatus), SizeIs(1));
  phone.tap("重新制作");
  EXPECT_THAT(phone.pages(), ElementsAre(_, "Profile/AvatarRecordPage.lua"));
}

TEST_F(TalkingResult, KeepsItsVideoWhateverLaterPollsSayAndSavesItAtEachTap) {
  // Puts a second request on its way beside the first. One is answered with the video and the
  // other with a failure, which comes too late to take the video away.
  phone.wait(2);
  finish();
  phone.api.fail(kStatus, "", 10003);
  phone.wait(10);
  EXPECT_EQ(phone.api.waiting(kStatus), 0);
  EXPECT_FALSE(phone.sees("合成失败"));
  EXPECT_TRUE(phone.seesImage("cover.jpg"));

  phone.tap("保存为新头像");
  phone.api.fail("avatar/change", "出错了");
  phone.tap("保存为新头像");
  phone.api.succeed("avatar/change");
  EXPECT_EQ(phone.api.last("avatar/change")["guid"], "made");
  EXPECT_EQ(phone.api.last("avatar/change")["type"], "VIDEO");
  // The page uses its own words for a failed save, not the server's message. Both taps are counted
  // in the analytics, but the update event goes out for the successful one alone.
  EXPECT_THAT(phone.toasts(), ElementsAre("保存失败", "保存成功"));
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("AvatarConfirmPage_updateAvatar", Map{{"avatarUrl", "cover.jpg"}})));
  EXPECT_THAT(phone.analytics.uploaded("profile_avatar_click_avasave"), SizeIs(2));
}

TEST_F(TalkingResult, AResultThatArrivesUnderAnotherPageWaitsForATap) {
  phone.openBlank();
  finish();
  EXPECT_FALSE(video->isPlaying());
  phone.back();
  phone.touch(kPlayIcon);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_EQ(video->source(), "made.mp4");
}

TEST_F(TalkingResult, TheMakingClipDoesNotPlayOnBehindAFailure) {
  phone.openBlank();
  phone.api.fail(kStatus, "", 10003);
  phone.back();
  EXPECT_TRUE(phone.sees("合成失败"));
  // The return would have resumed the clip had the video still been in the making; the failure
  // that came meanwhile must prevent it.
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(TalkingResult, ResumesTheMakingClipByItselfButTheResultOnlyAtATap) {
  const auto leaveAndReturn = [&] {
    phone.openBlank();
    phone.back();
  };
  leaveAndReturn();
  EXPECT_TRUE(video->isPlaying());
  EXPECT_FALSE(phone.seesImage(kPlayIcon));

  finish();
  leaveAndReturn();
  phone.wait(2);
  EXPECT_FALSE(video->isPlaying());
  phone.touch(kPlayIcon);
  // The cover stays for a moment after the touch and must have gone by now. Pausing brings it
  // back.
  phone.wait(0.55);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_FALSE(phone.seesImage("cover.jpg"));
  phone.tap("180,250");
  EXPECT_FALSE(video->isPlaying());
  EXPECT_TRUE(phone.seesImage("cover.jpg"));
}

}  // namespace
}  // namespace vexa::test
