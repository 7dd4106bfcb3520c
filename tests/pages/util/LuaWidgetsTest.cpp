/*
 * Checks the toolkit that pages use to read their opening parameters, build addresses and goto
 * texts, format distances and ages, and reach the host. The fixture builds pages from a package
 * name and a set of window extras, since both decide the results: where a parameter is looked up,
 * which folder a target belongs to, which keys are passed on. Goto texts are mostly parsed again
 * and compared as JSON. Where an address cannot be built from the page's own, the analytics log is
 * checked too.
 */
#include "pages/util/ReportHandler.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using namespace std::string_literals;

const std::string kLogin = "https://vexa.example/fep/quarn/vexa_app/lua/login/v-/1.x/sources/";

// The returned toolkits are references into the stored pages. A deque keeps them valid as more
// pages are added, where a vector would move its elements. The windows are declared first, so they
// are destroyed after the pages that use them.
class Toolkit : public PageTest<> {
 protected:
  // Of a page whose window has exactly these extras.
  LuaWidgets& toolkit(std::string_view package, const Map& extras = {}) {
    windows_.push_back(std::make_shared<Window>(phone.host(), Window::Identity{.extras = extras}));
    return contexts_.emplace_back(*windows_.back(), Package::named(package)).LuaWidgets;
  }
  // Fits goto texts whose param is an object; it cannot read those that carry param as text.
  static std::string urlOf(const std::string& gotoString) {
    return json(gotoString)["goto"]["param"]["url"].text();
  }

 private:
  std::vector<Ref<Window>> windows_;
  std::deque<PageContext> contexts_;
};

TEST_F(Toolkit, ParametersComeFromTheOpenerThenTheQueryAndInProfileTheExtras) {
  // The same keys appear in several places with different values, so each result tells where it
  // was found. "off" is false at the opener and "1" in the query: false counts as a value and must
  // not fall through to the query.
  const Map extras{{"vexa_lua_params", Map{{"both", "opener"}, {"off", false}}},
                   {"urlParams", Map{{"both", "query"}, {"year", "2000"}, {"bid", "query"}, {"off", "1"}}},
                   {"bid", "extra"},
                   {"offlineVersionName", "1.0"}};
  auto& login = toolkit("login", extras);
  EXPECT_EQ(login.vexaParamWithKey("both"), "opener");
  EXPECT_EQ(login.vexaParamWithKey("off"), false);
  EXPECT_EQ(login.vexaParamWithKey("year"), "2000");
  EXPECT_EQ(login.gotoParamWithKey("both"), "query");
  // For this lookup the window's own "bid" wins over the one in the query.
  EXPECT_EQ(login.gotoParamWithKey("bid"), "extra");
  EXPECT_EQ(login.vexaParamWithKey("offlineVersionName"), Value());
  EXPECT_EQ(toolkit("Profile", extras).vexaParamWithKey("offlineVersionName"), "1.0");
  EXPECT_EQ(toolkit("Profile").vexaParamWithKey("both"), Value());
}

