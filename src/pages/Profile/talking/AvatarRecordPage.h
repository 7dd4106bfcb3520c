#pragma once

#include "pages/Profile/talking/AvatarRecordHandle.h"

namespace vexa {
class AudioObject;
}

namespace vexa::profile {

class AvatarSelectPanel;
class RecordArea;

// Where the user picks an avatar and holds the pad to record what it is to say. A clip that is long enough
// goes to the confirm page. "teachUrl" is the introduction page's address, if the user came from there.
class AvatarRecordPage : public BaseEntryFile {
 public:
  void autoInit();
  void viewAppear() override;

 private:
  Ref<View> chosenAvatar();

  void loadQuota();
  void showCurrentAvatar();
  void openPicker();

  void touchBegan();
  void touchEnded();
  void recorded(const Map& result);
  void recordingFailed(const std::string& error);
  void openConfirmPage(const Map& result);
  void resetView();

  VideoPageInfo info_;
  bool recordingFailed_ = false;
  Ref<AudioObject> audio_;

  Ref<ImageView> picture_;
  Ref<View> changeButton_;
  Ref<RecordArea> area_;
  Ref<AvatarSelectPanel> picker_;
};

}  // namespace vexa::profile
