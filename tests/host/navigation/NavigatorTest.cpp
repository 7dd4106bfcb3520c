/*
 * Checks how the navigator opens, covers, replaces and closes pages, mostly through the order in
 * which the pages report their life. Each demo page writes to one shared list: "+" when it
 * appears, "-" when it disappears and "x" when it is destroyed. The fixture opens "demo/a" and
 * then clears the list, so a test begins with that page showing and nothing heard. Waits let
 * transitions finish before the list is compared.
 */
#include <gmock/gmock.h>

#include "support/host/TestPhone.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The pages "demo/a" to "demo/c" show their names and report their life.
struct Navigating : testing::Test {
  // Declared before phone and so destroyed after it: a page callback that runs while the phone is
  // torn down still has a list to write to.
  std::vector<std::string> heard;
  TestPhone phone;
  Navigator& navigator = phone.host().navigator;

  Navigating() {
    auto& package = phone.host().registry.packages["demo"] = {"77", "1.0"};
    for (const std::string name : {"a", "b", "c"}) {
      package.files[name] = [this, name](Window& window) {
        window.addView(window.ui().label("page " + name));
        window.onAppear([this, name] { heard.push_back("+" + name); });
        window.onDisappear([this, name] { heard.push_back("-" + name); });
        window.onDestroy([this, name] { heard.push_back("x" + name); });
        return nullptr;
      };
    }
    package.files["broken"] = [](Window&) -> Ref<void> { throw std::runtime_error("broken"); };
    phone.open("demo/a");
    heard.clear();
  }

  Window& top() { return *navigator.top(); }
};

// With gotoType=1 page c is a dialog, so b reports no "-b" when c opens and no "+b" when it
// closes. The third back finds only the first page and leaves it open.
TEST_F(Navigating, APageCoversItsOpenerAndADialogDoesNot) {
  top().open(navigator.gotoPage("demo/b"));
  phone.wait(1);
  top().open(navigator.gotoPage("demo/c?gotoType=1"));
  phone.wait(1);
  EXPECT_THAT(phone.texts(), ElementsAre("page c", "page b"));

  for (int i = 0; i < 3; ++i) phone.back();
  EXPECT_THAT(heard, ElementsAre("-a", "+b", "+c", "-c", "xc", "-b", "xb", "+a"));
  EXPECT_THAT(phone.pages(), ElementsAre("demo/a"));
}

// The "bid" of 77 comes from the package and is joined with the query of the target; the
// parameters travel separately, under their own key.
TEST_F(Navigating, HandsAPageItsParametersAndItsQuery) {
  phone.open("demo/b?scene=edit", {{"id", 5}});
  const Map extras = top().extras();
  EXPECT_EQ(extras["vexa_lua_params"]["id"], 5);
  EXPECT_EQ(extras["urlParams"], json(R"({"bid": "77", "scene": "edit"})"));
  EXPECT_EQ(extras["url"], extras["LuaSource"].text() + "?bid=77&scene=edit");
}

// The parameter may be an object, the same object as a JSON string, or the bare address in the two
// short forms. Four forms on top of the first page make five pages.
TEST_F(Navigating, ReadsEveryFormOfAGotoString) {
  phone.standIn("web", "Web");
  for (const auto* form : {R"({"goto": {"pageName": "web", "param": {"url": "u"}}})",
                           R"({"goto": {"pageName": "web", "param": "{\"url\": \"u\"}"}})",
                           R"({"m": {"a": "web", "prm": "u"}})", "[title|web|u]"}) {
    navigator.open(form);
    phone.settle();
    EXPECT_EQ(top().extras()["url"], "u") << form;
  }
  EXPECT_THAT(phone.pages(), SizeIs(5));
}

// None of the five targets can be opened, and page a is still there afterwards: a page closes
// itself only if its replacement could be opened. A page whose builder throws is not left on the
// stack either.
TEST_F(Navigating, OpensAndReplacesNothingForWhatItDoesNotKnowOrCannotBuild) {
  for (const auto& target : {std::string("{"), std::string("[x]"), Goto{"unknown"}.toString(),
                             navigator.gotoPage("demo/z"), navigator.gotoPage("file:///etc/passwd")}) {
    top().openAndCloseSelf(target);
  }
  EXPECT_THAT(phone.failuresOf([&] { phone.open("demo/broken"); }), ElementsAre("broken"));
  EXPECT_THAT(phone.console(), SizeIs(5));
  EXPECT_THAT(phone.pages(), ElementsAre("demo/a"));
}

