#pragma once

#include "host/ui/VectorPlayer.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// The in-house vector-animation view. Like every player it stops when its page is destroyed.
class VectorAnimationView : public BaseView {
 public:
  void autoInit();

  // For ever, and `loops` times.
  Ref<VectorAnimationView> play(std::string_view url);
  Ref<VectorAnimationView> playWithCallBack(std::string_view url, int loops, Action callback);
  bool isPlaying() const { return player_->isPlaying(); }

  // Fills in the defaults of a text to insert into the clip, in `config` itself; what is no map is left
  // alone. The host's clips take no inserted data, so neither operation reaches the picture.
  static void setText(const Value& config);
  void clearInsertData() const;

 private:
  Ref<VectorPlayer> player_;
};

}  // namespace vexa
