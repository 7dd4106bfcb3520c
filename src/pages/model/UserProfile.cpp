/*
 * Reads a user along with the nested places and avatars, and words the age for display. The source
 * map is kept beside the parsed fields because saveOwnProfile stores that map and not the fields.
 */
#include "pages/model/UserProfile.h"

#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr int64_t kDefaultAge = 18;

}  // namespace

NamedPlace NamedPlace::from(const Value& place) {
  return {place["id"].toText(), place["name"].toText()};
}

UserProfile UserProfile::from(const Value& profile) {
  // School and hometown stay empty unless they come as objects, so an absent place differs from
  // one with an empty name.
  return {
      .userId = profile["userId"].toText(),
      .name = profile["name"].toText(),
      .sex = profile["sex"].text(),
      .age = readWhole(profile["age"]),
      .birthday = profile["birthday"].text(),
      .sign = profile["sign"].toText(),
      .school = readOptional<NamedPlace>(profile["school"]),
      .hometown = readOptional<NamedPlace>(profile["hometown"]),
      .avatarBgUrl = profile["avatarBgUrl"].text(),
      .avatars = readList<AvatarItemInfo>(profile["avatars"]),
      .action = profile["action"].text(),
      .source = tables::sourceOf(profile),
  };
}

std::string UserProfile::ageText() const {
  // The default applies to the text alone; age itself stays empty, so callers can still tell that
  // none was given.
  return std::to_string(age.value_or(kDefaultAge)) + "岁";
}

}  // namespace vexa
