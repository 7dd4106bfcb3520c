#pragma once

#include "host/ui/VideoView.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::profile {

// Introduces talking avatars with a sample, and leads to the recording page.
class VideoAvatarTechPage : public BaseEntryFile {
 public:
  void autoInit();
  void viewAppear() override;
  void viewDisappear() override;

 private:
  Ref<View> sample();
  Ref<View> explanation();
  Ref<View> tryButton();

  void play();
  void toggleSound();

  Ref<VideoView> video_;
  Ref<ImageView> soundButton_;
  Ref<ImageView> replayButton_;
  bool muted_ = false;
  bool stoppedByPage_ = false;
};

}  // namespace vexa::profile
