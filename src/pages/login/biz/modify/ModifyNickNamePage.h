#pragma once

#include "pages/login/biz/modify/TextEditorPage.h"

namespace vexa::login {

// The nickname sheet. Opened with "scene" and "name"; answers with the event "ModifyNickName_save".
class ModifyNickNamePage : public TextEditorPage {
 public:
  void autoInit();

 private:
  void addClearButton();
  void saveClick() override;
  void report(const std::string& name);

  Ref<ImageView> clearButton_;
};

}  // namespace vexa::login
