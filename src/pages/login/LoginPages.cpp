/*
 * Maps the file names of the login package to the code that starts each page. Most names lead
 * straight to one page class. The name of the avatar confirmation leads to a function instead,
 * which picks one of two pages from the parameters it was opened with.
 */
#include "pages/login/LoginPages.h"

#include "pages/login/biz/avatar/AvatarConfirmPage.h"
#include "pages/login/biz/birthday/BirthdayEditPage.h"
#include "pages/login/biz/hometown/HomeTownChoosePage.h"
#include "pages/login/biz/modify/ModifyNickNamePage.h"
#include "pages/login/biz/modify/ModifySignPage.h"
#include "pages/login/biz/normal/NormalLoginPage.h"
#include "pages/login/biz/onestep/OneStepLoginPage.h"
#include "pages/login/biz/privacy/PrivacyDialogs.h"
#include "pages/login/biz/profile/ChangeSexPage.h"
#include "pages/login/biz/profile/EditProfileInfoPage.h"
#include "pages/login/biz/welcome/WelcomePage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {
namespace {

using namespace login;

// A user who skipped the recorder has no avatar to wait for, and gets the form at once.
void startAfterRecorder(PageContext& context) {
  // Only the presence of "result" is tested here; AvatarConfirmPage parses its contents.
  if (context.LuaWidgets.vexaParamWithKey("result").isPresent()) {
    startPage<AvatarConfirmPage>(context);
  } else {
    startPage<EditProfileInfoPage>(context);
  }
}

}  // namespace

// Pages open one another by these names, as AvatarConfirmPage does with "EditProfileInfoPage.lua",
// so a name changed here must change at its callers too.
void registerLoginPages(Registry& registry) {
  PageFiles(registry, "login")
      .add<WelcomePage>("WelcomePage.lua")
      .add<PrivacyConfirmPage>("PrivacyConfirmPage.lua")
      .add<PrivacyPhoneView>("PrivacyPhoneView.lua")
      .add<NormalLoginPage>("NormalLoginPage.lua")
      .add<OneStepLoginPage>("OneStepLoginPage.lua")
      .add("AvatarConfirmPage.lua", startAfterRecorder)
      .add<EditProfileInfoPage>("EditProfileInfoPage.lua")
      .add<ChangeSexPage>("ChangeSexPage.lua")
      .add<ModifyNickNamePage>("ModifyNickNamePage.lua")
      .add<ModifySignPage>("ModifySignPage.lua")
      .add<BirthdayEditPage>("BirthdayEditPage.lua")
      .add<HomeTownChoosePage>("HomeTownChoosePage.lua");
}

}  // namespace vexa
