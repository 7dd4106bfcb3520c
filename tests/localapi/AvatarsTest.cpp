/*
 * Takes avatars through video making, daily limits, unlocking, reshooting and likes. A video
 * starts with an uploaded recording and is then polled: the first poll reports work in progress,
 * and the next one makes the clip and answers when it is done. Some tests hold the encoder during
 * that second poll to act while the clip is unfinished. The fixture's client is shared by the
 * helpers and can be given a new session in the middle of a test.
 */
#include <QProcess>
#include <atomic>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

#include "ServedWorld.h"

namespace vexa::localapi {
namespace {

using namespace testing;

constexpr auto kPixelAvatar = "portrait-1-s3";
constexpr auto kLockedAvatar = "portrait-1-s5";

// A WAV file of silence: one channel, 8,000 bytes a second.
std::string recording(uint32_t seconds) {
  // Writes the lowest byte first, as WAV files need: 32000, which is 0x7D00, becomes 00 7D 00 00.
  const auto word = [](uint32_t n) {
    return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
  };
  const uint32_t length = seconds * 8000;
  // The RIFF size leaves out its own 8 bytes, so it is the 44-byte header less 8, plus the
  // samples: 32,036 for four seconds. Two words pack a pair of 16-bit fields each: 0x10001 is PCM
  // with one channel, 0x80001 is one byte a frame with 8 bits a sample. Silence is 0x80, as 8-bit
  // samples are unsigned.
  return "RIFF" + word(36 + length) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
         word(0x80001) + "data" + word(length) + std::string(length, '\x80');
}

// What ffprobe says of a clip's streams and length.
QString probe(const std::string& clip) {
  QProcess process;
  process.start("ffprobe",
                {"-v", "error", "-show_entries", "stream=codec_name:format=duration", "-of", "csv=p=0", "-"});
  process.write(clip.data(), clip.size());
  // ffprobe reads the clip from its standard input and needs to see its end, or the unlimited wait
  // below may not return.
  process.closeWriteChannel();
  process.waitForFinished(-1);
  // Joins the lines into one, such as "h264 aac 4.0", which the caller splits at the spaces.
  return process.readAll().simplified();
}

class Avatars : public ServedWorld {
 protected:
  Value startVideo(const char* avatar, const std::string& sound = recording(4)) {
    const auto audio = me.upload("upload/audio", sound)["data"]["filename"];
    return me.post("user/profile/avatar/createVideo", {{"audioGuid", audio}, {"imageGuid", avatar}});
  }

  Value finishVideo(const Value& started) {
    const Map poll{{"videoGuid", started["data"]["videoGuid"]}};
    // The first poll is expected to say that the work goes on; the second returns the outcome,
    // good or bad.
    EXPECT_EQ(me.code("user/profile/avatar/videoStatus", poll), 10001);
    return me.post("user/profile/avatar/videoStatus", poll);
  }

  // Like `finishVideo`, with `meanwhile` run while the clip is being made, which waits for it.
  Value finishVideo(const Value& started, const std::function<void()>& meanwhile) {
    const Map poll{{"videoGuid", started["data"]["videoGuid"]}};
    EXPECT_EQ(me.code("user/profile/avatar/videoStatus", poll), 10001);
    // Both variables are declared before the thread that writes them, so they outlive it. The
    // answer is not read until the thread has been joined.
    Value answer;
    std::atomic<bool> answered = false;
    std::jthread making([&] {
      answer = me.post("user/profile/avatar/videoStatus", poll);
      answered = true;
    });
    {
      // The encoder is held for this block alone. It must be let go before the join, since the
      // poll cannot finish while the clip is held.
      const HeldEncoder encoder;
      if (!encoder.held()) {
        ADD_FAILURE() << "no clip was made";
      } else {
        meanwhile();
        EXPECT_FALSE(answered) << "the clip was made while it was held";
      }
    }
    making.join();
    return answer;
  }

  int64_t videosLeft() { return me.data("user/profile/avatar/videoPage")["leftTimes"].whole(); }
  // An avatar that the user has changed to moves to the front of this list.
  Value firstAvatar() { return me.profileInfo()["profile"]["avatars"].array()[0]; }

