#include "pages/login/biz/privacy/Consent.h"

#include "host/services/Session.h"

namespace vexa::login {
namespace {

constexpr std::string_view kConsentKey = "VEXA_AGREEE_PRIVACY";
constexpr double kTapArea = 30;
constexpr double kBoxSize = 16;

}  // namespace

bool hasConsent(const PageContext& context) {
  return context.IS_ANDROID ? context.session.hasAgreedToPrivacy()
                            : context.preferences.get(kConsentKey, "0") == "1";
}

void storeConsent(PageContext& context) {
  if (context.IS_ANDROID) return context.session.agreeToPrivacy();
  context.preferences.save(kConsentKey, "1");
}

TextRun webLink(const BaseClass& owner, std::string text, const std::string& url) {
  const auto open = [&owner, url] {
    owner.context().openNative("open_zq_web", {{"url", url}}, Transition::None);
  };
  return {.text = std::move(text), .color = DARK_0, .onTap = owner.bound(open)};
}

void ConsentRow::autoInit(std::string_view untickedImage) {
  untickedImage_ = untickedImage;
  box_ = ui().image()->size(kTapArea, kTapArea)->padding(Insets::all((kTapArea - kBoxSize) / 2));
  box_->onClick(bound([this] { tick(!isAgreePrivacy); }));
  agreeLabel = label({}, 12, DARK_0_40)->weight(1)->marginTop(6)->lines(3)->lineSpacing(3);
  contentView = ui().row()->width(kMatch)->addViews({box_, agreeLabel});
  checkImageChanged();
}

void ConsentRow::setAgreements(const RichText& links) {
  RichText sentence{{"我已阅读并同意"}};
  sentence.insert(sentence.end(), links.begin(), links.end());
  sentence.push_back({"，未注册用户将会自动注册为新用户"});
  agreeLabel->richText(std::move(sentence));
}

void ConsentRow::tick(bool agreed) {
  isAgreePrivacy = agreed;
  checkImageChanged();
}

void ConsentRow::checkImageChanged() {
  box_->image(context().iconUrl(isAgreePrivacy ? "black_check_checked.png" : untickedImage_));
}

}  // namespace vexa::login
