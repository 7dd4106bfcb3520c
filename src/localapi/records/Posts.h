#pragma once

#include "localapi/api/Call.h"

// Posts and comments as answers carry them.
namespace vexa::localapi {

// Both give the row, and refuse what is deleted or hidden from the caller.
Map findPost(Call& call, const Value& id);
Map findComment(Call& call, const Value& id);

// The rows of a user's posts that the caller may see, newest first; with `before`, those of a lower id.
std::vector<Map> postsOf(Call& call, const Map& author, Page page, int64_t before = 0);

Map feedInfo(Call& call, const Map& post);
Map commentInfo(Call& call, const Map& comment);
int64_t commentCount(Call& call, const Map& post);

}  // namespace vexa::localapi
