/*
 * Turns the carrier's authorisation into a sign-in on the server. `getPhoneNumber` has to succeed
 * first, because it sets the `carrier_` that `loginAuth` requires and `sendToken` reports. The
 * authorisation arrives as JSON, goes to the server with the device description, and `answered`
 * picks the next page by the error code.
 */
#include "pages/login/biz/onestep/OneStepPresenter.h"

#include "pages/login/common/SignInFlow.h"
#include "pages/util/StringUtils.h"

namespace vexa::login {
namespace {

// The "ec" for a number that has to sign in by SMS.
constexpr int kOneTapRefused = 40067;

// The carriers do not agree on their keys.
Value either(const Map& map, std::string_view key, std::string_view otherKey) {
  // The first key wins whenever it is present: a reply with only "gwAuth" yields that value as the
  // token.
  return map.contains(key) ? map[key] : map[otherKey];
}

}  // namespace

void OneStepPresenter::autoInit() {
  AuthManager = context().facility<CarrierAuth>();
}

void OneStepPresenter::getPhoneNumber(CarrierAuth::NumberCallback callback) {
  // Here the callback runs before this method returns, not later as with a real fetch.
  if (!AuthManager) return callback(false, "", 0);
  const auto fetched = [this, callback](bool success, const std::string& number, int type) {
    // A success with an unknown type, such as 4, is passed on as a failure, so callers may look
    // the type up without a null check.
    const SPType* carrier = success ? SPType::of(type) : nullptr;
    if (carrier) carrier_ = carrier;
    callback(carrier != nullptr, number, type);
  };
  AuthManager->fetchNumber(scope().guard(bound(fetched)));
}

void OneStepPresenter::loginAuth() {
  // A set `carrier_` also proves that `AuthManager` is there, since only its fetch sets the field.
  if (!carrier_) return;
  AuthManager->authorise(
      scope().guard(bound([this](const std::string& json) { sendToken(strings::jsonToMap(json)); })));
}

void OneStepPresenter::sendToken(const Map& authorisation) {
  window().showLoading();
  const Map parameters{{"token", either(authorisation, "token", "gwAuth")},
                       {"accessCode", either(authorisation, "accessCode", "access_code")},
                       {"source", carrier_->code}};
  // Alerts are off because `answered` deals with the failures itself, two of them by opening
  // another page.
  http().post(context().extensionUrl("/vexa/user/login/oneKey"),
              parameters.putAll(deviceDescription(context())),
              bound([this](const Answer& answer) { answered(answer); }), Alerts::Off);
}

void OneStepPresenter::answered(const Answer& answer) {
  window().hideLoading();
  if (answer.success) return enterApp(context(), answer);
  switch (answer.ec()) {
    case kNoAccount: return startRegistration(context(), answer, Proof::Carrier);
    case kOneTapRefused: return context().openPage("NormalLoginPage.lua?bid=1003649", {}, Transition::None);
    default: return toastMessageOf(context(), answer);
  }
}

// The form's address travels inside the native call as "goto", for the recorder to open
// afterwards.
void OneStepPresenter::saveSuccess() {
  const auto form = toolkit().pageAddress("login", "EditProfileInfoPage.lua", TestHost::InTest);
  context().openNative("goto_avatar_record", {{"goto", toolkit().gotoLuaString(form)}});
}

}  // namespace vexa::login
