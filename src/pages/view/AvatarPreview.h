#pragma once

#include "host/ui/VideoView.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// The frame of the big avatar at the top of a page: a rounded square, nearly as wide as the window.
Ref<View> avatarSquare(const PageContext& context);

// A picture that fills its parent. Without an address it shows a silhouette.
Ref<ImageView> avatarPicture(const PageContext& context, std::string_view address = {});

// The big avatar where it may be a video: a still picture, and over it, hidden at first, the video group.
class AvatarPreview : public BaseView {
 public:
  Ref<ImageView> still;
  // From the back: the video, its cover and the play icon.
  Ref<View> videoGroup;
  Ref<VideoView> video;
  Ref<ImageView> cover;
  Ref<ImageView> playIcon;

  void autoInit(Action onTapVideo);

  // From the beginning, with sound.
  void start(std::string_view address, bool loops = false);
  // Shows the play icon.
  void pause();
  // False, and does nothing, unless `pause` stopped a playing video since the last start.
  bool resume();

  // Both of the cover and the play icon.
  void setCovered(bool covered);
  // Hides both after a while, unless the video is paused or covered before that.
  void uncoverAfter(double seconds);

 private:
  enum class PlayFlag { Unstarted = -1, Started = 0, Paused = 1 };

  PlayFlag playFlag_ = PlayFlag::Unstarted;
  Timer uncovering_;
};

}  // namespace vexa
