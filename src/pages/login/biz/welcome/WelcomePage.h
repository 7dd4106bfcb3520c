#pragma once

#include "pages/login/biz/onestep/OneStepPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// The first page of a signed-out user. It asks for consent, then for the SIM's number, and its button leads
// to the one-tap page if that came and to the SMS page otherwise.
class WelcomePage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  Ref<View> backdrop();
  Ref<View> greeting();

  bool agreed() const;
  void initListener();
  // Prefetches the number, if that is armed and the user has consented.
  void trigger();
  void appeared();
  void buttonClick();

  Ref<OneStepPresenter> presenter_;
  bool hasTriggered_ = false;
  bool isOneStepLoginSuccess_ = false;
  bool ShowPv = false;
};

}  // namespace vexa::login
