/*
 * Checks the rolling like counter, the like button built around it and the general image button.
 * The counter tests set a count, change it and read the character slots before any time passes,
 * when the labels rolling in can still be told from those at rest. The like button tests bind a
 * record, start animations and look for images and texts at chosen moments. The skin comes from a
 * host service, which is offered before the button is shown.
 */
#include "host/services/FeedList.h"
#include "pages/view/Button.h"
#include "pages/view/LikeButton.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

class Counter : public PageTest<> {
 protected:
  Ref<CounterLabel> counterAt(std::optional<int64_t> count) {
    const auto counter = phone.show<CounterLabel>(phone.openContext("feeddetail"), "点赞");
    counter->contentView->marginTop(200);
    return counter->textColor(GRAY_170, DARK_0)->setCount(count);
  }

  // The slots' texts from the left, each followed by "^" or "v" while it rolls in from below or from above.
  static std::string spelled(const CounterLabel& counter) {
    // For 10 rising to 11 the first slot rests on "1" and the second has a new "1" coming from
    // below, which gives "11^".
    std::string text;
    for (const auto& slot : counter.contentView->allSubviews()) {
      Ref<Label> resting;
      Ref<Label> incoming;
      for (const auto& view : slot->allSubviews()) {
        const auto label = std::static_pointer_cast<Label>(view);
        // A label about to roll in is still fully transparent, which tells it from the resting
        // one. Empty labels are ignored.
        if (!label->text().empty()) (label->look().alpha == 0 ? incoming : resting) = label;
      }
      // The incoming label stands for the slot even while the old character is still there. A
      // positive offset means that it starts below its place.
      if (incoming) text += incoming->text() + (incoming->look().offset.y > 0 ? "^" : "v");
      if (resting && !incoming) text += resting->text();
    }
    return text;
  }
};

