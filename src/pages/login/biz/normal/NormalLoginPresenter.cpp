/*
 * Sends the two requests of an SMS sign-in: one to have a code sent, one to sign in with it. Both
 * carry the same country code, and their answers go back to the caller's callback.
 */
#include "pages/login/biz/normal/NormalLoginPresenter.h"

#include "pages/login/common/SignInFlow.h"
#include "pages/util/StringUtils.h"

namespace vexa::login {
namespace {

constexpr std::string_view kCountryCode = "+86";

}  // namespace

void NormalLoginPresenter::getCode(const std::string& number, Completion callback) {
  if (!checkMobile(number)) return context().Toast("请输入正确手机号");

  // Reached only with a number of the right length, so a rejected number leaves the focus where it
  // was.
  mainView_->codeEdit->requestFocus();
  http().post(context().extensionUrl("/vexa/user/login/smsSend"),
              {{"phoneNumber", number}, {"countryCode", kCountryCode}},
              bound([this, callback](const Answer& answer) {
                if (answer.ec() != 0) toastMessageOf(context(), answer);
                // Runs after a failed answer too, so the caller has to look at `success` itself.
                callback(answer);
              }));
}

void NormalLoginPresenter::loginAuth(const std::string& number, const std::string& code, const Map& device,
                                     Completion callback) {
  const Map parameters{{"countryCode", kCountryCode}, {"phoneNumber", number}, {"smsCode", code}};
  http().post(context().extensionUrl("/vexa/user/login/phoneSms"), parameters.putAll(device),
              std::move(callback), Alerts::Off);
}

bool NormalLoginPresenter::checkMobile(std::string_view text) {
  return strings::length(text) == 11;
}

}  // namespace vexa::login
