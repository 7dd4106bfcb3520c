/*
 * Follows the making of a talking avatar from its introduction through recording to the result
 * page. The page's requests and the recorder's reports are answered by hand, so a test decides
 * when a quota arrives, how long a clip was or when the microphone fails. Most recording tests
 * first open the page with a quota and a list of avatars, then press or hold the record icon and
 * read the calls that reached the audio facility. The last test walks the whole chain on both
 * platforms, where each step needs the answer to the one before.
 */
#include "TalkingPhone.h"
#include "host/ui/VideoView.h"

namespace vexa::test {
namespace {

// Two entries are marked as selected, and the later one counts: the page starts with b_L. Status 1
// and 2 stand for avatars that cannot be picked.
constexpr auto kAvatars = R"([
  {"avatarGuid": "a", "avatarUrl": "a_S", "avatarLargeUrl": "a_L", "status": 0, "selected": true},
  {"avatarGuid": "b", "avatarUrl": "b_S", "avatarLargeUrl": "b_L", "status": 0, "selected": true},
  {"avatarGuid": "c", "avatarUrl": "c_S", "avatarLargeUrl": "c_L", "status": 1},
  {"avatarGuid": "d", "avatarUrl": "d_S", "avatarLargeUrl": "d_L", "status": 2}])";

TEST(TalkingIntroduction, OffersAReplayAndResumesOnlyASampleThatItPaused) {
  TalkingPhone phone;
  phone.open("Profile/VideoAvatarTechPage.lua");
  const auto video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("avatar_sample.mp4"));
  phone.touch("立即尝试");
  phone.wait(2);
  EXPECT_FALSE(video->isPlaying());
  phone.back();
  // The button took the page away from a running sample, so coming back sets it going again.
  EXPECT_TRUE(video->isPlaying());

  phone.tap("playing.png");
  EXPECT_TRUE(phone.seesImage("mute.png"));
  phone.wait(1);
  phone.tap("立即尝试");
  phone.back();
  // This time the return leaves the sample stopped, in contrast to the one above. The play icon
  // starts it and then goes away.
  EXPECT_FALSE(video->isPlaying());
  phone.tap("/play.png");
  EXPECT_TRUE(video->isPlaying());
  EXPECT_FALSE(phone.seesImage("/play.png"));
}

class RecordingPage : public ::testing::Test {
 protected:
  // Leaves the page ready to record: the quota has been answered, and the gotos so far are read
  // off so that a later check starts from the recording. A test about a missing answer has to open
  // the page itself.
  void open(int leftTimes, std::string_view avatars = kAvatars) {
    phone.open("Profile/AvatarRecordPage.lua");
    phone.api.succeed("avatar/videoPage", Map{{"leftTimes", leftTimes}, {"lists", json(avatars)}});
    phone.gotos();
  }

  // Press and release are apart so that time can pass or a failure can arrive while the finger is
  // down.
  void press() { phone.host().touch.down(phone.frameOf("ic_record.png").center()); }
  void release() { phone.host().touch.up(phone.frameOf("ic_record.png").center()); }

  TalkingPhone phone;
};

TEST_F(RecordingPage, RecordsNothingWithoutAQuota) {
  phone.open("Profile/AvatarRecordPage.lua");
  phone.api.fail("avatar/videoPage", "稍后再试");
  EXPECT_TRUE(phone.sees("今日次数"));
  EXPECT_FALSE(phone.seesImage("ic_change.png"));
  phone.hold("ic_record.png");
  open(0);
  phone.hold("ic_record.png");
  // A quota that could not be fetched counts like one of zero: the first toast is the server's
  // message, and each of the two holds then adds the same refusal.
  EXPECT_THAT(phone.toasts(),
              ElementsAre("稍后再试", "今日次数已用完，明天再来吧", "今日次数已用完，明天再来吧"));
  EXPECT_THAT(phone.audio->calls, Not(Contains(StartsWith("record"))));
}

TEST_F(RecordingPage, CountsDownToZeroAndAnewAtEachPress) {
  open(2);
  press();
  EXPECT_TRUE(phone.sees("松开结束"));
  // The waits add up to 0.5, 1.5, 6.5 and 18.5 seconds. Whole seconds are taken off 15, so 6.5
  // shows 0:09, and the last one shows that the count stops at zero instead of going below it.
  for (const auto& [seconds, text] : {std::pair(0.5, "0:15"), {1, "0:14"}, {5, "0:09"}, {12, "0:00"}}) {
    phone.wait(seconds);
    EXPECT_TRUE(phone.sees(text)) << text;
  }
  release();
  phone.wait(2);
  EXPECT_TRUE(phone.sees("今日剩余：2"));
  // There is a single end although the countdown had run out before the finger was lifted.
  EXPECT_THAT(phone.audio->calls, ElementsAre("record 15", "end"));
  press();
  phone.wait(1.5);
  EXPECT_TRUE(phone.sees("0:14"));
}

