#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The deployment's values. Each field is a key of the settings file.
struct Settings {
  // Empty until `resolve`: the embedded local API stands in for all three.
  std::string apiBaseUrl;
  std::string extensionHost;
  std::string contentHost;

  // Page addresses are names; nothing fetches them.
  std::string pageHost = "https://vexa.example";
  std::string testPageHost = "https://test-pages.vexa.example";

  // What an address contains in a test environment, and while it is being hot-reloaded.
  std::string testMarker = "https://test-pages";
  std::string iosHotReloadMarker = "http://hot-reload";
  std::string androidHotReloadMarker = "https://reload.vexa.example";

  // Where pictures named by an image id, and emoticons, are. Empty until `resolve`: the content host.
  std::string imageHost;
  std::string avatarImageHost;
  std::string emoticonHost;

  std::string passportHost = "https://passport.vexa.example";
  // The web page on which any kind of abuse is reported.
  std::string sharedReportUrl = "https://vexa.example/report/index.html";

  // The app's own web pages. Empty until `resolve`: on the content host.
  std::string agreementUrl;
  std::string privacyUrl;
  std::string helpUrl;
  // The sample clip that introduces talking avatars. Empty until `resolve`: on the content host.
  std::string avatarSampleUrl;

  // The code that the local API's text messages carry.
  std::string localSmsCode = "123456";
  // The number that the desktop's carrier reports for one-tap sign-in; empty for a phone without a SIM.
  std::string localCarrierNumber = "13800000001";
  // What a registration sends when no sign-in gave it a token.
  std::string fallbackOneKeyToken = "00000000-0000-0000-0000-000000000000";

  // The carriers' terms. Empty until `resolve`: on the content host.
  std::string mobileTermsUrl;
  std::string telecomTermsUrl;
  std::string unicomTermsUrl;

  // Throws `std::invalid_argument`, naming the key, for an unknown key or a value of the wrong kind.
  static Settings fromJson(std::string_view text);

  // Fills the hosts that are not set, and the addresses that derive from them. `baseUrl` is the API's.
  void resolve(std::string_view baseUrl);
};

}  // namespace vexa
