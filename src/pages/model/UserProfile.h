#pragma once

#include "pages/model/AvatarItemInfo.h"

namespace vexa {

// A school or a hometown.
struct NamedPlace {
  std::string id;
  std::string name;

  static NamedPlace from(const Value& place);
};

// One user, or the part of one that comes with a post, a comment or a list row.
struct UserProfile {
  static constexpr std::string_view kUndisclosedHometown = "-1";

  std::string userId;
  std::string name;
  // "M", "F", or empty.
  std::string sex;
  std::optional<int64_t> age;
  // "2000-01-01"
  std::string birthday;
  std::string sign;
  std::optional<NamedPlace> school;
  std::optional<NamedPlace> hometown;
  std::string avatarBgUrl;
  std::vector<AvatarItemInfo> avatars;
  // The goto string of the user's profile page.
  std::string action;
  // The object exactly as the server sent it.
  Map source;

  static UserProfile from(const Value& profile);
  // "18岁" without an age.
  std::string ageText() const;
};

}  // namespace vexa
