#pragma once

#include "pages/login/biz/onestep/OneStepMainView.h"
#include "pages/login/biz/onestep/OneStepPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// Signs in with the number of the SIM, for which the carrier vouches.
class OneStepLoginPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void initAuth();
  void loginClick();

  Ref<OneStepMainView> mainView_;
  Ref<OneStepPresenter> presenter_;
  // Null until the number has been fetched.
  const SPType* carrier_ = nullptr;
};

}  // namespace vexa::login
