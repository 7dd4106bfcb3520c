/*
 * Exercises pieces that pages share: a sheet, a dialog card and a list that loads page by page.
 * Taps are noted as words in one vector, so a single comparison proves both which handlers ran and
 * in what order. The list case feeds answers by hand and records the start from which the list
 * asks for more.
 */
#include "pages/model/RelationUser.h"
#include "pages/view/BottomSheet.h"
#include "pages/view/DialogCard.h"
#include "pages/view/PagedRows.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

class SharedPieces : public PageTest<> {
 protected:
  Action noting(std::string what) {
    // The action captures the fixture itself, so it must not be run after the test has ended.
    return [this, what] { taps.push_back(what); };
  }

  PageContext& context = phone.openContext("Profile");
  std::vector<std::string> taps;
};

TEST_F(SharedPieces, ASheetSlidesInTakesItsOwnTapsAndLeavesOnce) {
  const auto sheet = make<BottomSheet>(context, noting("outside"));
  sheet->panel->height(200)->addView(sheet->heading("分享"));
  sheet->show();
  phone.settle();
  // The panel starts with its top at 812, below the visible screen, and rises by its own height:
  // 812 - 200 = 612.
  EXPECT_EQ(sheet->panel->frameOnScreen().y, 812);
  phone.wait(0.25);
  EXPECT_EQ(sheet->panel->frameOnScreen().y, 612);
  phone.tap("分享");
  // The heading lies on the panel and its tap is swallowed. The point at height 100 lies above 612
  // and counts as outside.
  phone.tap("100,100");

  sheet->dismiss();
  // While the sheet is leaving, neither a touch nor a second slideOut has an effect, so "outside"
  // stays the one note.
  phone.touch("100,100");
  sheet->slideOut(noting("again"));
  phone.wait(0.25);
  EXPECT_THAT(taps, ElementsAre("outside"));
  EXPECT_THAT(context.window.view()->children(), IsEmpty());
}

TEST_F(SharedPieces, ADialogHasTwoEqualButtonsAndKeepsTapsOnItsCard) {
  phone.show<DialogCard>(context, DialogCard::Spec{.message = "网络错误",
                                                   .cancel = {"放弃", noting("cancel")},
                                                   .confirm = {"再试一次", noting("confirm")},
                                                   .onTapOutside = noting("outside")});
  EXPECT_EQ(phone.frameOf("放弃").size(), phone.frameOf("再试一次").size());
  // Four taps make three notes: the message is part of the card, which keeps the tap, while 10,100
  // lies beside it.
  for (const auto target : {"网络错误", "放弃", "再试一次", "10,100"}) phone.tap(target);
  EXPECT_THAT(taps, ElementsAre("cancel", "confirm", "outside"));
}

TEST_F(SharedPieces, PagedRowsCountWhatTheyDropAndAskOnUntilNothingRemains) {
  PagedRows<RelationUser> users;
  std::vector<size_t> asked;
  const Ui& ui = context.window.ui();
  const auto list = ui.list()->fillParent()->rowCount([&](size_t) { return users.rows.size(); });
  list->cell<View>("", [&] { return ui.view()->height(50); })->onLoadMore([&] {
    asked.push_back(users.start);
  });
  context.window.addView(list);

  const auto receive = [&](std::string_view data) {
    users.append(json(data), [](const RelationUser& user) { return user.userId != "seen"; });
    users.showIn(*list);
    phone.wait(0.1);
  };
  receive(R"({"list": [{"userId": "1"}, {"userId": "seen"}], "remain": 1})");
  receive(R"({"list": [{"userId": "2"}], "remain": 0})");
  // The first answer brings two users and drops one, yet the next request starts at 2. Counting
  // just the kept row would ask for the dropped one again. With 0 remaining, the second answer
  // leads to no further request.
  EXPECT_THAT(asked, ElementsAre(2));
  EXPECT_THAT(users.rows, SizeIs(2));
}

}  // namespace
}  // namespace vexa::test