TEST_F(Navigating, ReplacingAPageNeverRevealsTheOneBelow) {
  phone.open("demo/b");
  top().openAndCloseSelf(navigator.gotoPage("demo/c"));
  phone.wait(1);
  // There is no "+a" between "xb" and "+c", although a is the next page down once b has gone.
  EXPECT_THAT(heard, ElementsAre("-a", "+b", "-b", "xb", "+c"));
  EXPECT_THAT(phone.pages(), ElementsAre("demo/a", "demo/c"));
}

TEST_F(Navigating, ClosesAboveAndRemovesByName) {
  // The stack is a, b, c, c. An unknown name must not cost b its place, closing above "b" takes
  // both c pages, and remove takes a from the bottom.
  for (const auto* page : {"demo/b", "demo/c", "demo/c"}) phone.open(page);
  navigator.closeAbove("nobody");
  navigator.closeAbove("b");
  navigator.remove("demo/a");
  EXPECT_THAT(phone.pages(), ElementsAre("demo/b"));
}

TEST_F(Navigating, AHalfSheetClosesFromItsBackdrop) {
  auto target = *Goto::parse(navigator.gotoPage("demo/b"));
  target.action = kGotoHalfSheet;
  top().open(target.toString());
  phone.wait(1);
  phone.tap("page b");
  // The sheet is still there after a tap on its own content, and it starts low enough for a tap at
  // 100,100 to land on the backdrop.
  EXPECT_GT(phone.frameOf("page b").y, 200);
  phone.tap("100,100");
  EXPECT_THAT(heard, ElementsAre("+b", "-b", "xb"));
}

// The announcement comes right after close(), before the closing has finished, so both pages hear
// it. Once b is destroyed, its listener, its pending request, its loading sign and its alert must
// all be gone: the late answer adds nothing to the list.
TEST_F(Navigating, APageMayCloseAndStillPostAndThenNothingOfItRemains) {
  top().listen("saved", [&](const Map&) { heard.push_back("a heard"); });
  phone.open("demo/b");
  heard.clear();
  top().listen("saved", [&](const Map&) { heard.push_back("b heard"); });
  top().httpClient("https://api.test").post("/late", {}, [&](const HttpOutcome&) {
    heard.push_back("answer");
  });
  top().showLoading();
  top().alert({.title = "sure?"});

  top().close();
  phone.host().events.announce("saved");
  phone.wait(1);
  phone.api.succeed("/late");
  // One of these two posts reaches page a, which therefore adds a single "a heard".
  phone.host().events.post("saved", {{"dst_l_evn", "native"}});
  phone.post("saved");
  EXPECT_THAT(heard, ElementsAre("a heard", "b heard", "-b", "xb", "+a", "a heard"));
  EXPECT_FALSE(phone.isLoading());
  EXPECT_THAT(phone.texts(), ElementsAre("page a"));
}

TEST_F(Navigating, AnEmbeddedPageAppearsAndEndsWithItsFrame) {
  Window& frame = phone.openBlank();
  frame.showEmbedded(frame.embed(navigator.gotoPage("demo/b")));
  phone.open("demo/c");
  heard.clear();
  phone.back();
  phone.back();
  // The embedded b appears when c uncovers its frame and is destroyed together with that frame.
  EXPECT_THAT(heard, ElementsAre("-c", "xc", "+b", "-b", "xb", "+a"));
}

TEST_F(Navigating, AnAlertReportsItsButtonAndAToastGoesByItself) {
  top().alert({"删除", "", {"取消", "确定"}, [&](int place) {
                 phone.host().overlays.toast({std::to_string(place)});
               }});
  phone.tap("确定");
  // The buttons are counted from one, so the second reports 2. The toast is listed before the page
  // below it.
  EXPECT_THAT(phone.texts(), ElementsAre("2", "page a"));
  phone.wait(2);
  EXPECT_THAT(phone.texts(), ElementsAre("page a"));
}

}  // namespace
}  // namespace vexa::test
