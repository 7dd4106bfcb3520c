#pragma once

#include "pages/util/BaseEntryFile.h"

namespace vexa {
class AudioObject;
}

namespace vexa::profile {

// Lets the user listen to the recording and start the synthesis, after which the result page takes the place
// of the whole flow. The recording page gives it its parameters.
class AvatarConfirmPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  Ref<View> voiceBubble();
  Ref<View> synthesiseButton();
  std::string durationText() const;

  void playClip();
  void stopClip();
  void releaseClip();

  void uploadClip();
  void createVideo(const std::string& audioGuid);
  void showResultPage(const std::string& videoGuid);

  std::string imageGuid_;
  std::string audioPath_;
  Ref<AudioObject> audio_;

  Ref<View> stillIcon_;
  Ref<VectorPlayer> wave_;
};

}  // namespace vexa::profile
