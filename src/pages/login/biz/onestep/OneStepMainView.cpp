/*
 * Lays out the one-tap page: logo, carrier line, number and sign-in button at the top, the way to
 * the SMS page and the consent row at the bottom. `autoInit` builds all of it with placeholders,
 * and the page fills in the texts and calls `setAgreement` once the carrier is known.
 */
#include "pages/login/biz/onestep/OneStepMainView.h"

#include "pages/login/biz/privacy/Consent.h"
#include "pages/login/common/LoginViews.h"
#include "pages/widget/LogoWidget.h"

namespace vexa::login {
namespace {

constexpr double kLogoTop = 110;
constexpr double kBelowConsent = 27;

}  // namespace

void OneStepMainView::autoInit() {
  // Made before the tree below, which takes it as a child.
  consent = make<ConsentRow>("black_check_unchecked2.png");
  consent->agreeLabel->fontSize(11)->marginTop(7)->textAlign(TextAlign::Center);
  // The home indicator's height is added to the bottom margin to keep the sentence clear of it.
  consent->contentView->margin({24, 28, kBelowConsent + context().homeIndicatorHeight, kPageMargin});

  contentView =
      ui().view()
          ->fillParent()
          ->bgColor(PAGE_COLOR)
          ->addViews({
              numberColumn(),
              ui().column()->width(kMatch)->gravity(Gravity::Bottom)->addViews({otherNumberPill(), consent}),
          });
}

// Also sets `source`, `phoneNumber` and `phoneNumberLogin`, which the page uses as soon as
// `autoInit` has returned.
Ref<View> OneStepMainView::numberColumn() {
  const auto logo = make<LogoWidget>();
  logo->contentView->marginTop(kLogoTop);
  source = label("--", 13, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(16);
  phoneNumber = label("--", 36, DARK_0, PF_SEMIBOLD)->gravity(Gravity::CenterX)->marginTop(70);
  phoneNumberLogin = actionBar(ui(), actionText(ui(), "一键本机号码登录"))->marginTop(32);
  return ui()
      .column()
      ->width(kMatch)
      ->marginTop(context().kStatusBarHeight)
      ->addViews({logo, source, phoneNumber, phoneNumberLogin});
}

// The radius of 22 is half the height of 44, which makes both ends semicircles.
Ref<View> OneStepMainView::otherNumberPill() {
  return ui()
      .row()
      ->height(44)
      ->padding({.right = 20, .left = 16})
      ->gravity(Gravity::CenterX)
      ->bgColor(WHITE)
      ->cornerRadius(22)
      ->onClick(bound([this] { context().openPage("NormalLoginPage.lua?bid=1003649"); }))
      ->addViews({
          icon("ic_mobile_2.png")->size(18, 18)->gravity(Gravity::CenterY),
          label("更换手机号", 14)->gravity(Gravity::CenterY)->marginLeft(6),
      });
}

void OneStepMainView::setAgreement(const SPType& carrier) {
  const Settings& settings = context().settings;
  // The consent row adds the words before and after these links. `carrier.link` points to a member
  // of `Settings`, so `settings.*carrier.link` reads the address of that carrier's own terms.
  consent->setAgreements({webLink(*this, "《用户协议》 ", settings.agreementUrl),
                          webLink(*this, "《隐私政策》", settings.privacyUrl),
                          {"和"},
                          webLink(*this, carrier.source, settings.*carrier.link)});
}

}  // namespace vexa::login
