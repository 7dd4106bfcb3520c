#pragma once

#include "pages/login/biz/profile/EditProfileMainView.h"
#include "pages/login/biz/profile/EditProfilePresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// The last step of a registration and, with the "scene" of editing, the signed-in user's own profile.
class EditProfileInfoPage : public BaseEntryFile {
 public:
  void autoInit();
  void onDestroy() override { mainView_->onDestroy(); }

 private:
  void recordPageView() const;

  Ref<EditProfileMainView> mainView_;
  Ref<EditProfilePresenter> presenter_;
};

}  // namespace vexa::login
