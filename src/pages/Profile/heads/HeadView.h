#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

class AvatarLikeView;

// One page of the avatar pager: a picture, a talking video, an avatar that is being drawn, or a locked one.
// Pages are reused, so a fill starts from nothing.
class HeadView : public BaseView {
 public:
  using TapBlock = std::function<void(const AvatarItemInfo&)>;

  // The strip at the bottom that holds the AI mark, the like control and the speak entry.
  static constexpr double kFootHeight = 88;

  // `tapBlock` hears of taps on a ready picture.
  void autoInit(bool isSelf, TapBlock tapBlock);

  // A page that is filled ahead of its turn keeps its video still.
  void fillData(Ref<AvatarItemInfo> item, int64_t videoLeftTimes, bool isOnDisplay);
  // Shows the hint at the speak entry for a moment; false on a host that has no such entry.
  bool showTips();

  static double height(const PageContext& context);

 private:
  // An old host's video view cannot be muted, and it has no talking avatars.
  bool canSpeak() const;
  Ref<View> videoLayer();
  Ref<View> drawingLayer();
  Ref<View> lockLayer();
  Ref<View> speakLayer();

  void fillVideo(bool isOnDisplay);
  void fillDrawing();
  void playVideo();
  void showStill();
  void pictureTapped();
  void speakTapped();

  bool isSelf_ = false;
  TapBlock tapBlock_;
  Ref<AvatarItemInfo> data_;

  Ref<ImageView> picture_;
  Ref<VideoView> videoView_;
  Ref<View> playButton_;
  Ref<AvatarLikeView> like_;
  Ref<View> drawing_;
  Ref<VideoView> drawingPlayer_;
  Ref<Label> drawingText_;
  Ref<View> lock_;
  Ref<Label> lockText_;
  Ref<ImageView> speakEntry_;
  Ref<View> tipsView_;
};

}  // namespace vexa::profile
