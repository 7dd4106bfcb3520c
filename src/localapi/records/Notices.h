#pragma once

#include "localapi/store/Database.h"

namespace vexa::localapi {

// Something that `actor` did to `user`. It goes when its post or comment is deleted.
struct Notice {
  std::string_view type;
  Value user;
  Value actor;
  Value post;
  Value comment;
  // The thumbnail.
  Value picture;
};

// Nobody is told of their own doings, or twice of the same thing.
void notify(Database& db, const Notice& notice, int64_t time);

}  // namespace vexa::localapi
