/*
 * Checks what a user writes of themselves and stores it in the caller's row of `users`.
 * saveProfileFields goes through a table of request keys and savers, and runs a saver only when
 * its key is in the request. A saver refuses before its first write, and a refusal leaves those
 * after it unrun.
 */
#include "localapi/records/ProfileFields.h"

#include <QString>

#include "localapi/api/Calendar.h"
#include "localapi/records/Avatars.h"
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

constexpr size_t kLongestName = 12;
constexpr size_t kLongestSign = 30;
constexpr int kYoungestAge = 18;

void saveName(Call& call) {
  call.db.run("UPDATE users SET name = ? WHERE id = ?", {checkedName(call), call.me});
}

void saveSign(Call& call) {
  // There is no lower bound: an empty sign passes and clears the earlier one.
  const auto sign = call.text("sign");
  require(characterCount(sign) <= kLongestSign, Code::BadRequest, "个性签名不能超过30个字");
  call.db.run("UPDATE users SET sign = ? WHERE id = ?", {sign, call.me});
}

void saveBirthday(Call& call) {
  const auto birthday = Birthday::parse(call.text("birthday"));
  require(birthday.has_value(), Code::BadRequest, "生日格式不正确");
  require(birthday->age(call.now) >= kYoungestAge, Code::BadRequest, "满18岁才能使用");
  // Stored as the parsed date written out again, since birthdayOf in Users.cpp needs text that
  // parses.
  call.db.run("UPDATE users SET birthday = ? WHERE id = ?", {birthday->toText(), call.me});
}

void saveSchool(Call& call) {
  const auto school = call.whole("schoolId");
  // An empty id skips the lookup, so that a school can be taken off the profile; any other must
  // have a name in the directory.
  require(call.text("schoolId").empty() || !schoolName(school).empty(), Code::BadRequest, "学校不存在");
  call.db.run("UPDATE users SET school = ? WHERE id = ?", {school, call.me});
}

void saveHometown(Call& call) {
  const auto area = call.whole("homeTownId");
  require(call.text("homeTownId").empty() || !areaNames(area).empty(), Code::BadRequest, "地区不存在");
  call.db.run("UPDATE users SET hometown = ? WHERE id = ?", {area, call.me});
}

// A stock avatar, or the result of a stylising job, which brings its art styles in place of the earlier ones.
void saveAvatar(Call& call) {
  const auto guid = call.text("avatarGuid");
  auto picture = stockPortrait(guid);
  if (picture.empty()) {
    // The job must have made this very picture from the named original, and belong to the caller
    // or to user 0; another user's is refused.
    const auto job = call.db.row("SELECT * FROM stylings WHERE guid = ? AND result = ? AND user IN (0, ?)",
                                 {call.text("avatarOriginGuid"), guid, call.me});
    require(job.has_value(), Code::BadRequest, "头像已失效，请重新拍摄");
    picture = guid;
    // Deleted before the new styles are added, which carry the same title and would go too.
    call.db.run("DELETE FROM avatars WHERE user = ? AND style = ?", {call.me, kArtStylesTitle});
    addArtStyles(call.db, call.me, (*job)["source"].text(), call.now);
    call.db.run("UPDATE users SET shot_at = ?, avatar_news = ? WHERE id = ?",
                {call.now, int{kAvatarDot}, call.me});
  }
  addAvatar(call.db, call.me, {picture, kOwnLookTitle, picture});
  call.db.run("UPDATE users SET avatar = ? WHERE id = ?", {picture, call.me});
}

constexpr std::pair<std::string_view, void (*)(Call&)> kFields[] = {
    {"name", saveName},       {"sign", saveSign},           {"birthday", saveBirthday},
    {"schoolId", saveSchool}, {"homeTownId", saveHometown}, {"avatarGuid", saveAvatar},
};

}  // namespace

// Counts code points, not bytes or UTF-16 units: "昵称" is 6 bytes and counts 2, and an emoji
// outside the basic plane counts 1.
size_t characterCount(std::string_view text) {
  return QString::fromUtf8(text).toUcs4().size();
}

bool isBlank(std::string_view text) {
  return QString::fromUtf8(text).trimmed().isEmpty();
}

std::string checkedName(Call& call) {
  auto name = call.text("name");
  require(!isBlank(name), Code::BadRequest, "请输入昵称");
  require(characterCount(name) <= kLongestName, Code::BadRequest, "昵称不能超过12个字");
  // The caller's own row is left out, so that saving an unchanged name is not refused as taken.
  require(!call.db.number("SELECT 1 FROM users WHERE name = ? AND id <> ?", {name, call.me}), Code::NameTaken,
          "该昵称已被占用");
  return name;
}

std::string checkedSex(Call& call, std::string_view key) {
  auto sex = call.text(key);
  require(sex == "M" || sex == "F", Code::BadRequest, "请选择性别");
  return sex;
}

void saveProfileFields(Call& call) {
  // The table's order decides, not the request's: a bad "sign" is refused after "name" has been
  // written.
  for (const auto& [key, save] : kFields) {
    if (call.parameters.contains(key)) save(call);
  }
}

}  // namespace vexa::localapi
