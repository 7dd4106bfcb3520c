/*
 * Builds the top bar in one of two forms and keeps it in step with the record, the avatar on
 * display and the scrolling. In the main tab the own profile gets a title with share, edit and
 * settings buttons; otherwise there is a back button and, for other users, a menu. shareView and
 * editRedDot are made only in the first form, so code that uses them has to check for null. Behind
 * the buttons lies a ground that listScrolled fades in.
 */
#include "pages/Profile/profile/ProfileNavBar.h"

#include "host/services/Sharing.h"
#include "pages/Profile/heads/HeadView.h"
#include "pages/Profile/profile/ReportUserAlert.h"

namespace vexa::profile {
namespace {

constexpr double kButtonSize = 40;
constexpr double kGap = 15;
constexpr double kDotSize = 9;

constexpr Color kGround = RGB(48, 48, 52);
// The scrolling over which the ground fades in.
constexpr double kGroundFade = 60;

}  // namespace

void ProfileNavBar::autoInit(Action shareBlock, Action editBlock) {
  handle_ = make<ProfileHandle>();
  // Held to the bottom of the bar, so the buttons stay below the status bar's part of its height.
  const auto row = ui().view()->size(kMatch, kRowHeight)->gravity(Gravity::Bottom)->padding({.right = kGap});
  if (handle_->isSelf() && handle_->isMainTab()) {
    row->addViews({
        label("主页", 24, WHITE, PF_MEDIUM)->marginLeft(kGap)->gravity(Gravity::CenterY),
        mainTabButtons(std::move(shareBlock), std::move(editBlock)),
    });
  } else {
    row->addViews({
        button("vexa_p_back.png", bound([this] { window().close(Transition::LeftToRight); })),
        button("vexa_p_more.png", bound([this] { showMore(); }))
            ->gravity(Gravity::Right | Gravity::CenterY)
            ->hidden(handle_->isSelf()),
    });
  }
  ground_ = ui().view()->fillParent()->bgColor(kGround)->hidden(true);
  // The ground goes in before the row, so that it lies behind the buttons.
  contentView = ui().view()->size(kMatch, height(context()))->addViews({ground_, row});
}

double ProfileNavBar::height(const PageContext& context) {
  if (context.IS_ANDROID) return context.kStatusBarHeight + kRowHeight;
  // Off Android the top part is fixed, 44 or 20, instead of the reported status bar height.
  return (context.IS_IPHONEX ? 44 : 20) + kRowHeight;
}

Ref<View> ProfileNavBar::button(std::string_view picture, Action onClick) const {
  return icon(picture)
      ->size(kButtonSize, kButtonSize)
      ->marginLeft(kGap)
      ->gravity(Gravity::CenterY)
      ->onClick(std::move(onClick));
}

Ref<View> ProfileNavBar::mainTabButtons(Action shareBlock, Action editBlock) {
  // Hidden until showShare hears of an avatar that can be shared.
  shareView = button("vexa_p_share.png", std::move(shareBlock))->hidden(true);
  editRedDot = ui().view()->size(kDotSize, kDotSize)->cornerRadius(kDotSize / 2)->bgColor(CLR_248_85_67);
  editRedDot->gravity(Gravity::Right)->hidden(true);
  const auto edit = bound([this, editBlock] {
    // The dot goes at the tap, before the edit action runs. The next fillData sets it again from
    // the record.
    editRedDot->hidden(true);
    editBlock();
  });
  return ui()
      .row()
      ->gravity(Gravity::Right | Gravity::CenterY)
      ->addViews({
          shareView,
          ui().view()->addViews({button("vexa_p_exith.png", edit), editRedDot}),
          button("vexa_p_editp.png", bound([this] { openSettings(); })),
      });
}

void ProfileNavBar::fillData(Ref<ProfileInfo> data) {
  data_ = std::move(data);
  if (editRedDot) editRedDot->hidden(!data_->newAvatarDot);
}

void ProfileNavBar::showShare(bool show) {
  // Needs both a shareable avatar and the WeChat facility; without either the button stays hidden.
  if (shareView) shareView->hidden(!show || !context().facility<WeChatSharing>());
}

void ProfileNavBar::listScrolled(double offset) {
  // How far the list can still scroll before the picture, less its foot, has passed under the bar.
  // It goes below zero after that.
  const double clearance = HeadView::height(context()) - HeadView::kFootHeight - height(context()) - offset;
  // A clearance of 60 or more gives 0, 30 gives 0.5, and 0 or less gives 1.
  const double opacity = std::clamp(1 - clearance / kGroundFade, 0.0, 1.0);
  // At 0 the ground is hidden altogether. Only when it is opaque does it take touches, so that
  // they do not reach the content it covers; before that the header behind it can still be tapped.
  ground_->alpha(opacity)->hidden(opacity == 0)->swallowsTouches(opacity == 1);
}

void ProfileNavBar::openSettings() {
  context().analytics.upload("profile_home_click_set");
  context().openPage(toolkit().pageAddress("setting", "SettingPage.lua", TestHost::InTest));
}

void ProfileNavBar::showMore() {
  // Until the record has arrived the menu does not open, because the alert is made from it.
  if (data_) make<ReportUserAlert>(handle_->remoteId(), data_);
}

}  // namespace vexa::profile