  Client me = known();
};

TEST_F(Avatars, ARecordingBecomesAPlayableVideoAvatar) {
  const auto video = finishVideo(startVideo("portrait-1"))["data"];
  const auto streams = probe(visitor().get(video["videoUrl"].text()).body).split(' ');
  // An assertion that ends the test, because the lines below index all three parts.
  ASSERT_EQ(streams.size(), 3);
  EXPECT_EQ(streams[0] + streams[1], "h264aac");
  EXPECT_NEAR(streams[2].toDouble(), 4, 1);
  // Another user who polls for the same clip gets the code of a failed one.
  EXPECT_EQ(user("10002").code("user/profile/avatar/videoStatus", {{"videoGuid", video["videoGuid"]}}),
            10002);

  me.data("user/profile/avatar/change", {{"guid", video["videoGuid"]}, {"type", "VIDEO"}});
  EXPECT_EQ(firstAvatar()["type"], "VIDEO");
  EXPECT_EQ(firstAvatar()["videoUrl"], video["videoUrl"]);
  // The day starts with three videos, and this one has been counted.
  EXPECT_EQ(videosLeft(), 2);
}

TEST_F(Avatars, OtherRequestsAreAnsweredWhileAClipIsMade) {
  const auto video = finishVideo(startVideo("portrait-1"), [&] {
    // These requests must return while the encoder is held; a server that made the clip on its
    // only serving thread would leave them waiting.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(me.code("user/profile/info"), 0);
  });
  EXPECT_EQ(video["ec"], 0) << video;
}

TEST_F(Avatars, APollWhileTheClipIsMadeIsToldToWait) {
  Value meanwhile;
  const auto started = startVideo("portrait-1");
  const auto video = finishVideo(started, [&] {
    meanwhile = me.post("user/profile/avatar/videoStatus", {{"videoGuid", started["data"]["videoGuid"]}});
  });
  EXPECT_EQ(meanwhile["ec"], 10001) << meanwhile;
  EXPECT_EQ(meanwhile["errmsg"], "正在合成中");
  EXPECT_EQ(video["ec"], 0) << video;
}

// What was read before the clip was made may not hold once it is.
TEST_F(Avatars, AClipMadeForAUserOrAnAvatarThatIsGoneIsNoSuccess) {
  const auto deleteAvatar = [&](const Value& guid) {
    // The server has the same database open, so this connection waits up to 10,000 milliseconds
    // for a lock.
    SQLite::Database world((folder / "server/world.sqlite").string(), SQLite::OPEN_READWRITE, 10'000);
    SQLite::Statement remove(world, "DELETE FROM avatars WHERE guid = ?");
    remove.bind(1, guid.text());
    // One deleted row shows that the avatar was already stored while its clip was being made.
    EXPECT_EQ(remove.exec(), 1);
  };
  const struct {
    std::string_view meanwhile;
    std::function<void(const Value& guid)> act;
    int64_t code;
  } cases[] = {
      {"signs out", [&](const Value&) { me.data("user/login/signOut"); }, 40001},
      {"asks for the account's deletion", [&](const Value&) { me.data("user/logout/triggerLogout"); }, 40001},
      {"loses the avatar", deleteAvatar, 10003},
  };
  uint32_t seconds = 6;
  for (const auto& [meanwhile, act, code] : cases) {
    // Each case starts with a new session, since signing out or asking for deletion ended the one
    // before.
    me = known();
    // Each its own recording, so that each has a clip to make.
    const auto started = startVideo("portrait-1", recording(seconds--));
    EXPECT_EQ(finishVideo(started, [&] { act(started["data"]["videoGuid"]); })["ec"], code) << meanwhile;
  }
}

TEST_F(Avatars, AFailedSynthesisCostsNothingAndLeavesNoAvatar) {
  const auto avatars = [&] { return column(me.profileInfo()["profile"]["avatars"], {"avatarGuid"}); };
  const auto before = avatars();
  // A playlist that points to a file is refused on upload. The text further down starts like a WAV
  // file, so it is let in and fails when the clip is made.
  EXPECT_EQ(me.upload("upload/audio", "#EXTM3U\nfile:///etc/passwd\n")["ec"], 40000);
  EXPECT_EQ(finishVideo(startVideo(kPixelAvatar))["ec"], 10003);
  EXPECT_EQ(finishVideo(startVideo("portrait-1", "RIFF....WAVE and then nothing that plays"))["ec"], 10002);
  // All three videos are left although two were started, so a failure gives back what the start
  // took.
  EXPECT_EQ(videosLeft(), 3);
  EXPECT_EQ(avatars(), before);
}

TEST_F(Avatars, TheDaysVideosRunOutAndAShareEarnsOneAndUnlocksAnAvatar) {
  // Starting alone uses up a video: three are begun and not polled, and the fourth is refused.
  for (int n = 0; n < 3; ++n) EXPECT_EQ(startVideo("portrait-1")["ec"], 0);
  EXPECT_EQ(startVideo("portrait-1")["ec"], 40029);
  EXPECT_EQ(me.code("user/profile/avatar/change", {{"guid", kLockedAvatar}}), 40003);

  me.data("share/success", {{"type", "IMAGE"}});
  EXPECT_EQ(me.profileInfo()["videoLeftTimes"], 1);
  me.data("user/profile/avatar/change", {{"guid", kLockedAvatar}});
  EXPECT_THAT(me.profileInfo()["profile"]["avatarBgUrl"].text(), HasSubstr(kLockedAvatar));
  // Sharing unlocks the user's own avatar but opens no one else's.
  EXPECT_EQ(me.code("user/profile/avatar/change", {{"guid", "portrait-2"}}), 40004) << "another user's";
}

TEST_F(Avatars, AReshootReplacesTheArtStylesAndIsNotOfferedAgainThatWeek) {
  EXPECT_EQ(me.profileInfo()["newAvatarDot"], 1);
  EXPECT_EQ(me.data("user/profile/avatars")["reShoot"], true);
  // Reading the list of avatars is what clears the dot, so the order of these three lines matters.
  EXPECT_EQ(me.profileInfo()["newAvatarDot"], 0);

  const auto shot = me.stylise("portrait-8", "vexa_update_avatar")["data"];
  me.data("user/profile/edit", {{"avatarGuid", shot["resultGuid"]}, {"avatarOriginGuid", shot["orgGuid"]}});
  const auto styles = me.data("user/profile/avatars");
  EXPECT_EQ(styles["reShoot"], false);
  // The second group of the list holds the art styles, and all five must come from the new
  // picture.
  EXPECT_THAT(column(styles["avatars"].array()[1]["styleDetail"], {"avatarGuid"}),
              AllOf(SizeIs(5), Each(StartsWith("portrait-8-"))));
  EXPECT_EQ(firstAvatar()["avatarLargeUrl"], shot["imgUrlWithBgColor"]);
}

TEST_F(Avatars, TheSexChangesOnlyWhenTheServerAsked) {
  const auto asked = user("10003");
  // This user was not asked, so the change is refused; for the other one, the change also ends the
  // request.
  EXPECT_EQ(me.code("user/profile/gender/change", {{"gender", "M"}}), 40003);
  EXPECT_EQ(asked.data("user/profile/avatars")["changeSexPopup"], true);
  asked.data("user/profile/gender/change", {{"gender", "F"}});
  EXPECT_EQ(asked.profileInfo()["profile"]["sex"], "F");
  EXPECT_EQ(asked.data("user/profile/avatars")["changeSexPopup"], false);
}

TEST_F(Avatars, LikingAnAvatarCanBeTakenBack) {
  // The second like must not count twice, so the count equals the value just sent: 1, 1, then 0.
  for (const int like : {1, 1, 0}) {
    me.data("user/profile/avatar/like", {{"remoteId", "10005"}, {"guid", "portrait-5"}, {"like", like}});
    const auto avatar = me.profileInfo("10005")["profile"]["avatars"].array()[0];
    EXPECT_EQ(avatar["likeCnt"], like);
    EXPECT_EQ(avatar["likeStatus"], like == 1);
  }
}

}  // namespace
}  // namespace vexa::localapi
