#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using RequestRoad = PageTest<>;

TEST_F(RequestRoad, MarksTheCallersOwnParametersAndNoneThatAreAbsent) {
  auto& road = phone.openContext("login").HttpRequestManager;
  const Table parameters{{"a", 1}};
  road.post("/table", parameters);
  road.post("/none", Value());
  EXPECT_EQ(phone.api.last("/table"), json(R"({"a": 1, "is_lua": 1, "lua_version": "1.28.0"})"));
  // The marks are written into the caller's own table, not into a copy. Absent parameters stay
  // absent and so carry none.
  EXPECT_EQ(parameters["is_lua"], 1);
  EXPECT_TRUE(phone.api.last("/none")["is_lua"].isAbsent());

  // Filters given by a page are added behind the three that are already there.
  road.addCacheFilter({{"city", true}});
  EXPECT_THAT(road.initHttp().cachePolicyFilterKeys(), ElementsAre("lat", "lng", "net", "city"));
}

TEST_F(RequestRoad, OnlyLoginFallsBackToTheOfflineVersion) {
  // Both windows offer version "9.9" in their extras, yet "setting" sends "bundle".
  for (const auto& [package, version] : {std::pair{"login", "9.9"}, {"setting", "bundle"}}) {
    const auto window =
        std::make_shared<Window>(phone.host(), Window::Identity{.extras = {{"offlineVersionName", "9.9"}}});
    PageContext(*window, Package::named(package)).HttpRequestManager.post("/v", {});
    EXPECT_EQ(phone.api.last("/v")["lua_version"], version);
  }
}

TEST_F(RequestRoad, CallsBackWithConvertedTablesBeforeItsOwnToast) {
  auto& context = phone.openContext("login");
  Answer heard;
  // The callback runs to its end before the manager shows the failure, so its toast has to be
  // first in the list.
  context.HttpRequestManager.post("/x", {}, [&](const Answer& answer) {
    heard = answer;
    context.Toast("先");
  });
  phone.api.fail("/x", "后", 40066, Map{{"goto", "there"}});

  EXPECT_FALSE(heard.success);
  EXPECT_EQ(heard.ec(), 40066);
  EXPECT_EQ(heard.data()["gotoStr"], "there");
  EXPECT_EQ(heard.error["errcode"], 40066);
  EXPECT_THAT(phone.toastDetails(),
              ElementsAre(::testing::FieldsAre("先", 1.5, 2), ::testing::FieldsAre("后", 2, 1)));
}

TEST_F(RequestRoad, EachPackageDecidesWhichFailuresShow) {
  const Value none;
  const auto cacheOnly = [] { return Map{{"cachePolicy", HttpRequestManager::kCacheOnly}}; };
  const struct {
    const char* what;
    Value parameters;
    const char* message;
    int code;
    // Packages that show the failure; in the others the toast list must stay empty.
    std::set<std::string> shownIn;
  } cases[] = {
      {"plain", Map(), "错", 1, {"login", "publish", "setting", "Profile", "feeddetail"}},
      {"empty message", Map(), "", 1, {"setting", "Profile", "feeddetail"}},
      {"silent code", Map(), "错", 100005, {"login", "setting"}},
      {"no parameters", none, "错", 1, {"Profile"}},
      {"cache only", cacheOnly(), "错", 1, {"Profile"}},
  };
  for (const std::string package : {"login", "publish", "setting", "Profile", "feeddetail"}) {
    auto& road = phone.openContext(package).HttpRequestManager;
    for (const auto& failure : cases) {
      road.post("/x", failure.parameters);
      phone.api.fail("/x", failure.message, failure.code);
      // A set counts a name as 0 or 1, which is exactly the number of toasts expected. Each
      // reading covers the toasts since the last one, so earlier failures do not add up.
      EXPECT_EQ(phone.toasts().size(), failure.shownIn.count(package)) << package << ": " << failure.what;
    }
    // With alerts off even a lost connection stays silent, in every package. The good answer after
    // it carries a message that must not show either.
    road.post("/quiet", {}, {}, Alerts::Off);
    phone.api.disconnect("/quiet");
    road.post("/good", {});
    phone.api.answer("/good", R"({"ec": 0, "errmsg": "好"})");
    EXPECT_THAT(phone.toasts(), IsEmpty()) << package;
  }
}

TEST_F(RequestRoad, AWrongCallSendsNothingAndThePageGoesOn) {
  auto& context = phone.openContext("setting");
  auto& road = context.HttpRequestManager;
  const Ui& ui = context.window.ui();
  // The calls are made from click handlers, so that an error ends the handler and the page can be
  // used again afterwards.
  context.window.addView(ui.column()->marginTop(300)->addViews({
      ui.label("地址")->onClick([&] { road.post("", {}); }),
      ui.label("参数")->onClick([&] { road.post("/x", 7); }),
      ui.label("正常")->onClick([&] { road.post("/x", {}); }),
  }));
  EXPECT_THAT(phone.failuresOf([&] { phone.tap("地址"); }), ElementsAre("url不能为nil"));
  EXPECT_THAT(phone.failuresOf([&] { phone.tap("参数"); }), ElementsAre("请求参数不合法，请检查 ! url: /x"));
  // Wrong parameters give a toast besides the error, whereas the empty address before gave none.
  EXPECT_THAT(phone.toasts(), ElementsAre("param should be a table or map"));
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  phone.tap("正常");
  EXPECT_THAT(phone.api.sent(), SizeIs(1));

  // Profile accepts the same wrong parameters without throwing.
  EXPECT_NO_THROW(phone.openContext("Profile").HttpRequestManager.post("/x", 7));
}

}  // namespace
}  // namespace vexa::test
