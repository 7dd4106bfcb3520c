/*
 * Keeps a local copy of the signed-in user's profile and sends edits to the server. editProfile
 * does not touch the copy, so storing the changed profile is left to its caller.
 */
#include "pages/model/OwnProfile.h"

#include "host/value/Json.h"
#include "pages/util/PageContext.h"

namespace vexa {

void saveOwnProfile(PageContext& context, const UserProfile& profile) {
  // Storing the source instead of the parsed fields also keeps what UserProfile does not name, and
  // lets loadOwnProfile read it back through the same reader.
  context.preferences.save(kOwnProfileKey, toJson(profile.source));
}

std::optional<UserProfile> loadOwnProfile(const PageContext& context) {
  // Text that does not parse becomes an empty Value, which gives no profile.
  return readOptional<UserProfile>(parseJson(context.preferences.get(kOwnProfileKey)).value_or(Value()));
}

void completeSignIn(PageContext& context, const SignInResult& result) {
  const UserProfile profile = result.profile.value_or(UserProfile());
  if (result.sessionId) {
    context.session.signIn(
        {result.userId, *result.sessionId, result.imToken, profile.name, profile.avatarBgUrl});
  }
  // A result without a profile leaves the stored copy, avatar and name as they were, even though
  // the session may just have been signed in with an empty name.
  if (!result.profile) return;
  saveOwnProfile(context, profile);
  context.preferences.save(kOwnAvatarKey, profile.avatarBgUrl);
  context.preferences.save(kOwnNameKey, profile.name);
}

void editProfile(PageContext& context, const Map& fields, HttpRequestManager::Completion complete) {
  context.HttpRequestManager.post(context.extensionUrl("/vexa/user/profile/edit"), fields,
                                  std::move(complete));
}

}  // namespace vexa
