#include "pages/login/biz/modify/ModifyNickNamePage.h"

#include "host/services/Preferences.h"
#include "pages/login/common/SignInFlow.h"
#include "pages/model/OwnProfile.h"

namespace vexa::login {
namespace {

constexpr double kClearTapArea = 56;

}  // namespace

void ModifyNickNamePage::autoInit() {
  build({.title = "你的昵称是？",
         .line = "独特的昵称更容易让对方记住你",
         .placeholder = "填写你的昵称",
         .fieldHeight = 80,
         .maxLength = 12,
         .key = "name"});
  addClearButton();
}

void ModifyNickNamePage::addClearButton() {
  clearButton_ = icon("vexa_input_clear.png")
                     ->size(kClearTapArea, kClearTapArea)
                     ->padding(Insets::all(18))
                     ->gravity(Gravity::Right | Gravity::CenterY)
                     ->hidden(edit_->text().empty())
                     ->onClick(bound([this] { edit_->text(""); }));
  card_->addView(clearButton_);
  edit_->marginRight(kClearTapArea / 2)->onChange(bound([this](const std::string& text) {
    clearButton_->hidden(text.empty());
  }));
}

void ModifyNickNamePage::saveClick() {
  const auto name = edit_->text();
  if (!context().IS_UPDATE) return report(name);
  if (name.empty()) return context().Toast("请输入昵称");

  editProfile(context(), {{"name", name}}, bound([this, name](const Answer& answer) {
                if (!answer.success) return toastMessageOf(context(), answer);
                context().Toast("保存成功");
                report(name);
                context().preferences.save(kOwnNameKey, name);
              }));
}

void ModifyNickNamePage::report(const std::string& name) {
  events().post("ModifyNickName_save", {{"name", name}});
  window().close();
}

}  // namespace vexa::login
