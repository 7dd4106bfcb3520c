#pragma once

#include "pages/model/SignInResult.h"
#include "pages/util/HttpRequestManager.h"

// The signed-in user's own profile: its copy in the preferences, and the request that changes it.
namespace vexa {

inline constexpr std::string_view kOwnProfileKey = "VEXA_PROFILE";
inline constexpr std::string_view kOwnAvatarKey = "VEXA_PROFILE_AVATAR";
inline constexpr std::string_view kOwnNameKey = "VEXA_PROFILE_NAME";

// Stores the profile as the server sent it. Signing out leaves it there.
void saveOwnProfile(PageContext& context, const UserProfile& profile);
std::optional<UserProfile> loadOwnProfile(const PageContext& context);

// Signs the host's session in and stores the profile, its avatar and its name, as far as the result has them.
void completeSignIn(PageContext& context, const SignInResult& result);

// Saves these fields on the server, with alerts on.
void editProfile(PageContext& context, const Map& fields, HttpRequestManager::Completion complete);

}  // namespace vexa