TEST_F(RecordingPage, TakesClipsOfMoreThanThreeSeconds) {
  const struct {
    Value duration;
    std::vector<std::string> toasts;
    std::string shown;
  } cases[] = {{3.0, {"至少录制3秒"}, "长按录音"},
               {"3.14", {}, "3.1''"},
               {15, {"最多15秒"}, "15''"},
               {15.4, {"最多15秒"}, "15''"}};
  for (const auto& [duration, toasts, shown] : cases) {
    open(1);
    phone.hold("ic_record.png");
    phone.finishRecording(duration);
    // Each case expects just its own toast, so nothing may carry over from the case before.
    EXPECT_EQ(phone.toasts(), toasts) << duration;
    EXPECT_THAT(phone.texts(), Contains(shown)) << duration;
  }
}

TEST_F(RecordingPage, DoesNotEndARecordingThatHasFailed) {
  open(1);
  press();
  phone.audio->failed("没有麦克风权限");
  EXPECT_TRUE(phone.sees("长按录音"));
  // The recording is already over, so lifting the finger must not send an end for it; the list of
  // calls below has none.
  release();
  EXPECT_THAT(phone.toasts(), ElementsAre("没有麦克风权限"));
  EXPECT_THAT(phone.audio->calls, ElementsAre("record 15"));
}

TEST_F(RecordingPage, HandsOnTheAvatarThatWasPickedAmongTheReadyOnes) {
  open(2);
  EXPECT_TRUE(phone.seesImage("b_L"));
  phone.tap("ic_change.png");
  // The first tap picks "a"; the other two hit avatars that are not ready and must neither change
  // that pick nor close the chooser.
  for (const auto* cell : {"a_S", "加工中", "每日解锁"}) phone.tap(cell);
  EXPECT_TRUE(phone.sees("选择头像"));
  phone.tap("100,200");
  EXPECT_TRUE(phone.seesImage("a_L"));

  phone.hold("ic_record.png");
  phone.finishRecording(5);
  const Map given = phone.gotos().back().parameters;
  EXPECT_EQ(given["imageGuid"], "a");
  EXPECT_EQ(given["imageUrl"], "a_L");
  EXPECT_EQ(given["teachUrl"], "");
  // Still the 2 that the server gave: recording a clip takes nothing off the count.
  EXPECT_TRUE(phone.sees("今日剩余2次机会"));
}

TEST_F(RecordingPage, HandsOnNoPictureWhenNoneIsSelected) {
  open(2, "[]");
  phone.hold("ic_record.png");
  phone.finishRecording(5);
  const Map given = phone.gotos().back().parameters;
  EXPECT_EQ(given["imageGuid"], "");
  // The guid is handed on as an empty text, but the picture's key is left out altogether.
  EXPECT_FALSE(given.contains("imageUrl"));
  EXPECT_TRUE(phone.seesImage("female.png"));
}

TEST(TalkingFlow, LeavesOnlyTheResultPageOnEitherPlatform) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    TalkingPhone phone(device);
    phone.open("Profile/VideoAvatarTechPage.lua");
    phone.tap("立即尝试");
    phone.api.succeed("avatar/videoPage", Map{{"leftTimes", 1}, {"lists", json(kAvatars)}});
    phone.hold("ic_record.png");
    phone.finishRecording(5);
    phone.tap("去合成");
    phone.audio->uploaded(true, Map{{"filename", "voice"}});
    phone.api.succeed("avatar/createVideo", Map{{"videoGuid", "v"}});
    // Gives the result page time to send its first status request, which is checked below.
    phone.wait(2.5);

    const auto sent = phone.api.last("avatar/createVideo");
    EXPECT_THAT((std::vector{sent["audioGuid"], sent["imageGuid"], sent["audioText"]}),
                ElementsAre("voice", "b", "你好"));
    EXPECT_EQ(phone.api.last("avatar/videoStatus")["videoGuid"], "v");
    // The introduction, the recording page and the confirmation have all gone, so going back from
    // the result does not lead through them again.
    EXPECT_THAT(phone.pages(), ElementsAre(_, "Profile/AvatarResultPage.lua"));
    const auto events = phone.events();
    // Android sends one event more than iOS on the way, but the avatar update comes last on both.
    EXPECT_THAT(events, SizeIs(device.isAndroid() ? 2 : 1));
    EXPECT_THAT(events.back(), IsEvent("AvatarConfirmPage_updateAvatar"));
  }
}

}  // namespace
}  // namespace vexa::test
