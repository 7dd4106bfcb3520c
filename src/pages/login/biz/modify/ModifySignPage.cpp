#include "pages/login/biz/modify/ModifySignPage.h"

#include "pages/model/OwnProfile.h"

namespace vexa::login {

void ModifySignPage::autoInit() {
  build({.title = "你的个性签名是？",
         .line = "写下关于你自己的一句话",
         .placeholder = "填写个人签名",
         .fieldHeight = 120,
         .maxLength = 30,
         .key = "sign"});
  edit_->multiline(true);
}

// Saves first when a signed-in user edits; during registration the form does the saving.
void ModifySignPage::saveClick() {
  const auto sign = edit_->text();
  if (!context().IS_UPDATE) return report(sign);

  editProfile(context(), {{"sign", sign}}, bound([this, sign](const Answer& answer) {
                if (!answer.success) return;
                context().Toast("保存成功");
                report(sign);
              }));
}

void ModifySignPage::report(const std::string& sign) {
  events().post("ModifySign_save", {{"sign", sign}});
  window().close();
}

}  // namespace vexa::login
