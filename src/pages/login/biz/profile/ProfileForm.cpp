/*
 * Holds the form's values and converts them to and from maps. `bind` reads a profile in, `saved`
 * writes the same nested shape out again, and `registration` writes flat ids for the server. Both
 * outputs start from the texts that `texts` collects and add school and hometown only when these
 * have an id.
 */
#include "pages/login/biz/profile/ProfileForm.h"

#include "pages/login/biz/hometown/Area.h"
#include "pages/util/MetaTableConfig.h"
#include "pages/util/StringUtils.h"

namespace vexa::login {
namespace {

// Static storage keeps these entries alive for the whole run, so a form can hold a plain pointer
// to one.
constexpr struct {
  StockAvatar MALE;
  StockAvatar FEMALE;
} DEFAUTL_AVATAR = {
    .MALE = {.avatarGuid = "200E23E9-C530-46BB-9160-6DD846C6C59A20230220",
             .avatarOriginGuid = "200E23E9-C530-46BB-9160-6DD846C6C59A20230220",
             .avatarBgGuid = "E23877CD-C604-437B-A2D9-C9346940362F20230307",
             .content = "男生",
             .contentType = "M"},
    .FEMALE = {.avatarGuid = "EFFE60A6-64C9-4AFE-B7A3-B2EE87149E3720230228",
               .avatarOriginGuid = "EFFE60A6-64C9-4AFE-B7A3-B2EE87149E3720230228",
               .avatarBgGuid = "CB472682-D285-42E9-B7C3-1C82F7C95B2920230220",
               .content = "女生",
               .contentType = "F"},
};

}  // namespace

const StockAvatar* StockAvatar::of(std::string_view sex) {
  return sex == "M" ? &DEFAUTL_AVATAR.MALE : sex == "F" ? &DEFAUTL_AVATAR.FEMALE : nullptr;
}

std::string StockAvatar::imgUrl(const std::string& avatarImageHost) const {
  // The picture shown comes from `avatarBgGuid`, not from `avatarGuid`.
  return imageAddress(avatarImageHost + "/avatar", avatarBgGuid, true);
}

void ProfileForm::bind(const UserProfile& profile) {
  name = profile.name;
  sign = profile.sign;
  birthdayData = profile.birthday;
  // "2001-05-09" gives three parts and sets the numbers. A text with any other count, such as an
  // empty one, leaves them unchanged.
  if (const auto parts = strings::split(profile.birthday, "-"); parts.size() == 3)
    birthday = Date::from(parts[0], parts[1], parts[2]);
  // School, hometown and sex replace the old value only when the profile has them, unlike the
  // texts above.
  if (profile.school) school = profile.school;
  if (profile.hometown) hometown = *profile.hometown;
  if (const auto* stock = StockAvatar::of(profile.sex)) currentSexType = stock;
}

Map ProfileForm::texts() const {
  return {{"name", name},
          {"birthday", birthdayData.empty() ? Date().paddedText() : birthdayData},
          {"sex", sex()},
          {"sign", sign}};
}

Map ProfileForm::saved() const {
  // `texts` returns a new map, so the additions below do not touch the form.
  const Map fields = texts();
  if (hasSchool()) fields.put("school", Map{{"id", school->id}, {"name", school->name}});
  if (!hometown.id.empty())
    fields.put("hometown", Map{{"id", idToSave(hometown.id)}, {"name", hometown.name}});
  return fields;
}

Map ProfileForm::registration() const {
  const Map fields = texts();
  if (hasSchool()) fields.put("schoolId", school->id);
  if (!hometown.id.empty()) fields.put("homeTownId", idToSave(hometown.id));
  return fields;
}

}  // namespace vexa::login
