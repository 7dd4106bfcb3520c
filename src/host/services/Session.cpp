#include "host/services/Session.h"

#include "host/value/Json.h"

namespace vexa {
namespace {

// The user is one entry, so that a store never holds half of one.
constexpr std::string_view kUserKey = "user";
constexpr std::string_view kPrivacyKey = "agreedToPrivacy";

}  // namespace

Session::Session(Preferences& store) : store_(store) {
  const Value saved = parseJson(store.get(kUserKey)).value_or(Value());
  user_ = {saved["userId"].text(),       saved["sessionId"].text(),
           saved["messageToken"].text(), saved["name"].text(),
           saved["avatar"].text(),       static_cast<int>(saved["membershipType"].whole())};
}

bool Session::canRead(const Preferences& store) {
  // A value that is not a text gives the fallback, which is no JSON.
  const auto saved = store.get(kUserKey, "?");
  if (!store.contains(kUserKey) || saved.empty()) return true;
  const Value user = parseJson(saved).value_or(Value());
  return user["userId"].isText() && user["sessionId"].isText();
}

void Session::signIn(User user) {
  user_ = std::move(user);
  store_.save(kUserKey, toJson(Map{{"userId", user_.userId},
                                   {"sessionId", user_.sessionId},
                                   {"messageToken", user_.messageToken},
                                   {"name", user_.name},
                                   {"avatar", user_.avatar},
                                   {"membershipType", user_.membershipType}}));
}

void Session::signOut() {
  user_ = {};
  store_.save(kUserKey, "");
  if (onSignOut) onSignOut();
}

bool Session::hasAgreedToPrivacy() const {
  return store_.contains(kPrivacyKey);
}

void Session::agreeToPrivacy() {
  store_.save(kPrivacyKey, "1");
}

}  // namespace vexa
