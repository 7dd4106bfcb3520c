/*
 * Records, plays and uploads voice clips for a page. A recording runs from startRecord() to
 * finish(), which either endRecord() or the time limit calls; the sound is then stored as a WAV
 * file and its path handed to the page. Each object keeps one recorded clip at a time and deletes
 * it when the next is finished or the object goes. Paths that come back from the page are checked
 * with isClip() before use.
 */
#include "desktop/facilities/DeskAudio.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>
#include <numbers>

#include "desktop/app/App.h"
#include "desktop/facilities/Microphone.h"
#include "desktop/services/Disk.h"

namespace vexa::desktop {
namespace {

// Tells the recorder's files from the pickers' in the media folder.
constexpr std::string_view kClipExtension = ".voice.wav";

constexpr double kTonePitch = 330;
constexpr double kToneLevel = 5000;
constexpr double kToneSwellsPerSecond = 2;

// A 330 Hz sine under a slower swell. The swell is the absolute value of a 1 Hz sine, so it peaks
// twice a second, first at 0.25 s, and starts from silence.
Sound tone(double seconds) {
  Sound sound;
  sound.samples.resize(static_cast<size_t>(seconds * sound.sampleRate));
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const double angle = std::numbers::pi * i / sound.sampleRate;
    const double swell = std::abs(std::sin(angle * kToneSwellsPerSecond));
    sound.samples[i] = static_cast<int16_t>(kToneLevel * swell * std::sin(2 * angle * kTonePitch));
  }
  return sound;
}

// The header takes 44 bytes, and the RIFF length counts all but the first 8, hence 36 plus the
// samples. For 1000 samples, the data length is 2000, the RIFF length 2036 and the file 2044
// bytes. Tags go out raw, because streaming them would add a length of their own.
std::string waveFile(const Sound& sound) {
  constexpr quint32 kFormatLength = 16, kRestOfHeader = 36;
  constexpr quint16 kPcm = 1, kChannels = 1, kSampleBytes = 2, kSampleBits = 16;
  const quint32 rate = sound.sampleRate, length = sound.samples.size() * kSampleBytes;

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const auto tag = [&](std::string_view name) -> QDataStream& {
    out.writeRawData(name.data(), name.size());
    return out;
  };
  tag("RIFF") << kRestOfHeader + length;
  tag("WAVEfmt ") << kFormatLength << kPcm << kChannels << rate << rate * kSampleBytes << kSampleBytes
                  << kSampleBits;
  tag("data") << length;
  for (const qint16 sample : sound.samples) out << sample;
  return bytes.toStdString();
}

std::string storeClip(App& app, const Sound& sound) {
  const auto path = app.files().newMediaPath(kClipExtension);
  return writeFile(path, waveFile(sound)) ? path : "";
}

class DeskAudioObject : public AudioObject, public Bindable {
 public:
  DeskAudioObject(App& app, Ref<Scope> page) : app_(app), page_(std::move(page)) {}
  ~DeskAudioObject() override { remove(lastClip_); }

  void startRecord(double limitSeconds, Recorded onSuccess, Failed onFailure) override {
    // Otherwise the old timer would cut the new recording short.
    if (recording_) recording_->limit.cancel();
    const auto microphone = app_.phone().facilities.find<Microphone>();
    // At the limit, the duration reported is the limit itself, not a measured time. A null take
    // means there is no microphone, and finish() makes a tone.
    recording_ = Recording{.take = microphone ? microphone->listen() : nullptr,
                           .began = page_->clock().now(),
                           .limit = page_->delay(limitSeconds, bound([=, this] { finish(limitSeconds); })),
                           .onSuccess = std::move(onSuccess),
                           .onFailure = std::move(onFailure)};
  }

  void endRecord() override {
    // Rounded to whole milliseconds: 2.34567 s becomes 2.346. Without a recording, as after the
    // limit has ended it, nothing happens.
    if (recording_) finish(std::round((page_->clock().now() - recording_->began) * 1000) / 1000);
  }

  void play(const std::string& path, Played done) override {
    // The old player goes first, even if the new path turns out to be no clip.
    releasePlayer();
    // An empty error means that the clip played to its end.
    const auto end = page_->guard([done](const std::string& error) { done(true, error); });
    if (!isClip(path)) return later([end] { end("录音已失效，请重新录制"); });
    player_ = app_.graphics().openMedia(path, [end](MediaPlayer::Event event) {
      if (event == MediaPlayer::Event::Ended) end("");
      if (event == MediaPlayer::Event::Failed) end("播放失败");
    });
    player_->play();
  }

  void stopPlay() override {
    if (player_) player_->stop();
  }

  void releasePlayer() override { player_ = nullptr; }

  void upload(const std::string& path, Uploaded done) override {
    if (!isClip(path)) return later([done] { done(false, {}); });
    HttpClient(app_.phone().services.http, page_, app_.phone().settings.apiBaseUrl)
        .upload("/vexa/upload/audio", {}, {{"file", path}},
                [done](const HttpOutcome& outcome) { done(outcome.success, outcome.answer["data"]); });
  }

  void removeClip(const std::string& key) override { remove(key); }

 private:
  struct Recording {
    Ref<Microphone::Take> take;
    double began = 0;
    Timer limit;
    Recorded onSuccess;
    Failed onFailure;
  };

  // Needs a recording in progress. It is taken out of recording_ at once, so the member is already
  // free when the page hears of the result.
  void finish(double seconds) {
    const auto recording = *std::exchange(recording_, std::nullopt);
    recording.limit.cancel();
    // The previous clip goes even if storing the new one then fails; lastClip_ is empty in that
    // case.
    remove(lastClip_);
    lastClip_ = storeClip(app_, recording.take ? recording.take->finish() : tone(seconds));
    if (lastClip_.empty()) return later([failed = recording.onFailure] { failed("录音保存失败"); });
    const Map result{{"duration", seconds}, {"path", lastClip_}, {"text", ""}};
    later([recorded = recording.onSuccess, result] { recorded(result); });
  }

  // Keeps play, upload and removal to the recorder's own files in the media folder. An empty path
  // fails the test, so remove() may be given one.
  bool isClip(const std::string& path) const {
    return path.ends_with(kClipExtension) && app_.files().isMedia(path);
  }

  void remove(const std::string& path) {
    if (isClip(path)) app_.files().remove(path);
  }

  // Answers the page from a timer of its scope, not from within the call it is making.
  void later(Action action) { page_->delay(0, std::move(action)); }

  App& app_;
  Ref<Scope> page_;
  std::optional<Recording> recording_;
  std::string lastClip_;
  Ref<MediaPlayer> player_;
};

}  // namespace

Ref<AudioObject> DeskAudio::makeObject(Scope& page) {
  // The object shares ownership of the page's scope, so page_ stays valid as long as the object
  // does.
  return std::make_shared<DeskAudioObject>(app_, std::static_pointer_cast<Scope>(page.shared_from_this()));
}

std::string storeToneClip(App& app, double seconds) {
  return storeClip(app, tone(seconds));
}

}  // namespace vexa::desktop
