#pragma once

#include "localapi/api/Call.h"

// What a user writes: checked alike at registration and in the editors.
namespace vexa::localapi {

size_t characterCount(std::string_view text);
bool isBlank(std::string_view text);

// The request's "name"; refuses one that is blank, too long or another user's.
std::string checkedName(Call& call);
std::string checkedSex(Call& call, std::string_view key);

// Saves those of "name", "sign", "birthday", "schoolId", "homeTownId" and "avatarGuid" that the request
// has, to the caller's profile.
void saveProfileFields(Call& call);

}  // namespace vexa::localapi
