#pragma once

#include "pages/login/biz/avatar/AvatarConfirmPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// Where the avatar recorder leads, with its "result": shows the avatar that the server generates, then hands
// it to the profile form or, in edit mode, saves it.
class AvatarConfirmPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void confirm();
  Map avatarGroup() const;
  void openForm();
  void save();
  void leave();

  // {"orgGuid", "scene", "expressionType", "resultGuid"}
  Map result_;
  Ref<AvatarConfirmMainView> mainView_;
  Ref<AvatarConfirmPresenter> presenter_;
};

}  // namespace vexa::login
