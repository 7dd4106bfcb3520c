/*
 * Reads and stores the user's consent in the place that the platform uses, and builds the tappable
 * links to the agreements.
 */
#include "pages/login/biz/privacy/Consent.h"

#include "host/services/Session.h"

namespace vexa::login {
namespace {

constexpr std::string_view kConsentKey = "VEXA_AGREEE_PRIVACY";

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
  // `url` is copied because the tap comes after the caller's string may be gone; `owner` is only
  // referred to and must still exist then.
  const auto open = [&owner, url] {
    owner.context().openNative("open_zq_web", {{"url", url}}, Transition::None);
  };
  return {.text = std::move(text), .color = DARK_0, .onTap = owner.bound(open)};
}

}  // namespace vexa::login
