/*
 * Carries a user on from a server answer: into the app when the account exists, or through the
 * avatar recorder to registration when it does not.
 */
#include "pages/login/common/SignInFlow.h"

#include "host/services/SignInFacilities.h"
#include "pages/model/OwnProfile.h"

namespace vexa::login {

Map deviceDescription(PageContext& context) {
  Map description;
  if (const auto device = context.facility<DeviceInfo>())
    device->describe([&](const Map& given) { description.putAll(given); });
  return description;
}

void enterApp(PageContext& context, const Answer& answer) {
  // Sign-in is completed before the host hears of it and the main frame replaces this page.
  completeSignIn(context, SignInResult::from(answer.data()));
  context.GlobalEvent.post("CloseLogin");
  context.window.openAndCloseSelf(LuaWidgets::gotoNativeString("MainFrame"));
}

void startRegistration(PageContext& context, const Answer& answer, Proof proof) {
  const auto result = SignInResult::from(answer.data());
  // Exactly one token goes along, chosen by the proof, even if the answer holds both.
  const auto token =
      proof == Proof::Sms ? Map{{"smsToken", result.smsToken}} : Map{{"oneKeyToken", result.oneKeyToken}};
  // The token is packed into the address of the confirm page, which the recorder receives as its
  // "goto".
  context.openNative("goto_avatar_record",
                     {{"scene", kSceneRegister},
                      {"canJump", result.skipShoot},
                      {"canBack", 0},
                      {"goto", context.LuaWidgets.gotoLuaString("AvatarConfirmPage.lua", token)}});
}

void toastMessageOf(const PageContext& context, const Answer& answer, double seconds) {
  if (const auto message = answer.errmsg(); !message.empty()) context.Toast(message, seconds);
}

}  // namespace vexa::login
