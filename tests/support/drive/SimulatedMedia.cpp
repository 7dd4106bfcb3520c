/*
 * Plays media without showing or sounding it: a player reports its start, its one frame and its
 * end as the app's clock reaches them. The opener returns a player at once, while `load` fetches
 * the file and has ffmpeg read its duration and first picture in the background. `loaded` then
 * hands over the clip and carries out a `play` that came too early. Clips that could be read are
 * remembered by address, for all players of the same opener.
 */
#include "support/drive/SimulatedMedia.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "desktop/graphics/Bitmap.h"

namespace vexa::test {
namespace {

using desktop::App;

constexpr double kShortestClip = 0.1;

struct Clip {
  // 0 for a clip that cannot be played.
  double duration = 0;
  Ref<const Picture> poster;
};

using KnownClips = std::map<std::string, Clip>;

Clip examine(const QByteArray& bytes) {
  QTemporaryFile file;
  // ffmpeg opens the file by its name, so the bytes must have left this process's buffer first. An
  // empty clip, with duration 0, stands for every failure here.
  if (bytes.isEmpty() || !file.open() || file.write(bytes) < 0 || !file.flush()) return {};
  QProcess ffmpeg;
  ffmpeg.start("ffmpeg",
               {"-nostdin", "-i", file.fileName(), "-frames:v", "1", "-c:v", "bmp", "-f", "image2pipe", "-"});
  ffmpeg.waitForFinished(-1);

  // "Duration: 00:01:02.50" gives (0 * 60 + 1) * 60 + 2.5 = 62.5 seconds. If ffmpeg didn't run,
  // there is no match.
  const auto time =
      QRegularExpression(R"(Duration: (\d+):(\d+):([\d.]+))").match(ffmpeg.readAllStandardError());
  if (!time.hasMatch()) return {};
  const double seconds =
      (time.captured(1).toDouble() * 60 + time.captured(2).toDouble()) * 60 + time.captured(3).toDouble();
  // The minimum keeps a still or very short clip from having duration 0, which would count as a
  // failure.
  return {std::max(seconds, kShortestClip), desktop::Bitmap::decode(ffmpeg.readAllStandardOutput(), {})};
}

class SimulatedPlayer : public MediaPlayer, public Bindable {
 public:
  SimulatedPlayer(Scope& scope, std::function<void(Event)> listener)
      : scope_(scope), listener_(std::move(listener)) {}

  void loaded(const Clip& clip) {
    clip_ = clip;
    // The flag is cleared first, because `play` returns at once when it is set. After a `pause` it
    // is already false, and nothing starts.
    if (std::exchange(playing_, false)) play();
  }

  void play() override {
    if (std::exchange(playing_, true) || !clip_) return;
    // Even without a delay, `begin` runs from a timer, so the listener isn't called from inside
    // `play`.
    next_ = scope_.delay(0, bound([this] { begin(); }));
  }
  void pause() override {
    if (startedAt_) position_ = scope_.clock().now() - *std::exchange(startedAt_, std::nullopt);
    playing_ = false;
    next_.cancel();
  }
  void stop() override {
    pause();
    position_ = 0;
  }
  void setMuted(bool) override {}
  Ref<const Picture> frame() const override { return frame_; }

 private:
  void begin() {
    if (clip_->duration == 0) return endWith(Event::Failed);
    // Set back by what was already played. Paused at 3 and resumed at time 10, it is 7; a pause at
    // 12 then gives position 5.
    startedAt_ = scope_.clock().now() - position_;
    frame_ = clip_->poster;
    next_ = scope_.delay(clip_->duration - position_, bound([this] { endWith(Event::Ended); }));
    listener_(Event::Started);
    // The listener may have let go of the player on `Started`, so `Frame` is sent only while it
    // has more than one owner.
    if (frame_ && weak_from_this().use_count() > 1) listener_(Event::Frame);
  }
  void endWith(Event event) {
    // Stopping first lets the listener call `play` again, from the beginning.
    stop();
    listener_(event);
  }

  Scope& scope_;
  std::function<void(Event)> listener_;
  std::optional<Clip> clip_;
  Ref<const Picture> frame_;
  bool playing_ = false;
  double position_ = 0;
  std::optional<double> startedAt_;
  Timer next_;
};

void load(App& app, const Ref<KnownClips>& known, const std::string& address,
          std::function<void(Clip)> done) {
  if (const auto found = known->find(address); found != known->end()) return done(found->second);
  app.sources().fetch(address, ".mp4", [=, &app](const QByteArray& bytes) {
    app.background().run([bytes] { return examine(bytes); },
                         [=](const Clip& clip) {
                           // A failed clip isn't kept, so the next player for that address tries
                           // again.
                           if (clip.duration > 0) known->emplace(address, clip);
                           done(clip);
                         });
  });
}

}  // namespace

App::MediaOpener simulatedMedia() {
  return [known = std::make_shared<KnownClips>()](App& app, const std::string& address, auto listener) {
    const auto player = std::make_shared<SimulatedPlayer>(*app.phone().scope, std::move(listener));
    // For a known clip, `loaded` runs before the player is returned. Nothing has called `play`
    // yet, so this only stores the clip.
    load(app, known, address, player->bound(std::bind_front(&SimulatedPlayer::loaded, player.get())));
    return player;
  };
}

}  // namespace vexa::test
