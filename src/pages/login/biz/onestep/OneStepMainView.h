#pragma once

#include "pages/login/biz/onestep/SPType.h"
#include "pages/login/biz/privacy/ConsentRow.h"

namespace vexa::login {

class OneStepMainView : public BaseView {
 public:
  // The carrier's line and the masked number; "--" until they are known.
  Ref<Label> source;
  Ref<Label> phoneNumber;
  Ref<View> phoneNumberLogin;
  Ref<ConsentRow> consent;

  void autoInit();
  void setAgreement(const SPType& carrier);

 private:
  Ref<View> numberColumn();
  Ref<View> otherNumberPill();
};

}  // namespace vexa::login
