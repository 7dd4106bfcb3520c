#pragma once

#include "localapi/api/Call.h"

// The API, one table for each area.
namespace vexa::localapi {

Endpoints signInEndpoints();
Endpoints profileEndpoints();
Endpoints relationEndpoints();
Endpoints stylingEndpoints();
Endpoints postEndpoints();
Endpoints commentEndpoints();
Endpoints likeEndpoints();
Endpoints noticeEndpoints();
Endpoints avatarEndpoints();
Endpoints talkingAvatarEndpoints();
Endpoints directoryEndpoints();

}  // namespace vexa::localapi
