/*
 * Plays a clip through a MediaPlayer that is opened at the first `play`. The player's events
 * arrive in `hear`, which updates the state and passes them to the listener through `report`.
 * `playing_` holds what the caller wants, while `resting_` marks a looping clip whose player is
 * paused because it is off the screen.
 */
#include "host/ui/VideoView.h"

#include "host/ui/Screen.h"

namespace vexa {

Ref<VideoView> VideoView::source(std::string_view address) {
  if (address == address_) return self();
  address_ = address;
  player_ = nullptr;
  playing_ = false;
  invalidate();
  return self();
}

Ref<VideoView> VideoView::loops(bool value) {
  loops_ = value;
  return self();
}

Ref<VideoView> VideoView::contentMode(ContentMode value) {
  mode_ = value;
  invalidate();
  return self();
}

Ref<VideoView> VideoView::muted(bool value) {
  // Stays false where the host cannot mute. With no player yet, `play` passes the value on when it
  // opens one.
  muted_ = value && canMute();
  if (player_) player_->setMuted(muted_);
  return self();
}

Ref<VideoView> VideoView::onEvent(std::function<void(Event)> listener) {
  onEvent_ = std::move(listener);
  return self();
}

bool VideoView::canMute() const {
  return screen().device().offers.videoMute;
}

void VideoView::play() {
  if (playing_ || address_.empty() || !scope().alive()) return;
  // Registered once for each view, however often it plays.
  if (!std::exchange(endsWithScope_, true)) scope().atEnd(bound([this] { pause(); }));
  if (!player_) {
    player_ =
        screen().graphics().openMedia(address_, bound([this](MediaPlayer::Event event) { hear(event); }));
    player_->setMuted(muted_);
  }
  playing_ = true;
  resting_ = false;
  player_->play();
}

void VideoView::pause() {
  // `playing_` is set only after the player is there and cleared wherever it is let go, so no null
  // check is needed.
  if (std::exchange(playing_, false)) player_->pause();
}

void VideoView::stop() {
  playing_ = stalled_ = false;
  if (!player_) return;
  player_->stop();
  invalidate();
  if (screen().device().offers.videoReset) report(Event::Reset);
}

void VideoView::hear(MediaPlayer::Event event) {
  const bool moving = event == MediaPlayer::Event::Frame || event == MediaPlayer::Event::Started;
  // Any event ends the stall, but only a frame or a start is reported as Resumed: Stalled and then
  // Ended gives no Resumed.
  if (std::exchange(stalled_, event == MediaPlayer::Event::Stalled) && moving) report(Event::Resumed);
  switch (event) {
    case MediaPlayer::Event::Frame: return showFrame();
    case MediaPlayer::Event::Started: return report(Event::Started);
    case MediaPlayer::Event::Stalled: return report(Event::Stalled);
    case MediaPlayer::Event::Ended:
      // A loop starts over only if it was not paused meanwhile; otherwise this is a plain end.
      playing_ = playing_ && loops_;
      if (playing_) player_->play();
      return report(playing_ ? Event::Repeated : Event::Ended);
    case MediaPlayer::Event::Failed:
      playing_ = false;
      player_ = nullptr;
      return report(Event::Failed);
  }
}

void VideoView::showFrame() {
  invalidate();
  // `playing_` stays true, so `paintContent` starts the player again when the view is next
  // painted.
  if (playing_ && loops_ && !isOnScreen() && !std::exchange(resting_, true)) player_->pause();
}

void VideoView::report(Event event) {
  if (onEvent_) scope().run([listener = onEvent_, event] { listener(event); });
}

void VideoView::paintContent(Canvas& canvas) {
  if (std::exchange(resting_, false) && playing_) player_->play();
  if (player_) drawFitted(canvas, player_->frame(), mode_, contentRect(), look().corners);
}

}  // namespace vexa
