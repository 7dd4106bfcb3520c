/*
 * Checks how records are built from server data that has gone through the table conversion, and
 * what reaches storage at sign-in. The record tests feed in missing, mistyped and oddly spelled
 * values and compare the fields, or compare a handed-on part with plain JSON. The sign-in test
 * needs a page context, because session and preferences are reached through it.
 */
#include "pages/model/CommentInfo.h"
#include "pages/model/FeedInfo.h"
#include "pages/model/NotificationSetting.h"
#include "pages/model/OwnProfile.h"
#include "pages/model/ProfileInfo.h"
#include "pages/model/ShellResult.h"
#include "pages/util/TableUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using OwnProfile = PageTest<>;

// Records get their data in this converted form; parsing alone would not show whether the marks
// the conversion leaves are removed again.
Value converted(std::string_view text) {
  return tables::maToTable(json(text));
}

TEST(Records, TakeTheirDefaultsForWhatIsMissingOrOfAnotherKind) {
  // Covers no data at all, data that is not a map, and a map whose members have the wrong kind.
  for (const Value& data : {Value(), Value("text"), converted(R"({"profile": 7, "labelList": "x", "source": {
                                                                  "ratio": "wide", "contentData": 1}})")}) {
    const auto info = ProfileInfo::from(data);
    EXPECT_FALSE(info.hasProfile);
    EXPECT_EQ(info.relationship, "none");
    EXPECT_EQ(info.fanCountDesc, "0");
    // Absent must stay distinct from zero, which a later test reads as 0.
    EXPECT_EQ(info.videoLeftTimes, std::nullopt);
    EXPECT_EQ(info.profile.ageText(), "18岁");
    EXPECT_THAT(info.labelList, IsEmpty());

    const auto feed = FeedInfo::from(data);
    EXPECT_EQ(feed.source.ratio, 1);
    EXPECT_FALSE(feed.source.contentData.has_value());
  }
}

TEST(Records, ReadNumbersTextsAndFlagsInEitherSpelling) {
  // Flags come as 2 or true, the age as text and ids as numbers. An unknown avatar status and an
  // empty avatar keep their places in the list, so positions still match.
  const auto info =
      ProfileInfo::from(converted(R"({"newAvatarDot": 2, "newAIPaintingPopup": true, "videoLeftTimes": 0,
      "profile": {"userId": 10001, "age": "23", "hometown": {"id": -1},
                  "avatars": [{"status": 2, "extra": {"beginTime": "12.5"}}, {"status": 9}, {}]}})"));
  EXPECT_TRUE(info.newAvatarDot && info.newAIPaintingPopup);
  EXPECT_EQ(info.videoLeftTimes, 0);
  EXPECT_EQ(info.profile.userId, "10001");
  EXPECT_EQ(info.profile.ageText(), "23岁");
  EXPECT_EQ(info.profile.hometown->id, UserProfile::kUndisclosedHometown);
  ASSERT_THAT(info.profile.avatars, SizeIs(3));
  EXPECT_EQ(info.profile.avatars[0].status, AvatarItemInfo::Status::Locked);
  EXPECT_EQ(info.profile.avatars[0].beginTime, 12.5);
  EXPECT_EQ(info.profile.avatars[1].status, AvatarItemInfo::Status::Unknown);

  const auto row = CommentListItem::from(converted(
      R"({"parentComment": {"liked": 1, "user": {}}, "childrenComment": [{"commentId": 5, "likeCount": 1e30}]})"));
  // An empty user object still counts as a user; a missing one does not.
  EXPECT_TRUE(row.parentComment.liked && row.parentComment.hasUser);
  EXPECT_EQ(row.childrenComment.at(0).commentId, "5");
  // The count 1e30 is read as 0, and the comment itself is kept.
  EXPECT_EQ(row.childrenComment.at(0).likeCount, 0);
  EXPECT_FALSE(row.childrenComment.at(0).hasUser);
}

TEST(Records, HandOnWhatTheServerSentWithoutTheMarksOfTheConversion) {
  EXPECT_EQ(ShellResult::from(converted(R"({"autoAddBgColor": {"r": 1}})")).autoAddBgColor,
            json(R"({"r": 1})"));

  const auto fetched = NotificationSetting::from(converted(R"({"feedLike": 1, "system_noti": 1})"));
  // The copy must own its switches: if both shared one map, turning the like switch off would
  // change the fetched setting too.
  auto changed = fetched;
  changed.set(NotificationSetting::kFeedLike, false);
  EXPECT_EQ(Value(changed.switches), json(R"({"feedLike": 0, "system_noti": 1})"));
  EXPECT_TRUE(fetched.isOn(NotificationSetting::kFeedLike));
}

TEST_F(OwnProfile, SigningInStoresTheProfileAsItWasSent) {
  auto& context = phone.openContext("login");
  EXPECT_FALSE(loadOwnProfile(context).has_value());
  completeSignIn(context,
                 SignInResult::from(converted(
                     R"({"userId": "7", "sessionId": "s", "profile": {"name": "小雨", "goto": "g"}})")));
  EXPECT_TRUE(phone.session.isSignedIn());
  EXPECT_EQ(phone.preferences.get("VEXA_PROFILE"), R"({"name":"小雨","goto":"g"})");
  EXPECT_EQ(phone.preferences.get("VEXA_PROFILE_NAME"), "小雨");

  // This answer has neither a session id nor a profile, so the signed-in user and the stored
  // profile stay as they were.
  completeSignIn(context, SignInResult::from(converted(R"({"userId": "8"})")));
  EXPECT_EQ(phone.session.userId(), "7");
  EXPECT_EQ(loadOwnProfile(context)->name, "小雨");
}

}  // namespace
}  // namespace vexa::test
