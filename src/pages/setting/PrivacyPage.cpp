/*
 * Fills the shared card frame with one row per entry of OptionList, each opening its page file
 * without a transition. A further entry needs only a line there and a page registered under that
 * file name.
 */
#include "pages/setting/PrivacyPage.h"

#include "pages/setting/cell/Rows.h"

namespace vexa::setting {
namespace {

constexpr struct {
  std::string_view name;
  std::string_view file;
} OptionList[] = {
    {"黑名单", "BlackListPage.lua"},
    {"注销账号", "WithdrawPage.lua"},
};

}  // namespace

void PrivacyPage::autoInit() {
  const auto cards = buildCards("隐私设置", context().kStatusBarHeight);
  for (const auto& option : OptionList) {
    const auto open = [this, file = option.file] { context().openPage(file, {}, Transition::None); };
    const auto row = make<MessageCell>(option.name, "", true, bound(open));
    row->contentView->marginTop(kCardGap);
    cards->addView(row);
  }
}

}  // namespace vexa::setting
