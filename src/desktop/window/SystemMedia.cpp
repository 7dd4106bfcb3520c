#include "desktop/window/SystemMedia.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <cerrno>

#include "desktop/graphics/Bitmap.h"

// Frames are painted on the CPU, so a hardware decoder would only add a copy back from its device. Qt's media
// backend has no setting for that, and tries every kind of device that ffmpeg knows at the first clip: each
// one that the machine lacks prints lines of its own. Refusing them all makes it decode in software from the
// start. The programs that link this export it (see CMakeLists.txt), so that it stands in for ffmpeg's own.
struct AVBufferRef;
struct AVDictionary;
extern "C" __attribute__((visibility("default"))) int av_hwdevice_ctx_create(AVBufferRef** device, int,
                                                                             const char*, AVDictionary*,
                                                                             int) {
  *device = nullptr;
  return -ENOSYS;
}

namespace vexa::desktop {
namespace {

class SystemPlayer : public MediaPlayer, public Bindable {
 public:
  SystemPlayer(Background& background, DesktopGraphics::MediaListener listener)
      : background_(background), listener_(std::move(listener)) {}

  void load(const QByteArray& bytes) {
    broken_ = bytes.isEmpty();
    clip_.setData(bytes);
    if (playing_) play();
  }

  void play() override {
    playing_ = true;
    if (broken_) return end(Event::Failed);
    if (clip_.data().isEmpty()) return;
    if (!engine_) startEngine();
    engine_->player.play();
    report(Event::Started);
  }
  void pause() override {
    playing_ = false;
    if (engine_) engine_->player.pause();
  }
  void stop() override {
    playing_ = false;
    rewound_ = frame_ != nullptr;
    if (engine_) engine_->player.stop();
  }
  void setMuted(bool muted) override {
    muted_ = muted;
    if (engine_) engine_->sound.setMuted(muted);
  }
  Ref<const Picture> frame() const override { return frame_; }

 private:
  // The player comes last, so that it stops before its outputs go.
  struct Engine {
    QAudioOutput sound;
    QVideoSink sink;
    QMediaPlayer player;
  };

  void startEngine() {
    chooseMediaBackend();
    engine_ = std::make_unique<Engine>();
    auto& [sound, sink, player] = *engine_;
    listen(&sink, &QVideoSink::videoFrameChanged, [this] { takeFrame(); });
    listen(&player, &QMediaPlayer::errorOccurred, [this] { end(Event::Failed); });
    listen(&player, &QMediaPlayer::mediaStatusChanged, [this] {
      if (engine_->player.mediaStatus() == QMediaPlayer::EndOfMedia) reachedEnd();
      if (hasNowhereToPlay()) end(Event::Failed);
    });
    player.setVideoSink(&sink);
    sound.setMuted(muted_);
    if (!sound.device().isNull()) player.setAudioOutput(&sound);
    clip_.open(QIODevice::ReadOnly);
    player.setSourceDevice(&clip_);
  }

  // Handlers run as deliveries of their own, where they may destroy the engine.
  template <typename Sender, typename Signal>
  void listen(Sender* sender, Signal signal, Action handler) {
    const Action guarded = bound([this, handler] {
      if (engine_) handler();
    });
    QObject::connect(sender, signal, sender,
                     [&background = background_, guarded] { background.post(guarded); });
  }

  // Qt would never reach the end of a clip that is only sound on a computer without a loudspeaker.
  bool hasNowhereToPlay() const {
    const auto& player = engine_->player;
    return !player.audioOutput() && !player.audioTracks().isEmpty() && player.videoTracks().isEmpty();
  }

  void takeFrame() {
    const auto image = engine_->sink.videoFrame().toImage();
    if (image.isNull()) return;
    frame_ = std::make_shared<Bitmap>(image);
    rewound_ &= !playing_;
    listener_(Event::Frame);
  }
  // Qt may stop a clip that has only just begun again, for the end of its previous play.
  void reachedEnd() {
    if (playing_ && rewound_) return engine_->player.play();
    end(Event::Ended);
  }
  // Qt may tell of one end several times.
  void end(Event event) {
    broken_ |= event == Event::Failed;
    if (!playing_) return;
    stop();
    report(event);
  }
  void report(Event event) {
    background_.post(bound([this, event] { listener_(event); }));
  }

  Background& background_;
  DesktopGraphics::MediaListener listener_;
  QBuffer clip_;
  std::unique_ptr<Engine> engine_;
  Ref<const Picture> frame_;
  bool broken_ = false;
  bool playing_ = false;
  // It has shown frames, but none since it was stopped.
  bool rewound_ = false;
  bool muted_ = false;
};

}  // namespace

void chooseMediaBackend() {
  // Qt's default backend gives no frames without plugins that are not installed; this one chatters.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  QLoggingCategory::setFilterRules("default.debug=false");
}

Ref<MediaPlayer> SystemMedia::open(App& app, const std::string& address,
                                   DesktopGraphics::MediaListener listener) {
  const auto player = std::make_shared<SystemPlayer>(app.background(), std::move(listener));
  waiting_.push_back(player->bound([&app, address, player = player.get()] {
    app.sources().fetch(address, ".mp4", player->bound(std::bind_front(&SystemPlayer::load, player)));
  }));
  if (begun_) begin();
  return player;
}

void SystemMedia::begin() {
  begun_ = true;
  for (const auto& fetch : std::exchange(waiting_, {})) fetch();
}

}  // namespace vexa::desktop