TEST_F(Counter, CutsLargeCountsInBothForms) {
  // The regular form cuts to two decimals, so 15'550 gives 1.55w, while the compact form rounds to
  // one and gives 1.6万. The compact form also writes counts out in full up to 9'999.
  const std::tuple<int, std::string, std::string> cases[] = {
      {999, "999", "999"},         {1'000, "1.00k", "1000"},         {1'239, "1.23k", "1239"},
      {9'999, "9.99k", "9999"},    {12'345, "1.23w", "1.2万"},       {15'550, "1.55w", "1.6万"},
      {99'999, "9.99w", "10.0万"}, {1'000'000, "100.00w", "100.0万"}};
  for (const auto& [count, regular, compact] : cases) {
    EXPECT_EQ(CounterLabel::formatNumber(count).text, regular);
    EXPECT_EQ(CounterLabel::formatNumber(count, true).text, compact);
  }
}

TEST_F(Counter, RollsOnlyTheCharactersThatChange) {
  // 19 to 20 changes both characters and 99 to 100 adds a third, so all of them roll. 1'234 to
  // 1'235 leaves "1.23k" as it is, and 1'239 to 1'240 changes the text without rolling.
  const std::pair<int, std::string> rises[] = {{0, "1^"},      {10, "11^"},      {19, "2^0^"},
                                               {99, "1^0^0^"}, {1'234, "1.23k"}, {1'239, "1.24k"}};
  for (const auto& [from, shown] : rises) EXPECT_EQ(spelled(*counterAt(from)->increase()), shown);

  // Falling from 1 to 0 rolls the default text in from above. A count of zero or none cannot fall
  // further and keeps that text at rest.
  const std::pair<std::optional<int64_t>, std::string> falls[] = {
      {1, "点赞v"}, {10, "9v"}, {12, "11v"}, {10'000, "9.99k"}, {0, "点赞"}, {std::nullopt, "点赞"}};
  for (const auto& [from, shown] : falls) EXPECT_EQ(spelled(*counterAt(from)->decrease()), shown);
}

TEST_F(Counter, ComesToRestOnTheLastOfManyQuickChanges) {
  const auto counter = counterAt(1);
  // No time passes between the calls, so each one arrives while the roll before it is unfinished.
  // From 1 the count must end at 5 with no other label left visible.
  for (int i = 0; i < 4; ++i) counter->increase();
  phone.wait(1);
  EXPECT_THAT(phone.texts(), ElementsAre("5"));
  // A count takes the second colour given to textColor.
  EXPECT_EQ(std::static_pointer_cast<Label>(phone.viewOf("5"))->style().color, DARK_0);
  EXPECT_EQ(phone.frameOf("5").y, 210);
}

TEST_F(Counter, ReplacesItsDefaultTextOnlyWhileThatShows) {
  const auto counter = counterAt(0);
  counter->resetDefaultText("赞");
  EXPECT_EQ(spelled(*counter), "赞");
  // While a count shows, the new default text is only remembered; it appears when the count
  // returns to 0.
  counter->setCount(3)->resetDefaultText("喜欢");
  EXPECT_EQ(spelled(*counter), "3");
  EXPECT_EQ(spelled(*counter->setCount(0)), "喜欢");
  EXPECT_ANY_THROW(counter->textColor(std::nullopt));
}

using Like = PageTest<>;

TEST_F(Like, FollowsItsRecordAndHidesTheIconWhileTheAnimationPlays) {
  const auto record = std::make_shared<FeedInfo::ContentData>();
  // The handler writes to the same record the button is bound to and then reports success, after
  // which the button must show the record's count of 8.
  const auto button = phone.show<LikeButton>(phone.openContext("feeddetail"), [&](const auto& completion) {
    *record = {.liked = true, .likeCount = 8};
    completion(true);
  });
  button->bindData(record);
  phone.tap("点赞");
  EXPECT_THAT(phone.texts(), ElementsAre("8"));

  button->doLikedAnimation();
  // Half a second in, the animation covers for the icon, and by 1.5 seconds the icon is back.
  phone.wait(0.5);
  EXPECT_TRUE(phone.seesImage("f_like.svga"));
  EXPECT_FALSE(phone.seesImage("like.png"));
  phone.wait(1);
  EXPECT_TRUE(phone.seesImage("/like.png"));
}

TEST_F(Like, InItsCompactFormTakesASkinAndInvitesTheFirstLike) {
  struct OneSkin : LikeSkins {
    // Answers alike for any key, so whether a skin shows depends on the button alone.
    Value entry(const std::string&) const override {
      return Map{{"animaion", "https://skins.test/cheer.svga"}, {"icon_text", "加油"}};
    }
  };
  phone.host().facilities.offer(std::make_shared<OneSkin>());
  const auto button = phone.show<LikeButton>(phone.openContext("login"));
  const auto bind = [&](std::string key) {
    button->bindData(
        std::make_shared<FeedInfo::ContentData>(FeedInfo::ContentData{.likeKey = std::move(key)}));
  };

  bind("7");
  EXPECT_TRUE(phone.seesImage("icon_unlike.png"));
  button->doLikedAnimation();
  phone.wait(0.1);
  EXPECT_TRUE(phone.seesImage("cheer.svga"));
  EXPECT_THAT(phone.texts(), ElementsAre("加油"));

  // With the key "0" the skin's text is not used although the service would supply one, so the
  // plain text shows.
  bind("0");
  EXPECT_THAT(phone.texts(), ElementsAre("赞"));
  button->doLikeTipAnimation();
  phone.wait(0.6);
  EXPECT_TRUE(phone.seesImage("guide.svga"));
  EXPECT_THAT(phone.texts(), ElementsAre("抢首赞"));
}

using ImageButton = PageTest<>;

TEST_F(ImageButton, ShowsItsSelectedImageIfItHasOneAndKeepsItsFirstDot) {
  const auto button = phone.show<Button>(phone.openContext("feeddetail"), 40, 40);
  // With no selected image the normal one stays, even in the selected state.
  EXPECT_EQ(button->setImage("off.png")->setSelected(true)->imageView->image(), "off.png");
  EXPECT_EQ(button->setImage("off.png", "on.png")->setSelected(true)->imageView->image(), "on.png");

  button->setImageSize(20, 20)->showDot();
  // The dot already exists, so this second call must not change its size or place.
  button->showDot(16);
  phone.settle();
  // The image of 20 lies centred in the button of 40, so its top right corner is at (30, 10). The
  // dot of 10 overlaps that corner.
  EXPECT_EQ(button->dot->frame(), (Rect{22.5, 7.5, 10, 10}));
  button->hiddenDot();
  // Only the image view remains once the dot is hidden.
  EXPECT_THAT(button->contentView->allSubviews(), SizeIs(1));
}

}  // namespace
}  // namespace vexa::test
