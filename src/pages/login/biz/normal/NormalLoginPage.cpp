/*
 * Runs the SMS sign-in from the tap on the send button to the server's verdict. A tap on the
 * sign-in button reaches `gotoLogin` at once when the consent box is ticked; otherwise it opens
 * the consent dialog, whose event ticks the box and resumes there. `answered` then enters the app,
 * starts a registration or shows the server's message. The view must exist before the presenter
 * and the listeners, which all use it.
 */
#include "pages/login/biz/normal/NormalLoginPage.h"

#include "host/services/Preferences.h"
#include "pages/login/biz/privacy/Consent.h"
#include "pages/login/common/SignInFlow.h"

namespace vexa::login {
namespace {

constexpr int kResendSeconds = 60;

}  // namespace

void NormalLoginPage::autoInit() {
  context().preferences.save(kSavedFormKey, "");
  mainView_ = make<NormalLoginMainView>();
  presenter_ = make<NormalLoginPresenter>(mainView_);
  initListener();

  mainView_->getCode->onClick(bound([this] { sendCode(); }));
  mainView_->loginButton->onClick(bound([this] { loginClick(); }));
  window().addView(mainView_);
}

void NormalLoginPage::initListener() {
  // `gotoLogin` reads both fields again, so nothing of the interrupted tap has to be kept while
  // the dialog is open.
  events().addListener(kConsentEvent, bound([this](const Value&) {
                         mainView_->consent->tick(true);
                         gotoLogin();
                       }));
}

void NormalLoginPage::sendCode() {
  if (secondsLeft_ > 0) return context().Toast("请稍后再试");
  presenter_->getCode(mainView_->phoneEdit->text(), bound([this](const Answer& answer) {
                        // The wait starts only on success, so a failed send can be repeated at
                        // once.
                        if (answer.success) startCountdown();
                        context().Toast(answer.success ? "获取成功" : "获取失败");
                      }));
}

// Two quick taps bring two answers; the later one starts the count afresh.
void NormalLoginPage::startCountdown() {
  countdown_.cancel();
  secondsLeft_ = kResendSeconds;
  // Each tick lowers the count before showing it, so the first shows 59; at 0 `sendCode` lets a
  // tap through again.
  countdown_ =
      scope().repeat(1, kResendSeconds, bound([this](bool) { mainView_->showCountdown(--secondsLeft_); }));
}

void NormalLoginPage::loginClick() {
  if (mainView_->codeEdit->text().empty()) return context().Toast("请输入验证码");
  if (mainView_->consent->isAgreePrivacy) return gotoLogin();
  context().openPage(kConsentPage, {{"gotoLogin", "1"}}, Transition::None);
}

void NormalLoginPage::gotoLogin() {
  window().showLoading();
  presenter_->loginAuth(mainView_->phoneEdit->text(), mainView_->codeEdit->text(),
                        deviceDescription(context()),
                        bound([this](const Answer& answer) { answered(answer); }));
}

void NormalLoginPage::answered(const Answer& answer) {
  window().hideLoading();
  if (answer.success) return enterApp(context(), answer);
  if (answer.ec() == kNoAccount) return startRegistration(context(), answer, Proof::Sms);
  toastMessageOf(context(), answer, context().IS_ANDROID ? 1 : 2);
}

}  // namespace vexa::login
