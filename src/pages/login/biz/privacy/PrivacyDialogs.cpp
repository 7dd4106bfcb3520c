/*
 * Asks for consent in two dialogs that share one card. Each reports agreement by an event that the
 * waiting sign-in page listens for, and a refusal posts nothing, so that page stays as it was. The
 * general dialog stores the consent before it posts, while the carrier's leaves the stored state
 * alone.
 */
#include "pages/login/biz/privacy/PrivacyDialogs.h"

#include "host/services/Settings.h"
#include "pages/login/biz/privacy/Consent.h"

namespace vexa::login {
namespace {

constexpr double kScreenMargin = 22;
// Nineteen characters, at which no line breaks inside an agreement's title.
constexpr double kMessageWidth = 272;

}  // namespace

void ConsentCard::autoInit(Action disagree, Action agree, TextRun more) {
  DialogCard::autoInit({.title = "服务协议及隐私保护",
                        .cancel = {"不同意", std::move(disagree)},
                        .confirm = {"同意", std::move(agree)}});
  // `more` is appended even when it is the empty default, which adds no text.
  setMessage({{"为了更好的保障您的合法权益，请您阅读并同意以下协议"},
              webLink(*this, "《用户协议》 ", context().settings.agreementUrl),
              webLink(*this, "《隐私政策》", context().settings.privacyUrl),
              std::move(more)});

  // Leaves 22 on either side: a screen 375 wide gets a card of 331.
  card->width(context().kScreenWidth - 2 * kScreenMargin);
  titleLabel->fontSize(20);
  messageLabel->fontSize(14)->textColor(DARK_0_40)->lines(4)->width(kMessageWidth)->gravity(Gravity::CenterX);
  cancelButton->fontSize(14)->bgColor(WHITE)->border(0.5, white(0, 0.2));
  confirmButton->fontSize(14);
}

void PrivacyMainView::autoInit() {
  ConsentCard::autoInit(bound([this] { disagree(); }), bound([this] { agree(); }));
}

void PrivacyMainView::disagree() {
  context().Toast("你需要查看并同意相关协议我们才能继续为你提供服务", context().IS_ANDROID ? 0 : 0.3);
  window().close(Transition::None);
}

void PrivacyMainView::agree() {
  storeConsent(context());
  window().close(Transition::None);
  // `NormalLoginPage` answers this by ticking its box and signing in, so the consent has to be
  // stored by now.
  events().post(kConsentEvent);
}

void PrivacyPhoneView::autoInit() {
  const auto dialog =
      make<ConsentCard>(bound([this] { window().close(Transition::None); }), bound([this] { agree(); }),
                        webLink(*this, param("source").toText(), param("link").text()));
  // A tap on the dialog's content view outside its buttons counts as a refusal: it closes the
  // window without an event.
  dialog->contentView->onClick(bound([this] { window().close(); }));
  window().addView(dialog);
}

void PrivacyPhoneView::agree() {
  // Opened without "gotoLogin", the dialog only closes, and no sign-in follows.
  if (param("gotoLogin").isPresent()) events().post(kCarrierConsentEvent);
  window().close(Transition::None);
}

}  // namespace vexa::login
