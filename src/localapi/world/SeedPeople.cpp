/*
 * Fills a new database with users, their avatars, follows, blocks and avatar likes. addUsers must
 * run first: the other steps name its users by id, and addAvatarLikes reads back the known user's
 * avatars. Ids are 10000 plus a running number, so kCast takes 10001 to 10013 and kCrowd 10014 to
 * 10060, and the ranges written out in addRelations depend on the lengths of both lists.
 */
#include <fmt/format.h>

#include "localapi/api/Calendar.h"
#include "localapi/art/Portrait.h"
#include "localapi/records/Avatars.h"
#include "localapi/records/Notices.h"
#include "localapi/world/Seed.h"

namespace vexa::localapi {
namespace {

struct Person {
  const char* name;
  const char* birthday;
  int school;
  int hometown;
  const char* sign;
};

// The nth user has the id 10000 + n and the nth portrait, and so the sex of that portrait.
constexpr Person kCast[] = {
    {"林小满", "2002-05-21", 125, 330106, "把日子过成喜欢的样子，慢一点也没关系"},
    {"苏念", "2001-10-08", 126, 330102, "画画的，偶尔也画饼"},
    {"陈屿", "2000-07-15", 115, 310110, "周末不在山里，就在去山里的路上"},
    {"夏栀", "2003-03-12", 130, 350203, "海边长大，可乐要加冰"},
    {"周一川", "1999-12-03", 102, 110108, ""},
    {"温晚晴", "2002-08-30", 145, 510107, "收集日落的第 412 天"},
    {"江予白", "2001-01-26", 135, 420106, "白天写代码，晚上弹吉他"},
    {"许桃桃", "2004-04-18", 139, 440106, "人生苦短，再来一碗"},
    {"顾北辰", "2000-11-11", 150, 610113, "抬头看星星的人"},
    {"唐糖", "2003-06-25", 137, 430104, "今天也要甜一点"},
    {"沈星野", "2002-02-22", 121, 320106, "骑车、拍照、等一场雪"},
    {"叶知秋", "2001-09-19", 148, 532901, "在大理，看云的时间比看手机多"},
    {"陆时安", "1998-05-02", 0, 0, "暂时不想认识新朋友"},
};

// Names only; addUsers borrows the rest from kCast. These 47 reach up to 10060, the last user that
// addRelations blocks.
constexpr const char* kCrowd[] = {
    "橘子汽水", "阿澈",     "半颗柠檬",   "山间慢递",   "小鹿乱逛", "北岛听风",   "一只云朵",   "野生宇航员",
    "芋泥波波", "南风知意", "晚安小熊",   "白桃乌龙",   "月亮邮差", "大橙子",     "草莓星球",   "追风少年",
    "七分甜",   "林间有雾", "海盐芝士",   "吃瓜小队长", "慢半拍",   "冬日暖阳",   "栗子同学",   "旧巷猫",
    "熬夜冠军", "路人甲",   "今日宜发呆", "打卡机器",   "不吃香菜", "风一样",     "三分钟热度", "潜水员",
    "柚子茶",   "隔壁老王", "小透明",     "杠上开花",   "随便看看", "夜猫子",     "代购小妹",   "健身教练",
    "匿名网友", "复读机",   "南瓜粥",     "无名之辈",   "气泡水",   "广告位招租", "最后一名",
};

// Stores the portrait twice, in the user's row and as a first avatar. User 7 gets the id 10007 and
// the phone 13800000007; every third user is offline.
int64_t addUser(Database& db, int n, const Person& person) {
  const int64_t id = 10000 + n;
  const auto portrait = portraitId(n);
  db.run(
      "INSERT INTO users (id, phone, name, sex, birthday, sign, school, hometown, online, avatar) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {id, fmt::format("138{:08}", n), person.name, isWomansPortrait(n) ? "F" : "M", person.birthday,
       person.sign, person.school, person.hometown, n % 3 != 0, portrait});
  addAvatar(db, id, {portrait, kOwnLookTitle, portrait});
  return id;
}

void addTalkingAvatar(Database& db, int64_t user, int portraitNumber) {
  const auto portrait = portraitId(portraitNumber);
  // The prefix keeps this avatar apart from a still one of the same portrait, which goes by the
  // bare portrait id.
  addAvatar(db, user, {"talking-" + portrait, kTalkingTitle, portrait, talkingClip(portrait)});
}

void addUsers(Database& db, int64_t now) {
  int n = 0;
  for (const auto& person : kCast) {
    const auto id = addUser(db, ++n, person);
    if (n <= 2) addTalkingAvatar(db, id, n + kPortraitFaces);
    // Further outfits; the fifth user keeps a single avatar.
    for (int outfit = 2; outfit < 4 && n != 5; ++outfit) {
      // A person's outfits lie kPortraitFaces apart: n itself is the portrait from addUser, the
      // next is the talking one, and so these start at 2.
      const auto portrait = portraitId(n + outfit * kPortraitFaces);
      // The known user gets only one of the two, which makes three avatars with the talking one.
      if (n > 1 || outfit == 2) addAvatar(db, id, {portrait, kOwnLookTitle, portrait});
    }
  }
  for (const auto* name : kCrowd) {
    // Taking 12 and not 13 leaves out the last of the cast, who has no hometown to lend. The first
    // of the crowd has n = 14, and so borrows from kCast[2] and gets school 115.
    const auto& like = kCast[++n % 12];
    addUser(db, n, {name, like.birthday, 101 + n % 50, like.hometown, ""});
  }

  addArtStyles(db, kKnownUser, portraitId(1), now);
  db.run("UPDATE users SET avatar_news = ? WHERE id = ?", {int{kAvatarDot}, kKnownUser});
  db.run("UPDATE users SET shot_at = ? WHERE id = 10002", {now - kDay});
  db.run("UPDATE users SET asked_for_sex = 1 WHERE id = 10003");
  db.run("UPDATE users SET avatar_news = ? WHERE id = 10004", {int{kAvatarPopup}});
}

void addRelations(Database& db, int64_t now) {
  // Each follow also sends the followed user a notice with the same time.
  const auto follow = [&](int64_t user, int64_t target, int64_t time) {
    db.run("INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", {user, target, time});
    notify(db, {"follow", target, user}, time);
  };
  for (int64_t user = 10002; user <= 10037; ++user) {
    if (user == 10005 || user == 10013) continue;
    // Each user is five hours further back: 10002 followed 8 minutes ago, 10003 5 hours and 8
    // minutes ago.
    const auto time = now - 8 * kMinute - (user - 10002) * 5 * kHour;
    // In turn a friend, a fan, and somebody whom the known user follows.
    const auto kind = (user - 10002) % 3;
    // 10002 gives 0 and follows both ways, 10003 gives 1 and is only a fan, 10004 gives 2 and is
    // only followed.
    if (kind != 2) follow(user, kKnownUser, time);
    if (kind != 1) follow(kKnownUser, user, time);
    // The targets are 10002 to 10004, so starting above 10006 keeps anybody from following
    // themselves; 10007 follows 10004.
    if (user > 10006) follow(user, 10002 + user % 3, time);
  }
  // Starts where the loop above ends, so nobody is both followed and blocked. 10038 was blocked a
  // day ago, 10060 23 days ago.
  for (int64_t user = 10038; user <= 10060; ++user)
    db.run("INSERT INTO blocks VALUES (?, ?, ?)", {kKnownUser, user, now - (user - 10037) * kDay});
  db.run("INSERT INTO blocks VALUES (10013, ?, ?)", {kKnownUser, now - kDay});
}

void addAvatarLikes(Database& db, int64_t now) {
  const auto avatars = db.rows("SELECT * FROM avatars WHERE user = ? AND style <> ? ORDER BY rowid",
                               {kKnownUser, kArtStylesTitle});
  int64_t admirer = 10006;
  // Three rounds, 95 minutes ago and one and two days before that, since a fourth would pass the
  // three days. With two likes in each, the admirers are 10006 to 10011, none of them twice.
  for (auto time = now - 95 * kMinute; time > now - 3 * kDay; time -= kDay) {
    for (size_t i = 0; i < 2; ++i, ++admirer) {
      // Needs two avatars of the known user besides the art styles; addUsers stores three.
      const auto& avatar = avatars[i];
      const auto type = avatar.contains("clip") ? "like_video_avatar" : "like_avatar";
      db.run("INSERT INTO avatar_likes VALUES (?, ?, ?)", {kKnownUser, avatar["guid"], admirer});
      notify(db, {.type = type, .user = kKnownUser, .actor = admirer, .picture = avatar["picture"]}, time);
    }
  }
}

}  // namespace

void seedPeople(Database& db, int64_t now) {
  addUsers(db, now);
  addRelations(db, now);
  addAvatarLikes(db, now);
}

}  // namespace vexa::localapi