TEST_F(Toolkit, TargetsResolveAgainstTheRunningPageAndGetOneBid) {
  auto& login = phone.openContext("login").LuaWidgets;
  // A bare name is put into the folder of the package, while a full address keeps its own. The bid
  // is added with "?" or "&" as needed, unless the target already has one.
  const std::pair<std::string, std::string> cases[] = {
      {"A.lua", kLogin + "A.lua?bid=1003649"},
      {"A.lua?gotoType=1", kLogin + "A.lua?gotoType=1&bid=1003649"},
      {"A.lua?bid=7", kLogin + "A.lua?bid=7"},
      {"https://x/B.lua", "https://x/B.lua?bid=1003649"},
      {"assets://C.lua", "assets://C.lua?bid=1003649"},
  };
  for (const auto& [target, address] : cases) EXPECT_EQ(urlOf(login.gotoLuaString(target)), address);

  const Map parameters{{"k", 1}};
  EXPECT_EQ(
      json(login.gotoLuaString("https://x?bid=1", parameters, 1, true)),
      json(R"({"goto": {"pageName": "goto_Half_ScrollBase", "param": {"k": 1, "url": "https://x?bid=1"}}})"));
  // The call writes the url into the caller's own map, although that is declared const.
  EXPECT_TRUE(parameters.contains("url"));
}

TEST_F(Toolkit, UnderHotReloadARelativeTargetGoesToTheReloadFolderUnchanged) {
  // Only the file name and its query survive from a relative target: "biz/A.lua" loses its folder
  // and lands beside Main.lua, without a bid. A full address is treated as usual and gets bid 1.
  auto& byPath = toolkit("login", {{"LuaHotReloadPath", "http://dev/src/Main.lua"}, {"bid", "1"}});
  EXPECT_EQ(urlOf(byPath.gotoLuaString("biz/A.lua?gotoType=1")), "http://dev/src/A.lua?gotoType=1");
  EXPECT_EQ(urlOf(byPath.gotoLuaString("https://x/B.lua")), "https://x/B.lua?bid=1");
  auto& bySource = toolkit("login", {{"LuaSource", "/sd/LuaHotReload/Main.lua"}, {"bid", "1"}});
  EXPECT_EQ(urlOf(bySource.gotoLuaString("A.lua")), "/sd/LuaHotReload/A.lua");
}

TEST_F(Toolkit, HostScreensTakeTheirParametersAsTextOrAsTheyAre) {
  // Here param is JSON written as a text, so the "{}" is in quotes; gotoNativeStringPrm below
  // nests it as an object instead.
  EXPECT_EQ(LuaWidgets::gotoNativeString("MainFrame"), R"({"goto":{"pageName":"MainFrame","param":"{}"}})");
  EXPECT_EQ(json(LuaWidgets::gotoNativeStringPrm("chat", Map{{"id", 1}}))["goto"]["param"]["id"], 1);
  EXPECT_EQ(json(LuaWidgets::gotoNativeStringCbPath("a", {{"k", 1}}, "path")),
            json(R"({"m": {"a": "a", "prm": "{\"k\":1}"}, "cb_prm": "{}", "cb_path": "path"})"));
  EXPECT_EQ(LuaWidgets::gotoNativeString(""), "");

  auto& context = phone.openContext("login");
  context.LuaWidgets.startPassportWeb("https://back");
  // An empty report address opens nothing, which is why three calls leave two gotos.
  ReportHandler(context).gotoReportPage("");
  ReportHandler(context).gotoReportPage(ReportType::feed, {{"feedId", 12}, {"why", "a b&c"}});
  const auto gotos = phone.gotos();
  ASSERT_THAT(gotos, SizeIs(2));
  EXPECT_EQ(gotos[0].parameters["url"], "https://passport.vexa.example/authorize?redirect_uri=https://back");
  // Values are encoded, so the "&" in "a b&c" becomes %26 and does not start another parameter.
  EXPECT_THAT(gotos[1].parameters["url"].text(),
              EndsWith("?business=vantor_post_report&_bid=1001111&feedId=12&why=a+b%26c"));
}

TEST_F(Toolkit, SiblingAddressesForwardThePackagesOwnKeys) {
  // The page's own address supplies the folder and the first bid; its x=1 is not passed on. After
  // that login forwards _bid and _iver, while Profile forwards bid, which therefore appears twice.
  const Map extras{
      {"url", kLogin + "index.lua?bid=1003700&x=1"}, {"bid", "1003700"}, {"_iver", 2}, {"_bid", 1}};
  const Table query{{"gotoType", 1}};
  EXPECT_EQ(toolkit("login", extras).urlWithName("Share.lua", query),
            kLogin + "Share.lua?bid=1003700&_bid=1&_iver=2&gotoType=1");
  EXPECT_EQ(toolkit("Profile", extras).urlWithName("Share.lua", query),
            kLogin + "Share.lua?bid=1003700&bid=1003700&gotoType=1");
  EXPECT_THAT(phone.analytics.logs, IsEmpty());
}

TEST_F(Toolkit, WithoutItsOwnAddressAPageFallsBackToTheTemplate) {
  const Table query{{"gotoType", 1}};
  EXPECT_THAT(toolkit("Profile").urlWithName("S.lua", query),
              EndsWith("/sources/S.lua?bid=1003700&gotoType=1"));
  // A page run from a local source takes its siblings from the same folder and marks them for
  // reloading.
  EXPECT_EQ(toolkit("avatar", {{"LuaSource", "/a/b.lua"}}).urlWithName("S.lua"), "/a/S.lua?reload=hotReload");
  EXPECT_THAT(phone.analytics.logs, IsEmpty());

  auto& login = toolkit("login");
  // The wait has to follow the creation of the page, because the log gives the time between the
  // two, here "5".
  phone.wait(5);
  // Login's fallback leads to a different folder, drops the query and leaves one log entry,
  // whereas Profile's keeps the query and logs nothing.
  EXPECT_THAT(login.urlWithName("S.lua", query), EndsWith("/wendle/v-/1.x/sources/S.lua?_bid=1002613"));
  ASSERT_THAT(phone.analytics.logs, SizeIs(1));
  EXPECT_EQ(phone.analytics.logs[0].key, "tolk_lua_kibana_ios");
  EXPECT_EQ(json(phone.analytics.logs[0].content.text()),
            json(R"({"url": "", "target_file": "S.lua", "page": "default", "time_space": "5"})"));
}

TEST_F(Toolkit, OtherPackagesAreOnTheTestHostInATestOrIfAskedUnderHotReload) {
  const auto address = [](LuaWidgets& from, TestHost when) {
    return from.pageAddress("schoolsearch", "i.lua", when);
  };
  auto& reloaded = toolkit("login", {{"LuaSource", "http://hot-reload.local/Main.lua"}});
  // Hot reload alone does not lead to the test host; the caller has to ask for that with the other
  // value.
  EXPECT_EQ(address(reloaded, TestHost::InTest),
            "https://vexa.example/fep/quarn/vexa_app/lua/schoolsearch/v/1.x/sources/i.lua?bid=1003677");
  EXPECT_THAT(address(reloaded, TestHost::InTestOrHotReload), StartsWith("https://test-pages.vexa.example/"));

  // Only the opener's url names a test host. Login does not take that as a test environment, but
  // Profile does.
  const Map extras{{"url", "https://vexa.example/a"},
                   {"vexa_lua_params", Map{{"url", "https://test-pages.x/a"}}}};
  EXPECT_FALSE(toolkit("login", extras).isTestEnvironment());
  EXPECT_THAT(address(toolkit("Profile", extras), TestHost::InTest), StartsWith("https://test-pages."));
}

TEST_F(Toolkit, FormatsDistancesAndAges) {
  // -1, -2 and -3 stand for states, not lengths. Short distances are rounded to two decimals, so 4
  // metres give 0.00 and 5 give 0.01, but 123956 metres are cut to 123km.
  const std::pair<double, const char*> distances[] = {{-1, "未知"},     {-2, "隐身"},     {-3, ""},
                                                      {-4, "0.01km"},   {4, "0.00km"},    {5, "0.01km"},
                                                      {1234, "1.23km"}, {123956, "123km"}};
  for (const auto& [metres, text] : distances) EXPECT_EQ(LuaWidgets::formatDistance(metres), text);

  auto& context = phone.openContext("login");
  // Minutes and hours are rounded up: 601 seconds are 11 minutes and 3601 are 2 hours. Days stop
  // at 30, and a time in the future gives an empty text.
  const std::pair<double, const char*> ages[] = {{-1, ""},          {599, "在线"},    {601, "11分钟前"},
                                                 {3601, "2小时前"}, {86400, "1天前"}, {40 * 86400, "30天前"}};
  for (const auto& [age, text] : ages) EXPECT_EQ(context.LuaWidgets.formatTime(context.now() - age), text);
}

TEST_F(Toolkit, FindsEmoticonsByRecordOrByText) {
  auto& login = toolkit("login");
  // The name may itself contain "|": it runs from "n=" up to the "|s=" part, which gives
  // "a|b.gif".
  EXPECT_EQ(login.getGifUrl("[x|l=12|n=a|b.gif|s=1x1]"), "https://content.test/et/12/a|b.gif");
  // The flag selects the "middle" folder and swaps just the last ending, so "a.b.gif" becomes
  // "a.b.png".
  EXPECT_EQ(login.getGifUrl(Table{{"emotionName", "a.b.gif"}, {"emotionLibrary", 3}}, true),
            "https://content.test/et/3/middle/a.b.png");
  // A table without a name gives no result at all, while a value of the wrong kind gives an empty
  // text.
  EXPECT_EQ(login.getGifUrl(Table{{"emotionLibrary", 3}}), std::nullopt);
  EXPECT_EQ(login.getGifUrl(7), "");
}

TEST_F(Toolkit, SmallServicesReachTheHost) {
  auto& context = phone.openContext("login");
  context.LuaWidgets.sendGift("1");
  context.EventHandler->sendMoreActionEvent("share", Table{{"id", 2}});
  // Kept in a variable because both checks below read the same list.
  const auto events = phone.events();
  EXPECT_THAT(
      events,
      ElementsAre(IsEvent("TOLK_SEND_GIFT", json(R"({"quarnid": "1", "name": "", "avatar": ""})")),
                  IsEvent("Feed_List_To_Lua_MORE", json(R"({"action": "share", "param": {"id": 2}})"))));
  EXPECT_EQ(events[0].envelope["dst_l_evn"], "native");

  int clicks = 0;
  context.window.view()->addView(context.window.ui().view()->fillParent()->onClick([&] { ++clicks; }));
  // Of two taps in quick succession, one must reach the view that fills the page.
  context.LuaWidgets.safeClick(0.3);
  phone.tap("100,100");
  phone.tap("100,100");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vexa::test
