/*
 * Tests the card that shows one drawn user, and the prompt that sends the owner to record a new
 * avatar. The card asks for its user as it opens, so most tests call show, which opens the page
 * over a blank one and answers that request with data from drawn. What follows is read from the
 * phone: texts, image frames, the page stack, recorded gotos and analytics. Tests of failures call
 * open instead and answer the request themselves.
 */
#include "host/ui/VideoView.h"
#include "pages/matchcard/MatchCardPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kDraw = "/vexa/nearby/gacha/pull";
constexpr auto kCard = "matchcard/index.lua";

// A woman of 23 with a locked avatar, a picture and a video.
Map drawn(int posts = 0) {
  // The profile names no sex on purpose: the card then falls back to the female wording and icon.
  const Map data =
      json(R"({"action": "[|profile|]", "userInfo": {"profile": {"userId": "7", "name": "苏念", "age": 23,
    "avatars": [{"status": 2, "avatarLargeUrl": "locked_L"}, {"status": 0, "avatarLargeUrl": "ready_L"},
                {"status": 0, "type": "VIDEO", "videoUrl": "v.mp4"}]}}})")
          .map();
  Array feedList;
  for (int i = 1; i <= posts; ++i)
    feedList.add(Map{{"source", Map{{"contentData", Map{{"cover", "cover" + std::to_string(i)}}}}}});
  // Without posts the feedList key is left out altogether, not sent as an empty list.
  return posts > 0 ? data.put("feedList", feedList) : data;
}

class MatchCard : public PageTest<registerMatchCardPages> {
 protected:
  void SetUp() override {
    phone.standIn("profile", "Profile");
    phone.standIn("goto_single_chat", "Chat");
    phone.standIn("goto_avatar_record", "Recorder");
  }

  void open() {
    // Tests call this in loops, so the stack is emptied first. The blank page below the card is
    // what remains when the card closes, hence the page counts of one and the leading wildcard in
    // the checks.
    phone.host().navigator.closeAll();
    phone.openBlank();
    phone.open("matchcard/index.lua?gotoType=1", {{"remoteId", "7"}});
    // The result is dropped because the call serves to clear what opening the page recorded; later
    // checks then see the gotos of their own taps.
    phone.gotos();
  }

  void show(const Map& data) {
    open();
    phone.api.succeed(kDraw, data);
  }
};

TEST_F(MatchCard, DescribesTheUserFromWhatTheAnswerHas) {
  show(drawn());
  EXPECT_EQ(phone.api.last(kDraw)["remoteId"], "7");
  EXPECT_EQ(phone.api.last(kDraw)["source"], "");
  EXPECT_THAT(phone.texts(), ElementsAre("苏念", "23岁", "她还没有发动态", "私聊"));
  EXPECT_TRUE(phone.seesImage("gender_f.png"));

  const Map man = drawn(1).put("onlineStatus", 1);
  // Maps are handles, so these changes reach the data inside man although it is const. The first
  // put returns userInfo, from which the chain goes on to its profile.
  man["userInfo"].map().put("ipAddress", "浙江")["profile"].map().put("sex", "M").remove("age");
  show(man);
  // A missing age reads as 18, and the age loses its 岁 when other details follow it.
  EXPECT_THAT(phone.texts(), ElementsAre("苏念", "18 · IP: 浙江 · 当前在线", "他的瞬间", "私聊"));
  EXPECT_TRUE(phone.seesImage("gender_m.png"));
}

TEST_F(MatchCard, FitsUpToThreeCoversIntoItsRow) {
  // The covers share a row from 30 to 345 with gaps of 3. Two get (315 - 3) / 2 = 156 each, so the
  // second starts at 30 + 156 + 3 = 189; three get (315 - 6) / 3 = 103, and the third starts at
  // 242. A single cover keeps 109, and the empty picture is centred: 133 + 109 / 2 = 187.5.
  const struct {
    int posts;
    const char* last;
    double left, width;
  } cases[] = {{0, "ic_empty_card_list.png", 133, 109},
               {1, "cover1", 30, 109},
               {2, "cover2", 189, 156},
               {4, "cover3", 242, 103}};
  for (const auto& [posts, last, left, width] : cases) {
    show(drawn(posts));
    EXPECT_EQ(phone.frameOf(last).x, left) << posts;
    EXPECT_EQ(phone.frameOf(last).width, width) << posts;
    EXPECT_FALSE(phone.seesImage("cover4"));
  }
}

TEST_F(MatchCard, ClosesOnEveryWayOut) {
  const std::pair<const char*, const char*> ways[] = {
      {"ready_L", "Profile"}, {"cover1", "Profile"}, {"私聊", "Chat"}};
  for (const auto& [target, screen] : ways) {
    show(drawn(1));
    // A tap on the name must leave the card open, or the next target could not be found.
    phone.tap("苏念");
    phone.tap(target);
    // Two pages mean that the card made way for the new screen and does not lie beneath it.
    EXPECT_THAT(phone.pages(), ElementsAre(_, screen)) << target;
  }
  EXPECT_EQ(phone.gotos().back().parameters["targetID"], "7");
  EXPECT_THAT(phone.analytics.uploaded("select_detail_click_chat"), SizeIs(1));

  // The second target is a point at the left edge of the screen, beside the card.
  for (const auto* target : {"ic_close.png", "5,400"}) {
    show(drawn());
    phone.tap(target);
    EXPECT_THAT(phone.pages(), SizeIs(1)) << target;
  }
}

