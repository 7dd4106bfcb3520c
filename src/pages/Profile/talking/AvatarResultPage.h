#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/view/AvatarPreview.h"

namespace vexa::profile {

// Polls the synthesis of "videoGuid" for as long as the page lives. Then it plays the video and offers to
// save it as the user's avatar, or offers to start again.
class AvatarResultPage : public BaseEntryFile {
 public:
  void autoInit();

  // Pauses the video, or lets it play.
  void changePlay();

 private:
  struct Result {
    std::string videoGuid;
    std::string videoUrl;
    std::string videoCover;
  };

  Ref<View> status();
  Ref<View> failureLayer();

  void poll();
  void heard(const Answer& answer);
  void showResult();
  void save();

  void videoChanged(VideoView::Event event);
  void pause();
  void resumeMakingClip();

  // Empty until the synthesis is done.
  Result result_;
  Timer polling_;

  Ref<AvatarPreview> preview_;
  Ref<View> makingIcon_;
  Ref<Label> description_;
  Ref<Label> button_;
  Ref<View> failure_;
};

}  // namespace vexa::profile
