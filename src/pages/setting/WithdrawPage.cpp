/*
 * Shows the consequences of deleting the account above a button that asks for it. The button leads
 * to the shared confirmation, and the session ends only once the server has accepted the request.
 */
#include "pages/setting/WithdrawPage.h"

#include "pages/setting/cell/SettingBaseCell.h"

namespace vexa::setting {
namespace {

constexpr char kNotice[] =
    "· 所有信息将被永久删除，你的好友无法再与你取得联系；\n"
    "· 我们将在14日内处理你的注销申请，期间如果重新登录vexa，该申请会被撤销； \n"
    "· 注销账号是不可恢复的操作，成功注销后所有的账号信息将会被删除且无法找回。";

}  // namespace

void WithdrawPage::autoInit() {
  buildCards("注销账号", bottomButtonReach())
      ->addView(cardColumn(ui())
                    ->padding(Insets::xy(25, 35))
                    ->addViews({
                        label("注销账号后", 20, TITLE_COLOR, PF_MEDIUM)->gravity(Gravity::CenterX),
                        label(kNotice, 14, white(0, 0.6))->lines(0)->lineSpacing(10)->marginTop(25),
                    }));
  // This has to follow buildCards(), which creates contentView; being added last, the button
  // floats over the scrolling text.
  contentView->addView(bottomButton("同意以上内容，并注销账号", 20, bound([this] { withDrawAction(); }))
                           ->textColor(WHITE)
                           ->bgColor(CLR_248_85_67));
}

void WithdrawPage::withDrawAction() {
  confirmAndSignOut("是否确认注销", "/vexa/user/logout/triggerLogout");
}

}  // namespace vexa::setting
