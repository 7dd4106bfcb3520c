/*
 * Joins the profile form to its presenter, for a new account as well as for an existing one. The
 * form hands its finished map to `loginAuth`; when editing, the stored profile is fetched and
 * bound to the form, and a new avatar arrives by event.
 */
#include "pages/login/biz/profile/EditProfileInfoPage.h"

#include "host/services/Analytics.h"
#include "pages/model/OwnAvatars.h"

namespace vexa::login {

void EditProfileInfoPage::autoInit() {
  // `presenter_` is still null here, which is fine because the lambda reads it only when the form
  // is submitted.
  mainView_ = make<EditProfileMainView>(bound([this](const Map& map) { presenter_->loginAuth(map); }));
  presenter_ = make<EditProfilePresenter>();
  // Needs `mainView_`, which it asks about the avatar.
  recordPageView();

  if (context().IS_UPDATE) {
    presenter_->getProfile(bound([this](const Answer& answer) {
      if (answer.success) mainView_->bindData(answer.data());
    }));
  }
  // The avatar editor also posts this without a picture.
  events().addListener(kAvatarUpdatedEvent, bound([this](const Value& payload) {
                         const auto address = payload["avatarUrl"].text();
                         if (!address.empty()) mainView_->avatar->image(address);
                       }));

  window().addView(mainView_);
  context().onDestroy(bound([this] { onDestroy(); }));
}

void EditProfileInfoPage::recordPageView() const {
  const auto* profile = mainView_->hasGeneratedAvatar() ? "shoot" : "default";
  context().analytics.upload("login_profile_pv", context().IS_UPDATE
                                                     ? Map{{"source", "edit"}, {"profile", ""}}
                                                     : Map{{"profile", profile}, {"source", "register"}});
}

}  // namespace vexa::login
