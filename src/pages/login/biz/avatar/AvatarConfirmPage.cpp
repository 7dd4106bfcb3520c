/*
 * Takes the recorder's result, has the presenter poll for the finished avatar, and acts when the
 * user agrees to it. In edit mode the avatar is saved to the profile and the page leaves;
 * otherwise it opens the profile form with the avatar and the sign-in tokens. The picture and its
 * ids are read from the presenter at the moment of use, because polling fills them in later.
 */
#include "pages/login/biz/avatar/AvatarConfirmPage.h"

#include "host/navigation/Phone.h"
#include "pages/login/common/SignInFlow.h"
#include "pages/model/OwnAvatars.h"
#include "pages/model/OwnProfile.h"
#include "pages/util/StringUtils.h"

namespace vexa::login {
namespace {

constexpr char kFormPage[] = "EditProfileInfoPage.lua";
constexpr double kLeaveDelay = 0.5;
constexpr double kCloseDelay = 0.1;

}  // namespace

void AvatarConfirmPage::autoInit() {
  context().analytics.upload("login_emoji_pv", {{"source", context().IS_UPDATE ? "edit" : "register"}});
  result_ = strings::jsonToMap(param("result").text());

  mainView_ = make<AvatarConfirmMainView>();
  // Set before polling starts, because the presenter ignores a result whose type differs from this
  // one.
  mainView_->expressionType = readWhole(result_["expressionType"]);
  presenter_ = make<AvatarConfirmPresenter>(mainView_);
  // The recorder's id holds until a matching result replaces it.
  presenter_->resultGuid = result_["resultGuid"].toText();

  mainView_->agreeButton->onClick(bound([this] { confirm(); }));
  presenter_->getList();
  // A tap fetches the options again but doesn't restart the polling, which runs on its own timer.
  mainView_->errorView->contentView->onClick(bound([this] {
    window().showLoading();
    presenter_->getList();
  }));
  presenter_->startPolling({{"guid", result_["orgGuid"]},
                            {"scene", result_["scene"]},
                            {"expressionType", result_["expressionType"]}});

  events().addListener("GOTO_RECORD_AVATAR", bound([this](const Value&) { window().close(); }));
  window().addView(mainView_);
}

void AvatarConfirmPage::confirm() {
  // The address is empty until a result has matched, so this covers both a picture that is still
  // being made and one that never came.
  if (presenter_->imageUrl.empty()) return context().Toast("图片生成失败");
  context().IS_UPDATE ? save() : openForm();
}

// Shared by both ways out: the form gets these entries among its parameters, and save sends them
// as the profile change.
Map AvatarConfirmPage::avatarGroup() const {
  return {{"avatarGuid", presenter_->resultGuid},
          {"avatarBgGuid", presenter_->imgGuid},
          {"avatarOriginGuid", result_["orgGuid"]},
          {"avatarColor", presenter_->autoAddBgColor},
          {"avatarEmoticonType", mainView_->expressionType}};
}

void AvatarConfirmPage::openForm() {
  // The tokens are only passed through from this page's own parameters to the form.
  const Map parameters{{"smsToken", param("smsToken")},
                       {"oneKeyToken", param("oneKeyToken")},
                       {"avatarUrl", presenter_->imageUrl},
                       {"rgba", mainView_->avatarBgColor},
                       {"scene", result_["scene"]}};
  context().openPage(kFormPage, parameters.putAll(avatarGroup()), Transition::None);
}

void AvatarConfirmPage::save() {
  editProfile(context(), avatarGroup(), bound([this](const Answer& answer) {
                // After a failure the page stays open, so the user can press the button again.
                if (!answer.success) return;
                context().Toast("保存成功");
                context().preferences.save(kOwnAvatarKey, presenter_->imageUrl);
                // The pause leaves the message on screen for a moment before the pages close.
                scope().delay(kLeaveDelay, bound([this] { leave(); }));
              }));
}

// The recorder goes too, so that the user is back where they asked for a new avatar.
void AvatarConfirmPage::leave() {
  // Posted before any page is closed, while this one can still send it.
  events().post(kAvatarUpdatedEvent, {{"avatarUrl", presenter_->imageUrl}, {"scene", result_["scene"]}});

  Phone& phone = context().phone;
  // Where pages can't be removed by name, everything above the form is closed in one step.
  // Otherwise the recorder is removed first, and this page closes itself 0.1 seconds later.
  if (!phone.device.offers.removePageByName) return phone.navigator.closeAbove(kFormPage);
  phone.navigator.remove(kRecorderPage);
  scope().delay(kCloseDelay, bound([this] { window().close(); }));
}

}  // namespace vexa::login
