#pragma once

#include "pages/util/BaseClass.h"

// The user's consent to the agreements, and the texts that link to them.
namespace vexa::login {

// Posted by the consent dialog and by the carrier's, on "同意".
inline constexpr char kConsentEvent[] = "PrivacyMainView_gotoLogin";
inline constexpr char kCarrierConsentEvent[] = "PrivacyPhoneView_gotoLogin";

inline constexpr std::string_view kConsentPage = "PrivacyConfirmPage.lua?bid=1003649&gotoType=1";

// Android keeps it in the host's session, iOS in a preference.
bool hasConsent(const PageContext& context);
void storeConsent(PageContext& context);

// Dark text that opens `url` in the host's web container.
TextRun webLink(const BaseClass& owner, std::string text, const std::string& url);

}  // namespace vexa::login
