/*
 * Shows the welcome screen and prefetches the phone number as soon as there is consent. The
 * consent event and the page's appearance both lead to `appeared`, which tries the prefetch and
 * reports the page view. `hasTriggered_` arms the prefetch, and the first attempt that gets
 * through clears it. The stored outcome decides which page the button opens.
 */
#include "pages/login/biz/welcome/WelcomePage.h"

#include "host/services/Analytics.h"
#include "host/ui/VideoView.h"
#include "pages/login/biz/privacy/Consent.h"
#include "pages/login/common/LoginViews.h"

namespace vexa::login {
namespace {

constexpr double kVideoAspect = 1.57;
constexpr double kBottomMargin = 40;

}  // namespace

void WelcomePage::autoInit() {
  presenter_ = make<OneStepPresenter>();
  contentView = ui().view()->fillParent()->bgColor(WHITE)->addViews({backdrop(), greeting()});

  if (!agreed()) context().openPage(kConsentPage);
  // True means armed, not done.
  hasTriggered_ = true;
  initListener();
  // Serves a user who consented earlier; without consent it returns and the prefetch stays armed.
  trigger();

  context().viewAppear(bound([this] { appeared(); }));
}

Ref<View> WelcomePage::backdrop() {
  // The aspect is height over width: a screen 390 wide gives a video 612.3 high.
  const auto video = ui().video()->size(kMatch, context().kScreenWidth * kVideoAspect);
  video->contentMode(ContentMode::AspectFill)->source("vexa_onboard_light")->loops(true)->play();
  return ui().view()->fillParent()->addViews({
      // Added after the video, so the fade to white lies over it.
      video,
      ui().view()->fillParent()->gradient(Gradient{CLEAR, WHITE}),
  });
}

Ref<View> WelcomePage::greeting() {
  return ui()
      .column()
      ->width(kMatch)
      ->gravity(Gravity::Bottom)
      ->marginBottom(kBottomMargin)
      ->addViews({
          icon("vexa_welcome_logo3.png")->size(65, 42)->gravity(Gravity::CenterX),
          label("欢迎来到Vexa", 30, DARK_0, PF_SEMIBOLD)->gravity(Gravity::CenterX)->marginTop(10),
          label("立即开启全新社交体验", 15, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(6),
          signInBar(ui(), bound([this] { buttonClick(); }))->marginTop(44),
      });
}

bool WelcomePage::agreed() const {
  return hasConsent(context());
}

void WelcomePage::initListener() {
  events().addListener(kConsentEvent, bound([this](const Value&) {
                         hasTriggered_ = true;
                         // The page never disappeared under its own dialog, so no appearance will follow.
                         if (window().isVisible()) appeared();
                       }));
}

void WelcomePage::trigger() {
  // Returns before the flag is cleared, so a call without consent does not spend the prefetch.
  if (!hasTriggered_ || !agreed()) return;
  hasTriggered_ = false;
  presenter_->getPhoneNumber(
      bound([this](bool success, const std::string&, int) { isOneStepLoginSuccess_ = success; }));
}

void WelcomePage::appeared() {
  trigger();
  // The order matters: `ShowPv` is set only once there is consent, so an earlier appearance does
  // not use up the single report.
  if (agreed() && !std::exchange(ShowPv, true)) context().analytics.upload("vexa_welcome_pv");
}

void WelcomePage::buttonClick() {
  context().analytics.upload("login_welcome_click_button");
  // A user who left the consent page without agreeing is asked again at each tap.
  if (!agreed()) return context().openPage(kConsentPage);
  context().openPage(isOneStepLoginSuccess_ ? "OneStepLoginPage.lua?bid=1003649"
                                            : "NormalLoginPage.lua?bid=1003649");
}

}  // namespace vexa::login
