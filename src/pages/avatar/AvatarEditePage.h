#pragma once

#include "pages/avatar/AvatarMainView.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::avatar {

// The page of the avatar style editor. It takes no parameters.
class AvatarEditePage : public BaseEntryFile {
 public:
  void autoInit() {
    BaseEntryFile::autoInit();
    mainView_ = make<AvatarMainView>();
    window().addView(mainView_);
  }

  void viewAppear() override { mainView_->reloadData(); }
  void viewDisappear() override { mainView_->viewDisappear(); }

 private:
  Ref<AvatarMainView> mainView_;
};

}  // namespace vexa::avatar