TEST_F(MatchCard, OpensNothingWithoutAnAction) {
  show(drawn(1).put("action", {}));
  phone.tap("ready_L");
  phone.tap("cover1");
  EXPECT_THAT(phone.gotos(), IsEmpty());
  EXPECT_EQ(phone.pages().back(), kCard);
}

TEST_F(MatchCard, RetriesAfterAFailureOrAnAnswerWithoutAProfile) {
  open();
  phone.api.fail(kDraw, "出错了");
  // Without a user the chat button stays on show but must do nothing.
  phone.tap("私聊");
  phone.tap("重新加载");
  // A successful answer without a profile counts as a failure, so the retry view stays and no
  // exposure is recorded.
  phone.api.succeed(kDraw, drawn(1).put("userInfo", Map()));
  EXPECT_THAT(phone.texts(), ElementsAre("网络连接失败", "重新加载", "私聊"));
  EXPECT_THAT(phone.analytics.records, IsEmpty());

  phone.tap("重新加载");
  phone.api.succeed(kDraw, drawn(1));
  EXPECT_THAT(phone.texts(), ElementsAre("苏念", "23岁", "她的瞬间", "私聊"));
  EXPECT_THAT(phone.toasts(), IsEmpty());
}

TEST_F(MatchCard, RecordsItsExposureOrElseUploadsAKey) {
  show(drawn());
  // Asserted, not just expected, because the next lines index the first record.
  ASSERT_THAT(phone.analytics.records, SizeIs(1));
  EXPECT_EQ(phone.analytics.records[0].content["require_id"], "16581");
  EXPECT_EQ(phone.analytics.records[0].content["args"]["remote_id"], "7");
  EXPECT_THAT(phone.analytics.uploads, IsEmpty());

  phone.analytics.statisticsFail = true;
  show(drawn());
  EXPECT_THAT(phone.analytics.uploaded("select_home_show_card"), SizeIs(1));
  EXPECT_TRUE(phone.sees("苏念"));
}

TEST_F(MatchCard, KeepsTheFirstUserThatOverlappingRetriesBring) {
  open();
  phone.api.disconnect(kDraw);
  phone.tap("重新加载");
  phone.tap("重新加载");
  phone.api.succeed(kDraw, drawn());
  // The second retry fails after the first has brought a user; the failure must not put the retry
  // view over the card.
  phone.api.disconnect(kDraw);
  EXPECT_TRUE(phone.sees("苏念"));
}

TEST_F(MatchCard, PlaysAVideoOnlyWhileItIsOnDisplay) {
  show(drawn());
  phone.wait(2);
  phone.drag({300, 250}, {40, 250});
  // The shared pointer keeps the view alive, so it can still be asked after it has been swiped
  // away.
  const auto video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("v.mp4"));
  EXPECT_TRUE(video->isPlaying());
  phone.drag({40, 250}, {300, 250});
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(MatchCard, StopsItsVideoUnderAnotherPage) {
  show(drawn());
  phone.drag({300, 250}, {40, 250});
  phone.wait(1);
  const auto video = std::dynamic_pointer_cast<VideoView>(phone.viewOf("v.mp4"));
  phone.touch("play-circle-rounded.png");
  EXPECT_TRUE(video->isPlaying());
  phone.openBlank();
  EXPECT_FALSE(video->isPlaying());
  EXPECT_THAT(phone.events(), Contains(IsEvent("Page_Disappear")));
}

using RealAvatarPrompt = MatchCard;

TEST_F(RealAvatarPrompt, ClosesOnlyByItsButtons) {
  phone.openBlank();
  phone.open("matchcard/AvatarErrorCodeConfirmPage.lua?gotoType=1");
  phone.tap("5,100");
  EXPECT_THAT(phone.pages(), SizeIs(2));
  phone.tap("取消");
  EXPECT_THAT(phone.pages(), SizeIs(1));
}

TEST_F(RealAvatarPrompt, LeadsThroughTheRecorderToTheUpdatePageOfItsOwnHost) {
  for (const auto& host : {phone.host().settings.pageHost, phone.host().settings.testPageHost}) {
    const auto folder = host + "/fep/quarn/vexa_app/lua/";
    phone.open(folder + "matchcard/v-/1.x/sources/AvatarErrorCodeConfirmPage.lua?bid=1003778");
    phone.tap("去上传");
    // The stack is not cleared between rounds, so the second round ends with two recorders; a
    // prompt left open would show up here.
    EXPECT_THAT(phone.pages(), ::testing::Each("Recorder"));

    const Map given = phone.gotos().back().parameters;
    EXPECT_THAT((std::vector{given["scene"], given["canJump"], given["canBack"]}),
                ElementsAre("vexa_update_avatar", 0, 1));
    // The goto parameter is itself a whole goto in text form, to be followed after recording, so
    // it is parsed again to reach its url. That url must keep the host the prompt was loaded from.
    EXPECT_EQ(Goto::parse(given["goto"].text())->parameters["url"],
              folder + "login/v-/1.x/sources/AvatarConfirmPage.lua?bid=1003649&scene=vexa_update_avatar");
  }
}

}  // namespace
}  // namespace vexa::test
