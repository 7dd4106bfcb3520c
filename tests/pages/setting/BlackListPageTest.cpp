/*
 * Checks paging and removal on the blacklist page. The constructor opens the page, which sends the
 * first list request; tests reply through answer() and read the offset of the latest request with
 * start(). That offset counts rows received less rows removed, not rows shown.
 */
#include "pages/setting/SettingPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct Blacklist : PageTest<registerSettingPages> {
  Blacklist() { phone.open("setting/BlackListPage.lua"); }

  // Replies with the users from first to last; a remain of 0 tells the page that no further rows
  // follow.
  void answer(int first, int last, int remain, size_t skip = 0) {
    const Array list;
    for (int id = first; id <= last; ++id) {
      list.add(Map{{"userId", id}, {"profile", Map{{"name", fmt::format("用户{}号", id)}}}});
    }
    phone.api.succeed("black/lists", Map{{"list", list}, {"remain", remain}}, skip);
  }
  void unblockFirst() {
    phone.tap("移出黑名单");
    phone.api.succeed("black/remove");
  }
  Value start() { return phone.api.last("black/lists")["start"]; }
};

TEST_F(Blacklist, PagesByRowsReceivedListsNobodyTwiceAndRetriesTheSameOffset) {
  EXPECT_FALSE(phone.sees("黑名单为空"));
  answer(1, 20, 1);
  phone.scrollTo("用户20号");
  phone.api.disconnect("black/lists");
  phone.drag({100, 500}, {100, 400});
  EXPECT_EQ(start(), 20);

  answer(20, 39, 1);
  phone.scrollTo("用户21号");
  EXPECT_EQ(std::ranges::count(phone.texts(), "用户20号"), 1);
  phone.scrollTo("用户39号");
  // Two replies of 20 rows make 40, although user 20 came in both and is shown once.
  EXPECT_EQ(start(), 40);
}

TEST_F(Blacklist, RefillsFromAnOffsetLoweredByEachRemoval) {
  answer(1, 15, 1);
  unblockFirst();
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("REMOVE_BLACK_LIST", Map{{"userId", "1"}})));
  EXPECT_EQ(start(), 14);
  unblockFirst();
  EXPECT_EQ(start(), 13);

  // Requests at 14 and at 13 are both waiting, and their answers overlap. One of them moves the
  // offset from 13 to 33.
  answer(16, 35, 1);
  answer(16, 35, 1);
  phone.scrollTo("用户35号");
  EXPECT_EQ(start(), 33) << "two answers for one stretch move the offset once";
}

TEST_F(Blacklist, AsksAgainForAPageThatARemovalHasShifted) {
  answer(1, 20, 1);
  phone.tap("移出黑名单");
  phone.scrollTo("用户20号");
  EXPECT_EQ(start(), 20);
  phone.api.succeed("black/remove");
  // With user 1 gone, user 21 has moved from offset 20 to 19. The reply to the old request starts
  // at user 22 and would skip 21, so it must be ignored.
  ASSERT_EQ(start(), 19);

  answer(22, 23, 0);
  answer(21, 23, 0);
  phone.scrollTo("用户23号");
  EXPECT_TRUE(phone.sees("用户21号"));
}

TEST_F(Blacklist, KeepsARowWhoseRemovalFailedAndShowsWhenItIsEmpty) {
  answer(1, 1, 0);
  phone.tap("移出黑名单");
  phone.api.fail("black/remove", "稍后再试");
  EXPECT_TRUE(phone.sees("用户1号"));
  unblockFirst();
  EXPECT_TRUE(phone.sees("黑名单为空"));
  EXPECT_THAT(phone.api.sent("black/lists"), SizeIs(1));
}

}  // namespace
}  // namespace vexa::test
