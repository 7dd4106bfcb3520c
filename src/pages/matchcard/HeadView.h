#pragma once

#include "host/ui/VideoView.h"
#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::matchcard {

// One page of the card's pager: a picture that leads to the profile, or a video that plays at once.
class HeadView : public BaseView {
 public:
  void autoInit();
  // A page that is filled ahead of its turn shows its video's still.
  void fillData(const AvatarItemInfo& item, std::string profileGoto, bool isOnDisplay);

 private:
  void play();
  void pause();
  void pageDisappeared();

  std::string profileGoto_;
  Ref<ImageView> picture_;
  Ref<VideoView> video_;
  Ref<ImageView> playButton_;
};

}  // namespace vexa::matchcard
