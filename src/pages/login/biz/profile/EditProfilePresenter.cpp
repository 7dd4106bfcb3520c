/*
 * Sends the profile form's requests. Registration handles its own answer, while the other two hand
 * theirs to the caller's completion.
 */
#include "pages/login/biz/profile/EditProfilePresenter.h"

#include "host/services/Session.h"
#include "pages/login/common/SignInFlow.h"
#include "pages/model/OwnProfile.h"
#include "pages/util/LocationUtils.h"

namespace vexa::login {

void EditProfilePresenter::loginAuth(const Map& map) {
  // The caller's map supplies the form's fields and tokens; the device's description is merged
  // into it.
  http().post(context().extensionUrl("/vexa/user/register/phone"), map.putAll(deviceDescription(context())),
              bound([this](const Answer& answer) {
                // A failed registration leaves the form open with its values, so the user can try
                // again.
                if (!answer.success) return;
                // The sign-in is completed before the main frame opens; this window closes last.
                completeSignIn(context(), SignInResult::from(answer.data()));
                context().openNative("MainFrame");
                window().close(Transition::None);
              }));
}

void EditProfilePresenter::getProfile(Completion callback) {
  const Position position = context().load<LocationUtils>().getLocation();
  http().post(context().extensionUrl("/vexa/user/profile/info"),
              position.addTo({{"remoteId", context().session.userId()}}), std::move(callback));
}

void EditProfilePresenter::checkNickName(const std::string& name, Completion callback) {
  http().post(context().extensionUrl("/vexa/user/profile/checkName"), {{"name", name}}, std::move(callback));
}

}  // namespace vexa::login
