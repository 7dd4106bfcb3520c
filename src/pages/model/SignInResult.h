#pragma once

#include "pages/model/UserProfile.h"

namespace vexa {

// The data of the answers to signing in and to registering.
struct SignInResult {
  std::string userId;
  std::optional<std::string> sessionId;
  std::string imToken;
  std::optional<UserProfile> profile;

  // For a new user: whether the avatar recorder may be skipped, as sent, and the token that registration
  // needs.
  Value skipShoot = 0;
  std::optional<std::string> smsToken;
  std::optional<std::string> oneKeyToken;

  static SignInResult from(const Value& data);
};

}  // namespace vexa
