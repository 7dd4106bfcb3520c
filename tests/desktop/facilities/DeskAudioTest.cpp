/*
 * Records, plays, uploads and removes voice clips through an audio object made for the phone's
 * scope. A recording runs on the app's clock: record() starts it, waits, ends it and lets the work
 * finish before it returns the details that the callback received. The tests then look at the clip
 * file itself.
 */
#include "../support/DesktopTest.h"
#include "desktop/facilities/DeskAudio.h"
#include "desktop/facilities/Microphone.h"
#include "desktop/services/Disk.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;

constexpr size_t kWaveHeader = 44;

class VoiceClips : public DesktopTest {
 protected:
  Map record(double seconds) {
    Map result;
    audio->startRecord(
        15, [&](const Map& given) { result = given; }, [](const auto& error) { FAIL() << error; });
    app.wait(seconds);
    audio->endRecord();
    app.finishWork();
    return result;
  }

  // Gives "" when playing ended well, the error when it was refused, and "still playing" when no
  // callback came within the two seconds.
  std::string errorOfPlaying(const std::string& path) {
    std::string outcome = "still playing";
    audio->play(path, [&](bool, const std::string& error) { outcome = error; });
    app.wait(2);
    return outcome;
  }

  test::HeadlessApp app{{.dataFolder = folder}};
  Ref<AudioObject> audio = app.phone().facilities.find<Audio>()->makeObject(*app.phone().scope);
};

TEST_F(VoiceClips, LastAsLongAsThePressUpToTheLimitAndLeaveNoFilesBehind) {
  const Map first = record(1.5);
  EXPECT_EQ(first["duration"], 1.5);
  // 1.5 seconds of 16000 samples with 2 bytes each are 48000 bytes, 48044 with the header.
  EXPECT_EQ(fs::file_size(first["path"].text()), kWaveHeader + 1.5 * 16000 * 2);
  EXPECT_EQ(errorOfPlaying(first["path"].text()), "");

  EXPECT_EQ(record(20)["duration"], 15);
  // Letting go of the audio object must remove its clips, including the two recorded here.
  audio = nullptr;
  EXPECT_TRUE(fs::is_empty(folder / "files/media"));
}

TEST_F(VoiceClips, ComeFromTheMicrophoneWhereThereIsOne) {
  struct TwoSamples : Microphone::Take {
    // Samples are stored low byte first, so 0x6261 and 0x6463 become "ab" and "cd".
    Sound finish() override { return {.samples = {0x6261, 0x6463}}; }
  };
  struct Device : Microphone {
    Ref<Take> listen() override { return std::make_shared<TwoSamples>(); }
  };
  app.phone().facilities.offer(std::make_shared<Device>());
  EXPECT_EQ(readFile(record(1)["path"].text())->substr(kWaveHeader), "abcd");
}

TEST_F(VoiceClips, AreTheOnlyFilesThatArePlayedUploadedOrRemoved) {
  const auto clip = record(1)["path"].text();
  // Each path fails in one way: the wrong ending, the wrong folder, or a way out of the media
  // folder. The copies hold a real clip, so it is the path that gets them refused.
  for (const auto* name : {"files/media/photo.jpg", "files/a.voice.wav", "files/media/../../b.voice.wav"}) {
    const std::string path = folder / name;
    fs::copy_file(clip, path);
    EXPECT_EQ(errorOfPlaying(path), "录音已失效，请重新录制") << name;

    std::optional<bool> uploaded;
    audio->upload(path, [&](bool success, const Value&) { uploaded = success; });
    app.phone().settle();
    EXPECT_EQ(uploaded, false) << "refused at once: " << name;

    audio->removeClip(path);
    EXPECT_TRUE(fs::exists(path)) << name;
  }
  audio->removeClip(clip);
  EXPECT_FALSE(fs::exists(clip));
}

}  // namespace
}  // namespace vexa::desktop
