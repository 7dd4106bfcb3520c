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

  // The code that the local API's text messages carry.
  std::string localSmsCode = "123456";

  // Throws `std::invalid_argument`, naming the key, for an unknown key or a value of the wrong kind.
  static Settings fromJson(std::string_view text);

  // Fills the hosts that are not set, and the addresses that derive from them. `baseUrl` is the API's.
  void resolve(std::string_view baseUrl);
};

}  // namespace vexa
