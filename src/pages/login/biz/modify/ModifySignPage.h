#pragma once

#include "pages/login/biz/modify/TextEditorPage.h"

namespace vexa::login {

// The signature sheet. Opened with "scene" and "sign"; answers with the event "ModifySign_save".
class ModifySignPage : public TextEditorPage {
 public:
  void autoInit();

 private:
  void saveClick() override;
  void report(const std::string& sign);
};

}  // namespace vexa::login
