#pragma once

#include "host/ui/ImageView.h"

namespace vexa {

// Plays a clip by its address or packaged name, filling the view by aspect. It ends with its page.
class VideoView : public Setters<VideoView, View> {
 public:
  // `Resumed` ends a stall. `Reset` follows a `stop`, except on an old host.
  enum class Event { Started, Stalled, Resumed, Repeated, Ended, Reset, Failed };

  using Setters::Setters;

  // Another address stops what is playing.
  Ref<VideoView> source(std::string_view address);
  // A clip that loops rests while it is not on the screen.
  Ref<VideoView> loops(bool value);
  Ref<VideoView> contentMode(ContentMode value);
  // Does nothing on an old host; see `canMute`.
  Ref<VideoView> muted(bool value);
  Ref<VideoView> onEvent(std::function<void(Event)> listener);

  const std::string& source() const { return address_; }
  bool canMute() const;
  bool isPlaying() const { return playing_ && scope().alive(); }
  void play();
  void pause();
  void stop();

 protected:
  void paintContent(Canvas& canvas) override;

 private:
  void hear(MediaPlayer::Event event);
  void showFrame();
  void report(Event event);

  std::string address_;
  bool loops_ = false;
  bool muted_ = false;
  bool playing_ = false;
  bool resting_ = false;
  bool stalled_ = false;
  bool endsWithScope_ = false;
  ContentMode mode_ = ContentMode::AspectFill;
  std::function<void(Event)> onEvent_;
  Ref<MediaPlayer> player_;
};

}  // namespace vexa
