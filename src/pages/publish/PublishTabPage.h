#pragma once

#include "pages/publish/PublishConstant.h"
#include "pages/util/BaseEntryFile.h"
#include "pages/view/BottomSheet.h"

namespace vexa::publish {

// The sheet that offers the camera and the album. The host's picker goes on to the composer, or with
// "justGlobalEvent" 1 answers the composer that is open already.
class PublishTabPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  Ref<View> getControlView(std::string_view text, std::string_view img) const;
  // The picker's parameters.
  Map getJumpGoto(PhotoSource source) const;
  void openPicker(std::string_view action, PhotoSource source);

  Ref<BottomSheet> sheet_;
};

}  // namespace vexa::publish
