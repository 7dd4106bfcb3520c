#pragma once

#include "host/ui/View.h"

namespace vexa {

// Plays a vector animation by its address, and shows nothing when it is over.
class VectorPlayer : public Setters<VectorPlayer, View> {
 public:
  using Setters::Setters;
  ~VectorPlayer() override { timer_.cancel(); }

  // How often `start` plays it; 0, the default, is for ever.
  Ref<VectorPlayer> loops(int count);

  // `done` runs after the last loop, or when the clip cannot be loaded; never after `stop` or another start.
  void start(std::string_view address, Action done = {});
  void pause();
  void resume();
  void stop();

  const std::string& source() const { return address_; }
  // From `start` to the end, loading included and pauses not.
  bool isPlaying() const { return playing_; }

 protected:
  void paintContent(Canvas& canvas) override;

 private:
  void run();
  void finish();

  int loops_ = 0;
  std::string address_;
  Action done_;
  Ref<const VectorClip> clip_;
  bool playing_ = false;
  // Tells a load from those of earlier starts.
  int generation_ = 0;
  double played_ = 0;
  Timer timer_;
};

}  // namespace vexa
