/*
 * Turns the settings text into a `Settings` and then fills its blanks. One table ties key names to
 * fields, and both methods walk it. `fromJson` comes first, since `resolve` derives values only
 * for fields that are still empty.
 */
#include "host/services/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "host/value/Json.h"

namespace vexa {
namespace {

// A row of the table. Rows that leave out `contentPath` get an empty one, which keeps `resolve`
// from deriving an address for them.
struct Key {
  std::string_view name;
  std::string Settings::*field;
  // For an address that is on the content host unless it is set.
  std::string_view contentPath;
};

// clang-format off
constexpr Key kKeys[] = {
    {"apiBaseUrl", &Settings::apiBaseUrl},
    {"extensionHost", &Settings::extensionHost},
    {"contentHost", &Settings::contentHost},
    {"pageHost", &Settings::pageHost},
    {"testPageHost", &Settings::testPageHost},
    {"testMarker", &Settings::testMarker},
    {"iosHotReloadMarker", &Settings::iosHotReloadMarker},
    {"androidHotReloadMarker", &Settings::androidHotReloadMarker},
    {"imageHost", &Settings::imageHost},
    {"avatarImageHost", &Settings::avatarImageHost},
    {"emoticonHost", &Settings::emoticonHost},
    {"passportHost", &Settings::passportHost},
    {"sharedReportUrl", &Settings::sharedReportUrl},
    {"agreementUrl", &Settings::agreementUrl, "/fep/quarn/vexa_app/zq/official_site/agreement.html?_bid=1003651&_wk=1"},
    {"privacyUrl", &Settings::privacyUrl, "/fep/quarn/vexa_app/zq/official_site/privacy.html?_bid=1003651&_wk=1"},
    {"helpUrl", &Settings::helpUrl, "/web/help.html"},
    {"avatarSampleUrl", &Settings::avatarSampleUrl, "/clips/avatar_sample.mp4"},
    {"localSmsCode", &Settings::localSmsCode},
    {"localCarrierNumber", &Settings::localCarrierNumber},
    {"fallbackOneKeyToken", &Settings::fallbackOneKeyToken},
    {"mobileTermsUrl", &Settings::mobileTermsUrl, "/web/terms-mobile.html"},
    {"telecomTermsUrl", &Settings::telecomTermsUrl, "/web/terms-telecom.html"},
    {"unicomTermsUrl", &Settings::unicomTermsUrl, "/web/terms-unicom.html"},
};
// clang-format on

}  // namespace

// Starts from the header's defaults, so an absent key keeps its default, while a key given as ""
// replaces it with an empty text.
Settings Settings::fromJson(std::string_view text) {
  const auto file = parseJson(text);
  if (!file || !file->isMap()) throw std::invalid_argument("the settings are not a JSON object");

  Settings settings;
  for (const auto& [name, value] : file->map()) {
    const auto key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys)) throw std::invalid_argument(fmt::format("unknown setting \"{}\"", name));
    if (!value.isText()) throw std::invalid_argument(fmt::format("the setting \"{}\" must be a text", name));
    settings.*key->field = value.text();
  }
  return settings;
}

void Settings::resolve(std::string_view baseUrl) {
  // Trailing slashes go from configured values too, as the paths in the table begin with one:
  // "host/" would otherwise give "host//web/help.html".
  for (auto* host : {&apiBaseUrl, &extensionHost, &contentHost}) {
    if (host->empty()) *host = baseUrl;
    while (host->ends_with('/')) host->pop_back();
  }
  // Has to follow the loop above, so that these copy a `contentHost` that is already filled and
  // trimmed.
  for (auto* host : {&imageHost, &avatarImageHost, &emoticonHost}) {
    if (host->empty()) *host = contentHost;
  }
  for (const auto& key : kKeys) {
    auto& address = this->*key.field;
    if (address.empty() && !key.contentPath.empty()) address = contentHost + std::string(key.contentPath);
  }
}

}  // namespace vexa
