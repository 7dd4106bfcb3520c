/*
 * Drives three small profile pieces through repeated updates and reads what is left on screen. The
 * same view is fed again and again within a case, because the point is what an earlier state
 * leaves behind: an emptied tag row, an indicator given positions out of range, or an avatar cell
 * that changes status.
 */
#include "pages/view/AvatarCell.h"
#include "pages/view/ScrollIndicator.h"
#include "pages/view/TagsView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using ProfileViews = PageTest<>;

TEST_F(ProfileViews, TheTagRowShowsTheFirstThreeTagsOfOneToEightCharacters) {
  const auto tags = phone.show<TagsView>(phone.openContext("Profile"));
  const auto shown = [&](std::string_view list) {
    tags->update(readList<LabelItem>(json(list)));
    return phone.texts();
  };
  // The filter comes before the limit of three. The empty text, the nine characters and the number
  // 7 all drop out, so the fifth entry still gets a place.
  EXPECT_THAT(
      shown(R"([{"text":"摄影"},{"text":""},{"text":"一二三四五六七八九"},{"text":7},{"text":"咖啡"}])"),
      ElementsAre("摄影", "咖啡"));
  EXPECT_THAT(shown(R"([{"text":"a"},{"text":"b"},{"text":"c"},{"text":"d"}])"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(shown(R"([{"text":"一二三四五六七八"}])"), ElementsAre("一二三四五六七八"));
  // Characters count here, not bytes: the four take 1 + 2 + 3 + 4 = 10 bytes in UTF-8.
  EXPECT_EQ(TagsView::getByteCount("aé中😀"), 4);
}

TEST_F(ProfileViews, AnEmptyTagRowComesBackWithItsFirstTag) {
  for (const auto& [package, keepsItsPlace] : {std::pair{"Profile", false}, {"matchcard", true}}) {
    const auto tags = phone.show<TagsView>(phone.openContext(package));
    tags->update({});
    EXPECT_FALSE(tags->liner->isShown());
    EXPECT_EQ(tags->contentView->isShown(), keepsItsPlace);

    tags->update({{"摄影", "https://content.test/tag.png"}});
    EXPECT_TRUE(phone.sees("摄影"));
    EXPECT_EQ(phone.frameOf("tag.png").x, keepsItsPlace ? 28 : 13);
  }
}

TEST_F(ProfileViews, TheIndicatorMovesByOnePagesShareAndIgnoresWhatIsNoPage) {
  const auto indicator = phone.show<ScrollIndicator>(phone.openContext("Profile"), 345);
  const auto thumb = [&] {
    // A move may take time, so the frame is read after it has come to rest.
    phone.wait(0.3);
    const Rect frame = indicator->thumb->frameOnScreen();
    return std::pair(frame.x, frame.width);
  };
  indicator->resetSection(3, 2, false);
  // Three pages share 345, which gives 115 each. The track starts at 15, so page 2 begins at 15 +
  // 115 = 130.
  EXPECT_EQ(thumb(), std::pair(130.0, 115.0));
  indicator->resetPosition(3, true);
  // Page 4 of 3, and below it a section of 0 pages, change nothing. The thumb stays on page 3, at
  // 15 + 2 * 115 = 245.
  indicator->resetPosition(4, true);
  indicator->resetSection(0, 1, false);
  EXPECT_EQ(thumb(), std::pair(245.0, 115.0));
}

TEST_F(ProfileViews, AReusedAvatarCellShowsOnlyItsPresentState) {
  const auto cell = phone.show<AvatarCell>(phone.openContext("avatar"), 80);
  cell->fillData({.status = AvatarItemInfo::Status::Generating});
  EXPECT_THAT(phone.texts(), ElementsAre("加工中"));
  cell->fillData({.status = AvatarItemInfo::Status::Ready, .selected = true});
  EXPECT_THAT(phone.texts(), IsEmpty());
  EXPECT_TRUE(phone.seesImage("ic_avatar_select.png"));
  cell->fillData({.status = AvatarItemInfo::Status::Locked});
  EXPECT_THAT(phone.texts(), ElementsAre("每日解锁"));
  EXPECT_FALSE(phone.seesImage("ic_avatar_select.png"));
}

}  // namespace
}  // namespace vexa::test
