/*
 * Covers the cards that a feed mixes in among its posts: memories, templates, the photo maker and
 * resources. Taps are followed to their end, which is a goto, an analytics record, an event or a
 * call to the hosting feed list, and compared in order. Rebinding runs through most cases, since a
 * reused view must drop some of its old state and may keep the rest.
 */
#include "pages/view/feed/FeedMemoryListView.h"
#include "pages/view/feed/MemoryPhotoDialogView.h"
#include "pages/view/feed/MemoryStentilListView.h"
#include "pages/view/feed/PhotoSlicesView.h"
#include "pages/view/feed/ResourceView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct Memories : PageTest<> {
  PageContext& context = phone.openContext("login");

  // Flattens the gotos into "action parameters", so an action without parameters reads as "first
  // {}".
  std::vector<std::string> opened() {
    std::vector<std::string> targets;
    for (const auto& target : phone.gotos())
      targets.push_back(target.action + " " + toJson(target.parameters));
    return targets;
  }
};

TEST_F(Memories, ASlotKeepsWhatABindLeavesOutExceptItsAction) {
  const auto row = phone.show<FeedMemoryListView>(context);
  // The action is what stands between the bars: "[|first|]" opens "first".
  row->bindData(3, "cover.jpg", "夏天", "00:15", "[|first|]");
  // Position 4 lies past the last slot, so neither its picture nor its title turns up below.
  row->bindData(4, "other.jpg", "冬天", std::nullopt, std::nullopt);
  phone.tap("夏天");
  // Picture and title are left out and stay, the text is replaced, but a left-out action is
  // cleared. The second tap therefore opens nothing, and "first" is listed once.
  row->bindData(3, std::nullopt, std::nullopt, "00:20", std::nullopt);
  phone.tap("夏天");
  EXPECT_THAT(opened(), ElementsAre("first {}"));
  EXPECT_THAT(phone.texts(), ElementsAre("夏天", "00:20"));
  EXPECT_EQ(phone.frameOf("cover.jpg"), (Rect{246, 0, 114, 140}));
}

TEST_F(Memories, TheDialogClosesAtOnceAndTellsOthersOnlyWhenTheServerAgrees) {
  // The refusal comes first, so the empty event list in the second round also proves that the
  // failed request announced nothing.
  for (const bool agrees : {false, true}) {
    make<MemoryPhotoDialogView>(context)->show();
    phone.tap("关闭后3天内将不再展示");
    phone.tap("关闭");
    EXPECT_THAT(phone.texts(), IsEmpty());
    EXPECT_THAT(phone.events(), IsEmpty());
    // The dialog has already gone when the answer arrives. A failure ends up on the console and
    // not in a toast.
    agrees ? phone.api.succeed("closeProfileFeedRec") : phone.api.fail("closeProfileFeedRec", "稍后再试");
  }
  EXPECT_EQ(phone.api.last("https://api.test/v4/feed/memory/closeProfileFeedRec"), Map());
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("FEED_MEMORY_PHOTO_CLOSE")));
  EXPECT_THAT(phone.toasts(), IsEmpty());
  EXPECT_THAT(phone.console(), Contains("请求失败"));
  EXPECT_EQ(phone.analytics.records.back().content["require_id"], 15849);
}

