#pragma once

#include "localapi/store/Database.h"

namespace vexa::localapi {

inline constexpr int64_t kKnownUser = 10001;

// Fill a new database with the little world of docs/local-api.md, dated back from `now`.
void seedPeople(Database& db, int64_t now);
void seedPosts(Database& db, int64_t now);

inline void seedWorld(Database& db, int64_t now) {
  seedPeople(db, now);
  seedPosts(db, now);
}

}  // namespace vexa::localapi
