/*
 * Fetches the SIM's number through the presenter, shows it and signs in with it on a tap.
 * `carrier_` decides what the tap does: while it is null the number is fetched again, and after
 * that the sign-in starts at once or, with the box unticked, when the carrier's consent dialog
 * posts its event.
 */
#include "pages/login/biz/onestep/OneStepLoginPage.h"

#include "host/services/Preferences.h"
#include "pages/login/biz/privacy/Consent.h"
#include "pages/login/common/SignInFlow.h"

namespace vexa::login {

void OneStepLoginPage::autoInit() {
  context().preferences.save(kSavedFormKey, "");
  mainView_ = make<OneStepMainView>();
  presenter_ = make<OneStepPresenter>();
  initAuth();

  mainView_->phoneNumberLogin->onClick(bound([this] { loginClick(); }));
  events().addListener(kCarrierConsentEvent, bound([this](const Value&) {
                         mainView_->consent->tick(true);
                         presenter_->loginAuth();
                       }));
  window().addView(mainView_);
}

void OneStepLoginPage::initAuth() {
  presenter_->getPhoneNumber(bound([this](bool success, const std::string& number, int type) {
    // The view keeps its "--", and `carrier_` stays null, so the next tap tries again.
    if (!success) return;
    // Not null here, since the presenter reports success only for a type that `SPType::of` knows.
    carrier_ = SPType::of(type);
    mainView_->source->text(carrier_->auth);
    mainView_->setAgreement(*carrier_);
    mainView_->phoneNumber->text(number);
  }));
}

void OneStepLoginPage::loginClick() {
  if (!carrier_) {
    context().Toast("获取手机号失败");
    return initAuth();
  }
  if (mainView_->consent->isAgreePrivacy) return presenter_->loginAuth();

  context().openPage(
      "PrivacyPhoneView.lua?bid=1003649&gotoType=1",
      {{"gotoLogin", "1"}, {"source", carrier_->source}, {"link", context().settings.*carrier_->link}},
      Transition::None);
}

}  // namespace vexa::login
