/*
 * Checks the profile page as a whole: what it asks the server, when it asks again, and which
 * buttons, texts and errors it shows for the user's own profile and for others. Most tests open
 * the page, answer or fail the profile request and look at the screen. Refreshing has two halves:
 * an event or the passing of time makes the data stale, and the next appearance of the page
 * fetches it. Tests about that therefore leave and return, then count the requests that are
 * waiting.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using ProfilePage = ProfileTest;

TEST_F(ProfilePage, AsksWithThePlatformsVersionKeysAndAPositionInTextsOnlyWhenPermitted) {
  phone.open("Profile/index.lua", {{"version", "7"}});
  const Value ios = phone.api.last(kInfo);
  // No id was given, so the signed-in user's own is sent.
  EXPECT_EQ(ios["remoteId"], "1");
  EXPECT_EQ(ios["lat"], "39.9");
  EXPECT_EQ(ios["lng"], "116.4");
  EXPECT_EQ(ios["LuaVersion"], "7");
  EXPECT_EQ(ios["LuaVersionNumber"], "");

  ProfilePhone android(Device::android());
  android.location.permitted = false;
  // Android passes its version under two other keys. The id is given as a number here but has to
  // go out as text, while the version number goes out as it came.
  android.open("Profile/index.lua", {{"remoteId", 2}, {"offlineVersionName", "a"}, {"offlineVersion", 9}});
  EXPECT_EQ(android.api.last(kInfo)["lng"], "0");
  EXPECT_EQ(android.api.last(kPosts)["remoteId"], "2");
  EXPECT_EQ(android.api.last(kPosts)["LuaVersion"], "a");
  EXPECT_EQ(android.api.last(kPosts)["LuaVersionNumber"], 9);
}

TEST_F(ProfilePage, WarnsWhenThereIsNobodyToAskAbout) {
  phone.session.signOut();
  phone.open("Profile/index.lua");
  EXPECT_THAT(phone.toasts(), ElementsAre("参数出错"));
  // The page asks in spite of the warning.
  EXPECT_EQ(phone.api.waiting(kInfo), 1);
}

TEST_F(ProfilePage, ClosesForAUserWhoDoesNotExist) {
  phone.open("Profile/index.lua", {{"remoteId", "9"}});
  // Code 40124 closes the page, where other failures leave an error view with a retry.
  phone.api.fail(kInfo, "用户不存在", 40124);
  EXPECT_THAT(phone.pages(), IsEmpty());
  EXPECT_THAT(phone.toasts(), ElementsAre("用户不存在"));
}

TEST_F(ProfilePage, AFailureCoversThePageUntilARetrySucceeds) {
  phone.open("Profile/index.lua", {{"remoteId", "2"}});
  phone.api.disconnect(kInfo);
  EXPECT_TRUE(phone.seesImage("error_back.png"));

  phone.tap("重新加载");
  // One posts request came from opening and one from the retry, so a retry loads both parts again.
  EXPECT_THAT(phone.api.sent(kPosts), SizeIs(2));
  phone.api.succeed(kInfo, profileInfo());
  EXPECT_TRUE(phone.sees("苏念"));
  EXPECT_FALSE(phone.sees("重新加载"));
}

TEST_F(ProfilePage, TheOwnErrorViewHasNoBackButtonAndGoesWithTheNextGoodAnswer) {
  phone.open("Profile/index.lua");
  phone.api.disconnect(kInfo);
  EXPECT_FALSE(phone.seesImage("error_back.png"));
  phone.post("ModifySign_save");
  phone.leaveAndReturn();
  phone.api.succeed(kInfo, profileInfo());
  // No retry was tapped: the refresh after the event was enough to take the error view away.
  EXPECT_FALSE(phone.sees("重新加载"));
}

TEST(ProfileStaleness, EventsRefreshAtTheNextAppearanceAndNotBefore) {
  const struct {
    const char* event;
    bool own;
    // How many requests of each kind should be waiting after the page has appeared again. The same
    // event can matter on the own profile and not on another's.
    size_t profiles, posts;
  } cases[] = {
      {"AvatarConfirmPage_updateAvatar", true, 1, 1},
      {"FEED_PUBLISH_SUCCESS", true, 0, 1},
      {"DELETE_FEED", true, 0, 1},
      {"BrithdayMainView_save", true, 1, 0},
      {"SCHOOL_UPDATE_COMPLETE", true, 1, 0},
      {"RELATION_UNFOLLOW_SUCCESS", true, 1, 0},
      {"RELATION_UNFOLLOW_SUCCESS", false, 0, 0},
      {"AvatarConfirmPage_updateAvatar", false, 0, 0},
      {"ENTER_RELATION_LIST", false, 1, 0},
  };
  for (const auto& [event, own, profiles, posts] : cases) {
    SCOPED_TRACE(event);
    ProfilePhone phone;
    own ? phone.openMeTab() : phone.openOther();
    phone.api.succeed(kPosts);
    phone.post(event);
    // The event alone must not send anything while the page is on display.
    EXPECT_EQ(phone.api.waiting(), 0);

    phone.leaveAndReturn();
    // The second return finds nothing stale any more, so the counts below stay at one.
    phone.leaveAndReturn();
    EXPECT_EQ(phone.api.waiting(kInfo), profiles);
    EXPECT_EQ(phone.api.waiting(kPosts), posts);
    // The page views are the opening and the two returns, so index 2 is the last of them.
    EXPECT_EQ(phone.analytics.uploaded("profile_home_pv").at(2)["profile_type"], own ? "own" : "offsite");
  }
}

TEST_F(ProfilePage, GoesStaleFiveMinutesAfterItsLastRefresh) {
  phone.openMeTab();
  phone.wait(200);
  phone.post("ModifySign_save");
  phone.leaveAndReturn();
  phone.api.succeed(kInfo, profileInfo());

  // The refresh came at 200 seconds, so this return is 290 after it and too early, though 490
  // after the opening. Another 20 seconds make 310, past the limit of 300, but even then nothing
  // is sent until the page appears again.
  phone.wait(290);
  phone.leaveAndReturn();
  phone.wait(20);
  EXPECT_EQ(phone.api.waiting(kInfo), 0);
  phone.leaveAndReturn();
  EXPECT_EQ(phone.api.waiting(kInfo), 1);
}

TEST(ProfileBar, HasTheButtonsOfItsKindOfProfile) {
  const std::pair<Map, std::string> cases[] = {
      {{{"source", "main"}}, "share exith editp "},
      {{{"remoteId", "1"}}, "back "},
      {{{"remoteId", "2"}, {"source", "main"}}, "back more "},
  };
  for (const auto& [parameters, expected] : cases) {
    ProfilePhone phone;
    phone.open("Profile/index.lua", parameters);
    phone.api.succeed(kInfo, profileInfo());
    // Built in the order of the loop with a space after each name, which the expected texts must
    // follow.
    std::string buttons;
    for (const std::string name : {"back", "more", "share", "exith", "editp"}) {
      if (phone.seesImage("vexa_p_" + name + ".png")) buttons += name + " ";
    }
    EXPECT_EQ(buttons, expected);
  }
}

TEST_F(ProfilePage, TheMeTabLeadsToTheEditorTheSettingsAndTheRelationLists) {
  phone.openMeTab({}, {{"followCountDesc", "1.2万"}});
  phone.forget();
  phone.tap("vexa_p_exith.png");
  EXPECT_THAT(phone.opened().parameters["url"].text(),
              EndsWith("/avatar/v-/1.x/sources/index.lua?bid=1003878"));
  phone.tap("vexa_p_editp.png");
  EXPECT_THAT(phone.opened().parameters["url"].text(), EndsWith("/SettingPage.lua?bid=1003695"));

  phone.tap("1.2万");
  EXPECT_TRUE(phone.sees("关注的人"));
  phone.back();
  // Visiting the relation lists makes the profile stale, so coming back asks for it again.
  EXPECT_EQ(phone.api.waiting(kInfo), 1);
}

TEST(ProfileHeader, WordsTheAgeLineFromWhatIsKnown) {
  // The first map goes into the profile and the second beside it. The dot and the place are added
  // only when a place is known.
  const std::tuple<Map, Map, const char*> cases[] = {
      {{}, {{"ipAddress", ""}}, "18"},
      {{{"age", 21}}, {}, "21岁"},
      {{{"age", 21}}, {{"ipAddress", "浙江"}}, "21岁 · 浙江"},
  };
  for (const auto& [profile, rest, line] : cases) {
    ProfilePhone phone;
    phone.openOther(profile, rest);
    EXPECT_THAT(phone.texts(), Contains(line));
  }
}

TEST_F(ProfilePage, TheFollowButtonGoesOnlyWhenTheServerConfirmsTheRelation) {
  phone.openOther({{"name", std::string(200, 'w')}}, {{"relationship", "fans"}});
  // A name of 200 letters must not push the button out: it still ends at the right edge of its
  // place.
  EXPECT_EQ(phone.frameOf("关注").right(), 360);
  phone.tap("关注");
  phone.api.fail("/vexa/relation/follow", "无法关注");
  EXPECT_THAT(phone.events(), IsEmpty());
  phone.tap("关注");
  // The request succeeds but the relation is still "fans", so nothing counts as followed: no
  // toast, no event, and the button stays for the next tap.
  phone.api.succeed("/vexa/relation/follow", Map{{"newRelation", "fans"}});
  EXPECT_THAT(phone.toasts(), ElementsAre("无法关注"));
  phone.forget();

  phone.tap("关注");
  phone.api.succeed("/vexa/relation/follow", Map{{"newRelation", "both"}});
  EXPECT_THAT(phone.toasts(), ElementsAre("关注成功"));
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("RELATION_FOLLOW_SUCCESS", Map{{"from", "1"}, {"to", "2"}})));
  EXPECT_THAT(phone.texts(), Not(Contains("关注")));
}

TEST_F(ProfilePage, TheChatButtonComesWithTheProfile) {
  phone.open("Profile/index.lua", {{"remoteId", "2"}});
  phone.tap("vexa_p_more.png");
  // Until the profile has arrived, the button for more opens no menu.
  EXPECT_THAT(phone.texts(), IsEmpty());

  phone.api.succeed(kInfo, profileInfo());
  phone.forget();
  phone.tap("私聊");
  const Goto chat = phone.opened();
  EXPECT_EQ(chat.action, "goto_single_chat");
  EXPECT_EQ(chat.parameters["targetID"], "2");
}

TEST_F(ProfilePage, StandsAnswersOfTheWrongShape) {
  // The data is a bare number, then lists and objects in each other's place, then lists with null,
  // numbers and half-empty entries. Both requests get the same data.
  for (const auto* data : {"7", R"({"profile":[],"lists":{"a":1},"labelList":"x","bgColor":"1,"})",
                           R"({"profile":{"avatars":[1,{"status":1},{"status":0,"type":"VIDEO"}]},
                               "lists":[null,{"theme":1},{"theme":3,"source":2}],"remain":1})"}) {
    phone.open("Profile/index.lua", {{"remoteId", "2"}});
    phone.api.succeed(kInfo, json(data));
    phone.api.succeed(kPosts, json(data));
    // Swiping and tapping run the code that reads the malformed avatars and posts, and the chat
    // button shows that the page is still working.
    phone.nextAvatar();
    phone.tap("90,600");
    EXPECT_TRUE(phone.sees("私聊")) << data;
    phone.back();
  }
}

}  // namespace
}  // namespace vexa::test
