#pragma once

#include "pages/login/biz/hometown/HomeTownPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// The hometown sheet. Opened with "scene" and "homeTownId"; answers with the event "HomeTownMainView_save".
class HomeTownChoosePage : public BaseEntryFile {
 public:
  void autoInit() {
    const auto mainView = make<HomeTownMainView>();
    window().addView(mainView);
    presenter_ = make<HomeTownPresenter>(mainView);
    presenter_->startRequest();
  }

 private:
  Ref<HomeTownPresenter> presenter_;
};

}  // namespace vexa::login
