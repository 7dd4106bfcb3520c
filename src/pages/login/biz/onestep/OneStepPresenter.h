#pragma once

#include "host/services/SignInFacilities.h"
#include "pages/login/biz/onestep/SPType.h"
#include "pages/util/BaseClass.h"

namespace vexa::login {

// Talks to the carrier, and signs in with its token.
class OneStepPresenter : public BaseClass {
 public:
  void autoInit();

  // Fails on a host without the carrier facility, and for a carrier that is not known here.
  void getPhoneNumber(CarrierAuth::NumberCallback callback);
  // Needs a fetched number. Leads to the main frame, to registration or to the SMS page.
  void loginAuth();
  // Opens the avatar recorder, to be followed by the profile form.
  void saveSuccess();

 private:
  void sendToken(const Map& authorisation);
  void answered(const Answer& answer);

  Ref<CarrierAuth> AuthManager;
  const SPType* carrier_ = nullptr;
};

}  // namespace vexa::login
