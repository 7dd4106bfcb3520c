#pragma once

#include <string>

#include "host/runtime/Bound.h"
#include "host/services/Preferences.h"

namespace vexa {

// Who is signed in. It lives in a store of its own, which the pages never see.
class Session {
 public:
  struct User {
    std::string userId;
    std::string sessionId;
    std::string messageToken;
    std::string name;
    std::string avatar;
    // 0 none; 1 and 2 member; 3 and 4 super member.
    int membershipType = 0;
  };

  explicit Session(Preferences& store);

  // Whether the user in the store, if any, is one that can be read. A host sets aside a store that fails
  // this, rather than signing out in silence.
  static bool canRead(const Preferences& store);

  // Empty while signed out.
  const User& user() const { return user_; }
  const std::string& userId() const { return user_.userId; }
  bool isSignedIn() const { return !user_.userId.empty() && !user_.sessionId.empty(); }

  void signIn(User user);
  void signOut();

  bool hasAgreedToPrivacy() const;
  void agreeToPrivacy();

  // The host returns to its welcome page here.
  Action onSignOut;

 private:
  Preferences& store_;
  User user_;
};

}  // namespace vexa
