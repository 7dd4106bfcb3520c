#pragma once

#include "localapi/api/Call.h"

// Users as answers carry them. A `user` is a row of the view `people`.
namespace vexa::localapi {

// Refuses an unknown user, and one whose account is being deleted.
Map findUser(Call& call, const Value& id);

// What a post, a comment or a list row says of a user.
Map userSummary(Call& call, const Map& user);
Map userProfile(Call& call, const Map& user);
// The profile with the tags and the region, as the profile page and the match card show it.
Map userDetails(Call& call, const Map& user);

// The caller's relation to that user: "none", "fans", "follow" or "both".
std::string_view relationTo(Call& call, const Value& id);
bool hasBlockedCaller(Call& call, const Value& id);

}  // namespace vexa::localapi
