#pragma once

#include "pages/login/biz/normal/NormalLoginMainView.h"

namespace vexa::login {

class NormalLoginPresenter : public BaseClass {
 public:
  using Completion = HttpRequestManager::Completion;

  void autoInit(Ref<NormalLoginMainView> mainView) { mainView_ = std::move(mainView); }

  // Has a code sent. A number that fails `checkMobile` gets a toast, and no callback.
  void getCode(const std::string& number, Completion callback);
  // With alerts off.
  void loginAuth(const std::string& number, const std::string& code, const Map& device, Completion callback);
  static bool checkMobile(std::string_view text);

 private:
  Ref<NormalLoginMainView> mainView_;
};

}  // namespace vexa::login
