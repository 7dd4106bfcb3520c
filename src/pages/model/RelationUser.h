#pragma once

#include "pages/model/UserProfile.h"

namespace vexa {

// The viewer's relation to a user, as the server words it.
struct Relation {
  static constexpr std::string_view kNone = "none";
  // The user follows the viewer.
  static constexpr std::string_view kFans = "fans";
  // The viewer follows the user.
  static constexpr std::string_view kFollow = "follow";
  static constexpr std::string_view kBoth = "both";

  static bool viewerFollows(std::string_view relation) { return relation == kFollow || relation == kBoth; }
};

// One row of a relation list or of the blacklist.
struct RelationUser {
  std::string userId;
  // Empty when the server names none.
  std::string relation;
  std::string timeDesc;
  UserProfile profile;

  static RelationUser from(const Value& row) {
    return {row["userId"].toText(), row["relation"].text(), row["timeDesc"].toText(),
            UserProfile::from(row["profile"])};
  }
};

}  // namespace vexa
