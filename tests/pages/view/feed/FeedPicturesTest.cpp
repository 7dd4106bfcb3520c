/*
 * Checks the layout and the marks of feed pictures: a grid, a square with a column beside it, and
 * an avatar with its signs of presence. Views are bound again with other counts or records inside
 * a case, so leftovers from the earlier bind would show. Expected frames are worked out from a
 * cell size and a gap of 3.
 */
#include "pages/view/feed/FeedAvatarAnimation.h"
#include "pages/view/feed/FeedFourImageView.h"
#include "pages/view/feed/FeedGridImageView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct FeedPictures : PageTest<> {
  PageContext& context = phone.openContext("login");
  std::vector<size_t> tapped;
};

// Positions start at 1. Lookups accept fragments such as ".jpg", so the full address is used to
// keep 1.jpg apart from 11.jpg.
std::string picture(size_t position) {
  return fmt::format("https://content.test/{}.jpg", position);
}

std::vector<std::string> pictures(size_t count) {
  std::vector<std::string> addresses;
  while (addresses.size() < count) addresses.push_back(picture(addresses.size() + 1));
  return addresses;
}

TEST_F(FeedPictures, AGridThatIsBoundAgainAndAgainLaysOutEachCount) {
  const auto grid = phone.show<FeedGridImageView>(context);
  // Cells are 113 wide with gaps of 3, so the ninth sits at 15 + 2 * 116 = 247 and 2 * 116 = 232.
  // Four pictures go two by two, which puts the fourth where the fifth of five goes. A single one
  // grows by 1.3.
  const struct {
    size_t count;
    size_t drawn;
    Rect last;
  } cases[] = {
      {12, 9, {247, 232, 113, 113}}, {2, 2, {131, 0, 113, 113}},   {1, 1, {15, 0, 113 * 1.3, 113 * 1.3}},
      {4, 4, {131, 116, 113, 113}},  {5, 5, {131, 116, 113, 113}},
  };
  for (const auto& [count, drawn, last] : cases) {
    SCOPED_TRACE(count);
    // Binding nothing in between must clear the grid, so the next count cannot pass on pictures
    // left from the last.
    grid->showImages({});
    EXPECT_FALSE(phone.seesImage(".jpg"));
    grid->showImages(pictures(count));
    EXPECT_EQ(phone.frameOf(picture(drawn)), last);
    EXPECT_FALSE(phone.seesImage(picture(drawn + 1)));
    EXPECT_EQ(grid->contentView->frame().height, last.bottom());
  }

  grid->setImageColumns(4);
  grid->setImageRatio(-1);
  grid->showImages(pictures(4));
  phone.settle();
  // Four columns leave (345 - 3 * 3) / 4 = 84 for a cell. The ratio of -1 still gives square
  // cells, and four pictures keep their two rows.
  EXPECT_EQ(grid->contentView->frame().height, 2 * 84 + 3);
}

TEST_F(FeedPictures, AGridMarksThePicturesWhoseFlagIsTrueAndReportsTaps) {
  const auto grid = phone.show<FeedGridImageView>(
      context, [&](size_t position, ImageCell&) { tapped.push_back(position); });
  // Just a real true marks a picture. The text "true" and the number 1 do not, so one mark falls
  // on the first picture and one on the third.
  grid->setAuthFlag(Array{true, "true", 1});
  grid->setRepetitionTab(Array{false, false, true});
  grid->showImages(pictures(3));
  phone.tap("本人");
  phone.tap("图片站内出现过");
  EXPECT_THAT(phone.texts(), SizeIs(2));
  EXPECT_THAT(tapped, ElementsAre(1, 3));

  grid->setAuthFlag({});
  grid->setRepetitionTab({});
  grid->showImages(pictures(3));
  EXPECT_THAT(phone.texts(), IsEmpty());
}

TEST_F(FeedPictures, TheColumnBesideTheSquareSharesItsHeightAndCountsTheRest) {
  const auto view = phone.show<FeedFourImageView>(
      context, 306.0, [&](size_t position, View&) { tapped.push_back(position); });
  view->bindData(pictures(11));
  // Four of the 11 are drawn, and "+7" lies on the fourth, as the reported position shows.
  phone.tap("+7");
  phone.tap(picture(1));
  EXPECT_THAT(tapped, ElementsAre(4, 1));

  // The pictures after the first share a height of 203 less the gaps: three get (203 - 6) / 3, two
  // get (203 - 3) / 2 = 100, and one gets all of it.
  for (const auto& [count, height] : {std::pair{4, 197.0 / 3}, {3, 100}, {2, 203}}) {
    view->bindData({});
    view->bindData(pictures(count));
    EXPECT_NEAR(phone.frameOf(picture(count)).height, height, 1e-6);
    EXPECT_NEAR(phone.frameOf(picture(count)).bottom(), 203, 1e-6);
    EXPECT_THAT(phone.texts(), IsEmpty());
  }
  view->bindData(pictures(1));
  phone.settle();
  EXPECT_EQ(view->contentView->frame().size(), (Size{203, 203}));
}

FeedAvatar avatarWith(std::string_view onlineTag, int onlineStatus = 1) {
  return FeedAvatar::from(
      Map{{"avatarUrl", picture(1)}, {"onlineStatus", onlineStatus}, {"onlineTag", json(onlineTag)}});
}

TEST_F(FeedPictures, AnAvatarShowsOneSignOfPresence) {
  const auto avatar = phone.show<FeedAvatarAnimation>(context, [&] { tapped.push_back(1); });
  avatar->bindData(avatarWith(R"({"type": 1})"));
  EXPECT_TRUE(avatar->onlineDot->isShown());

  avatar->bindData(avatarWith(R"({"type": 2, "name": "正在直播", "bgColor": "1,2,3"})"));
  EXPECT_FALSE(avatar->onlineDot->isShown());
  EXPECT_EQ(phone.viewOf("正在直播")->box().padding.left, 2);

  avatar->bindData(avatarWith(R"({"type": 1, "moodUrl": "mood.png", "moodContext": "开心"})"));
  EXPECT_EQ(phone.viewOf("mood.png")->look().borderColor, ONLINE_GREEN);
  // The mood picture keeps its tap and shows the toast. The point at 10,10 reaches the avatar's
  // own handler, hence a single entry.
  phone.tap("mood.png");
  phone.tap("10,10");
  EXPECT_THAT(phone.toasts(), ElementsAre("开心"));
  EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(FeedPictures, AnAvatarRipplesAndBreathesUntilAStillRecordRestoresIt) {
  const auto avatar = phone.show<FeedAvatarAnimation>(context);
  // Bound twice, because a second bind of the same record must not disturb the running animation.
  for (int bind = 0; bind < 2; ++bind) avatar->bindData(avatarWith(R"({"isShowAnimation": 1})"));
  phone.wait(0.475);
  EXPECT_NEAR(avatar->ripple->frame().width, 45.5, 1e-6);
  EXPECT_NEAR(avatar->ripple->look().alpha, 0.5, 1e-6);
  phone.wait(0.275 + 1.5);
  // At 0.475 + 0.275 + 1.5 = 2.25 seconds the picture has shrunk from 40 to 36.
  EXPECT_NEAR(phone.frameOf(picture(1)).width, 36, 1e-6);

  avatar->bindData(avatarWith("{}"));
  EXPECT_EQ(phone.frameOf(picture(1)).width, 40);
  // No animation may go on asking for frames after the still record.
  EXPECT_FALSE(phone.clock.wantsFrames());
}

}  // namespace
}  // namespace vexa::test
