/*
 * Checks the face picker and the background colour picker, which mark the chosen entry in its own
 * table and report it through a callback. Binding entries makes a first choice without a tap: the
 * face picker takes the first, the colour picker a random one. The fixture collects the reports,
 * and the tests read the "selected" flags back from the tables they passed in, since both sides
 * share them.
 */
#include "pages/login/biz/avatar/AvatarPickers.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct AvatarPickers : PageTest<> {
  PageContext& context = phone.openContext("login");
  std::vector<Table> picked;
  const login::PickCallback pick = [this](const Table& entry) { picked.push_back(entry); };
};

TEST_F(AvatarPickers, TheFacePickerStartsOnTheFirstEntryAndKeepsOneSelected) {
  const auto picker = phone.show<login::AvatarChangeFace>(context, pick);
  picker->bindData({});
  EXPECT_THAT(picked, IsEmpty());

  const Table first{{"icon", "first.png"}};
  const Table second{{"icon", "second.png"}};
  picker->bindData({first, second});
  phone.tap("second.png");
  phone.tap("second.png");
  // Binding reports the first entry, and each tap reports again, even on the entry already chosen:
  // 1 + 2 = 3.
  ASSERT_THAT(picked, SizeIs(3));
  EXPECT_EQ(picked[0]["icon"], "first.png");
  EXPECT_EQ(picked[2]["icon"], "second.png");
  EXPECT_EQ(first["selected"], false);
  EXPECT_EQ(second["selected"], true);
  EXPECT_EQ(phone.frameOf("second.png"), (Rect{113.5, 16, 90, 90}));
  EXPECT_EQ(phone.viewOf("second.png")->parent()->look().borderColor, white(0, 0.2));
  EXPECT_EQ(phone.viewOf("first.png")->parent()->look().borderColor, WHITE);
}

TEST_F(AvatarPickers, TheColourPickerStartsOnARandomEntry) {
  const auto picker = phone.show<login::AvatarChangeBgColor>(context, pick);
  const std::vector colours{Table{{"color", "1, 2, 3"}}, Table{{"color", "4, 5, 6"}},
                            Table{{"color", "7, 8, 9"}}};
  std::set<size_t> starts;
  for (int bind = 0; bind < 20; ++bind) {
    picker->bindData(colours);
    starts.insert(*picker->list->currentSelectedRow);
    // The same tables are bound again in each round, so the flag left by the previous round has to
    // be cleared.
    EXPECT_EQ(std::ranges::count_if(colours, [](const Table& entry) { return entry["selected"].flag(); }), 1);
    phone.wait(1);
  }
  // Rows count from 1, and each of the three must have been the start at least once in 20 rounds.
  EXPECT_THAT(starts, ElementsAre(1, 2, 3));
  EXPECT_THAT(picked, SizeIs(20));
}

}  // namespace
}  // namespace vexa::test
