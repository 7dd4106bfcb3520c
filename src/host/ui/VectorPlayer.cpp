/*
 * Loads a clip and moves it along with a timer. `run` starts the timer, each frame of it updates
 * `played_` and asks for a repaint, and `paintContent` draws the clip at that time.
 */
#include "host/ui/VectorPlayer.h"

#include <cmath>

#include "host/ui/Screen.h"

namespace vexa {

Ref<VectorPlayer> VectorPlayer::loops(int count) {
  loops_ = count;
  return self();
}

void VectorPlayer::start(std::string_view address, Action done) {
  stop();
  address_ = address;
  done_ = std::move(done);
  playing_ = true;
  screen().graphics().loadClip(address_, bound([this, generation = generation_](Ref<const VectorClip> clip) {
                                 // A clip that arrives after `stop` or another `start` is dropped.
                                 if (generation != generation_) return;
                                 if (!clip) {
                                   // The failure ends through the timer, so `stop` can still call
                                   // it off.
                                   timer_ = scope().delay(0, bound([this] { finish(); }));
                                   return;
                                 }
                                 clip_ = std::move(clip);
                                 if (playing_) run();
                               }));
}

void VectorPlayer::pause() {
  playing_ = false;
  // Without a clip the timer can only hold the end of a failed load, which a pause must not lose.
  if (clip_) timer_.cancel();
}

void VectorPlayer::resume() {
  if (address_.empty() || std::exchange(playing_, true)) return;
  if (clip_) run();
}

void VectorPlayer::stop() {
  ++generation_;
  timer_.cancel();
  address_.clear();
  done_ = nullptr;
  clip_ = nullptr;
  playing_ = false;
  played_ = 0;
  invalidate();
}

void VectorPlayer::run() {
  // Only the time left: 3 loops of 2 seconds, paused at 2.5, go on for 3.5. Endless play repeats a
  // one-second timing merely to get frames.
  const Timing timing = loops_ > 0 ? Timing{.duration = loops_ * clip_->duration() - played_}
                                   : Timing{.duration = 1, .count = Clock::kForever};
  // Set back by what has been played, so `played_` goes on from there after a pause.
  const auto frame = [this, began = scope().clock().now() - played_](double) {
    played_ = scope().clock().now() - began;
    invalidate();
  };
  timer_ = scope().animate(timing, bound(frame), bound([this] { finish(); }));
}

void VectorPlayer::finish() {
  // Moved out first, since `stop` clears it; `done` may then call `start` again.
  const Action done = std::move(done_);
  stop();
  scope().run(done);
}

void VectorPlayer::paintContent(Canvas& canvas) {
  if (!clip_) return;
  const double duration = clip_->duration();
  canvas.drawClip(clip_, duration > 0 ? std::fmod(played_, duration) : 0, contentRect());
}

}  // namespace vexa
