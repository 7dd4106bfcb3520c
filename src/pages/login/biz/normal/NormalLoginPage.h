#pragma once

#include "pages/login/biz/normal/NormalLoginPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// Signs in with a phone number and the code that the server sends to it.
class NormalLoginPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void initListener();
  void sendCode();
  void startCountdown();
  void loginClick();
  void gotoLogin();
  void answered(const Answer& answer);

  Ref<NormalLoginMainView> mainView_;
  Ref<NormalLoginPresenter> presenter_;
  // Until another code may be sent.
  int secondsLeft_ = 0;
  Timer countdown_;
};

}  // namespace vexa::login
