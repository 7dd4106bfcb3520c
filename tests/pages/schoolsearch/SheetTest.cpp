/*
 * Tests the school search sheet from its opening to the event that hands back a school. A typical
 * test types a keyword, answers the search request by hand, picks a row and confirms; answer()
 * then checks that one event was posted and the sheet has closed. Because replies are released
 * explicitly, they can also arrive late or out of order. The last test builds the page on a DVM of
 * its own to check its traceback.
 */
#include <gmock/gmock.h>

#include "pages/schoolsearch/SchoolSearchPages.h"
#include "pages/schoolsearch/search/SearchSchoolPage.h"
#include "support/host/TestPhone.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kPlaceholder[] = "请输入关键词搜索你的学校";
constexpr char kNoResult[] = "请根据搜索结果选择学校，手动填写无效";

struct SchoolSheet : testing::Test {
  TestPhone phone;
  // The second school has no id, so it can be listed but not picked.
  const Value schools =
      json(R"({"list": [{"id": 7, "name": "北京大学", "city": "北京"}, {"name": "无名学院"}]})");

  void open(const Map& parameters = {}) {
    registerSchoolSearchPages(phone.host().registry);
    phone.open("schoolsearch/indexDral.lua?gotoType=1", parameters);
  }
  void search(std::string_view keyword) {
    phone.tap(kPlaceholder);
    phone.type(keyword);
  }
  Value answer() {
    const auto events = phone.events();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(0).name, "SCHOOL_UPDATE_COMPLETE");
    EXPECT_THAT(phone.pages(), IsEmpty());
    return events.at(0).payload();
  }
};

TEST_F(SchoolSheet, HandsBackTheOpeningSchoolWithoutARequest) {
  open({{"schoolId", "3"}, {"name", "清华大学"}});
  EXPECT_TRUE(phone.seesImage("vexa_input_clear.png"));
  phone.tap("确认");
  EXPECT_EQ(answer(), json(R"({"id": "3", "name": "清华大学"})"));
  EXPECT_THAT(phone.api.sent(), IsEmpty());
}

// Without a name the id is dropped too, so the answer is an empty map and not one holding a bare
// id.
TEST_F(SchoolSheet, ForgetsAnIdThatCameWithoutAName) {
  open({{"schoolId", "3"}});
  phone.tap("确认");
  EXPECT_EQ(answer(), Map());
}

TEST_F(SchoolSheet, PicksOnlyARowThatHasAnIdAndHandsItBackWhole) {
  open();
  search("北");
  EXPECT_EQ(phone.api.last("https://ext.test/vexa/user/profile/schoolSearch"), json(R"({"keyword": "北"})"));
  phone.api.succeed("schoolSearch", schools);
  phone.tap("无名学院");
  EXPECT_THAT(phone.toasts(), ElementsAre("发生错误，请重新搜索"));

  phone.tap("北京大学");
  EXPECT_FALSE(phone.sees("无名学院"));
  phone.tap("确认");
  // The row goes back as the server sent it, city included. The single request below shows that
  // picking a row does not start another search.
  EXPECT_EQ(answer(), schools["list"].array()[0]);
  EXPECT_EQ(phone.api.sent().size(), 1u);
}

TEST_F(SchoolSheet, DropsAReplyThatTheTextOrAPickHasOvertaken) {
  open();
  search("北");
  phone.type("京");
  // The 1 skips the older waiting request, so the newer reply arrives first. The empty reply to
  // the first keyword follows and must not bring up the no-result text.
  phone.api.succeed("schoolSearch", schools, 1);
  phone.api.succeed("schoolSearch");
  EXPECT_FALSE(phone.sees(kNoResult));

  phone.type("大学");
  // The field itself now reads 北京大学, so the row is the second match for that text.
  phone.tap("北京大学#2");
  phone.api.succeed("schoolSearch", schools);
  EXPECT_FALSE(phone.sees("无名学院"));
}

TEST_F(SchoolSheet, SaysWhenNothingMatchesUntilTheFieldIsCleared) {
  open();
  search("霍格");
  phone.api.succeed("schoolSearch");
  phone.type("沃茨");
  // A lost connection brings no new result, and the earlier no-result text stays.
  phone.api.disconnect("schoolSearch");
  EXPECT_TRUE(phone.sees(kNoResult));

  phone.tap("vexa_input_clear.png");
  EXPECT_FALSE(phone.sees(kNoResult));
  EXPECT_FALSE(phone.seesImage("vexa_input_clear.png"));
}

TEST_F(SchoolSheet, InEditModeSavesOnceAtATimeAndAnswersOnlyAfterASuccess) {
  open({{"schoolId", "3"}, {"name", "清华大学"}, {"scene", "vexa_update_avatar"}});
  phone.tap("确认");
  // The first save is still waiting, so this tap sends nothing, and the one failure below leaves
  // no request open.
  phone.tap("确认");
  phone.api.fail("profile/edit", "稍后再试");
  EXPECT_EQ(phone.api.waiting(), 0u);
  EXPECT_THAT(phone.events(), IsEmpty());

  phone.tap("确认");
  EXPECT_EQ(phone.api.last("profile/edit"), json(R"({"schoolId": "3"})"));
  // Typing while the save is under way must not change the answer, which is the school as it was
  // confirmed.
  search("附中");
  phone.api.succeed("profile/edit");
  EXPECT_EQ(answer(), json(R"({"id": "3", "name": "清华大学", "scene": "vexa_update_avatar"})"));
}

TEST_F(SchoolSheet, ClosesWithoutAnAnswerFromTheBackdropOnly) {
  open();
  phone.tap("你的学校是？");
  EXPECT_EQ(phone.pages().size(), 1u);
  phone.tap("100,60");
  EXPECT_THAT(phone.pages(), IsEmpty());
  EXPECT_THAT(phone.events(), IsEmpty());
}

TEST_F(SchoolSheet, ItsMethodsShowInTracesAtTheirSourceLines) {
  dral::DVM dvm(phone.host().console);
  const auto page = dvm.create<schoolsearch::SearchSchoolPage>()->init_0(phone.openBlank());
  page->build_0();
  EXPECT_EQ(dvm.fileInfos.at("search.SchoolCellDral").sourceFile, "SchoolCell.dral");
  EXPECT_THAT(dvm.fileInfos.at("CurrentHalfViewManager").lineNumberTable, IsEmpty());

  std::string trace;
  // The hook runs while the event is being posted, so the trace shows the page methods on the
  // stack at that moment.
  phone.host().events.onPost = [&](const auto&...) { trace = dvm.traceback("posted", 2); };
  phone.tap("确认");
  EXPECT_EQ(trace,
            "Exception: posted\n"
            "\tat search.SearchSchoolPage.postSaveCompleteNotification(SearchSchoolPage.dral:182)\n"
            "\tat search.SearchSchoolPage.trySave(SearchSchoolPage.dral:178)");
}

}  // namespace
}  // namespace vexa::test
