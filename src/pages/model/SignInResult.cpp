/*
 * Reads a sign-in answer. An absent session or token stays an empty optional, which completeSignIn
 * relies on to decide whether to sign the session in.
 */
#include "pages/model/SignInResult.h"

namespace vexa {

SignInResult SignInResult::from(const Value& data) {
  return {
      .userId = data["userId"].toText(),
      .sessionId = readText(data["sessionId"]),
      .imToken = data["imToken"].toText(),
      .profile = readOptional<UserProfile>(data["profile"]),
      .skipShoot = data["skipShoot"].isPresent() ? data["skipShoot"] : 0,
      .smsToken = readText(data["smsToken"]),
      .oneKeyToken = readText(data["oneKeyToken"]),
  };
}

}  // namespace vexa