TEST_F(Memories, ATemplateOpensItsActionOrItsPositionAndAReusedCellLosesItsMask) {
  const auto grid = make<MemoryStentilListView>(context);
  grid->setupStentilSubviews();
  context.window.addView(grid->collectionView);
  grid->updateDatas(readList<MemoryItem>(json(R"([
      {"themeName": "旅行", "coverMaskUrl": "mask.png", "action": "[|cell|]", "btnGoto": "[|button|]"},
      {"themeName": "日常", "coverUrl": "cover.jpg", "leftBottomText": "9人用过"}])")));
  // The second of two columns: 191 + 169 = 360, which leaves 15 at the right edge of a screen 375
  // wide.
  EXPECT_EQ(phone.frameOf("cover.jpg"), (Rect{191, 15, 169, 300}));
  // The first cell ends at 15 + 169 = 184, so its button starts 76 before that, at 108.
  EXPECT_EQ(phone.frameOf("剪同款").x, 15 + 169 - 76);
  // Four taps, three gotos. The first template opens its action and its button's target. The
  // second has neither, so of its two taps just one opens anything: the default goto with its
  // position, counted from 1.
  for (const auto* target : {"旅行", "剪同款", "9人用过", "剪同款#2"}) phone.tap(target);
  EXPECT_THAT(opened(), ElementsAre("cell {}", "button {}",
                                    R"(shoot_photo_template_goto_lua {"template_position":2})"));

  // The new record lands in the cell that carried the mask, and a record without one has to clear
  // it.
  grid->updateDatas({{"新的"}});
  EXPECT_FALSE(phone.seesImage("mask.png"));
}

TEST_F(Memories, TheEntryCardRecordsItsTapAndOpensTheMaker) {
  phone.show<PhotoSlicesView>(context);
  phone.tap("一键成片");
  // Just the start of the parameters is compared, which leaves the rest free to vary.
  EXPECT_THAT(opened(),
              ElementsAre(StartsWith(R"(goto_publish_photo_merge_video_feed {"topic_appoint":"0")")));
  EXPECT_EQ(phone.analytics.records.back().content["require_id"], 15932);
}

// Plays both roles that the card calls on the feed list and notes the calls in one vector, so
// their order across the two can be checked.
struct HostFeed : FeedActionHandler, FeedListRecordCenter {
  std::vector<std::string> heard;
  void handleGoto(const FeedInfo& post, const std::string& to) override {
    heard.push_back(post.source.id + " " + to);
  }
  void handleClickRecord(std::string_view kind, const FeedInfo& post) override {
    heard.push_back(fmt::format("{} {}", post.source.id, kind));
  }
};

// Marks what passes through it with "real ", so the notes tell converted actions from unconverted
// ones.
struct ConvertingManager : FeedManager {
  std::string getRealAction(const std::string& action) const override { return "real " + action; }
};

// The id "shown" differs from the "own" that the card is built with, so a note reveals which post
// was handed on.
FeedInfo postAt(FeedInfo::PoiProfile place) {
  return {.source = {.id = "shown", .contentData = FeedInfo::ContentData{.poiProfile = place}}};
}

TEST(ResourceCard, ShowsAPriceOnlyWithItsCategoryAndForgetsAnEarlierButton) {
  PagePhone phone;
  const auto card = phone.show<ResourceView>(phone.openContext("login"), FeedInfo());
  card->showResource(
      Resource::from(json(R"({"title": "小馆", "desc": "老街", "button": {"text": "去看看"}})")),
      postAt({true, "88", "川菜"}));
  EXPECT_THAT(phone.texts(), testing::UnorderedElementsAre("小馆", "川菜 · ", "人均¥88", "去看看"));
  EXPECT_EQ(phone.analytics.records.back().content["args"]["price_tag"], "川菜");

  // The price is still 88, but without a category the whole price line goes. The earlier button
  // goes too, as this resource has none.
  card->showResource(Resource{"小馆", "老街"}, postAt({true, "88", ""}));
  EXPECT_THAT(phone.texts(), ElementsAre("小馆", "老街"));
  card->showResource(std::nullopt);
  EXPECT_THAT(phone.texts(), IsEmpty());
  // Two resources were shown and recorded; showing none adds no record.
  EXPECT_THAT(phone.analytics.records, SizeIs(2));
}

TEST(ResourceCard, HandsItsTapsToTheFeedListConvertedOnAndroid) {
  PagePhone phone(Device::android());
  const auto feed = std::make_shared<HostFeed>();
  phone.host().facilities.offer<FeedListRecordCenter>(feed);
  phone.host().facilities.offer<FeedManager>(std::make_shared<ConvertingManager>());
  const auto card =
      phone.show<ResourceView>(phone.openContext("login"), FeedInfo{.source = {.id = "own"}}, feed);

  Resource resource{.title = "小馆", .action = "card", .button = Resource::Button{.text = "去看看"}};
  card->showResource(resource, postAt({}));
  phone.tap("小馆");
  phone.tap("去看看");
  resource.button->gotoStr = "button";
  card->showResource(resource, postAt({}));
  phone.tap("去看看");
  // A tap on the card opens its converted action for the card's own post, then records "tail". A
  // tap on the button records "camera" first. Without a target of its own it falls back to the
  // converted card action; with one, it passes that target on unconverted. Both button gotos carry
  // the post that was shown.
  EXPECT_THAT(feed->heard, ElementsAre("own real card", "shown tail", "shown camera", "shown real card",
                                       "shown camera", "shown button"));
}

}  // namespace
}  // namespace vexa::test
