/*
 * Checks what differs between packages that share one set of page services: versions, addresses,
 * screen measures, event destinations, and how host facilities are imported. Pages of several
 * packages are opened on one phone and given the same calls, so a setting that leaked from one
 * page to another would show. Facilities are offered to and withdrawn from the host during a test
 * to see when a page looks them up and what it keeps. The expected values stand beside the package
 * names in small tables.
 */
#include "host/services/MinorFacilities.h"
#include "pages/util/LocationUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using Packages = PageTest<>;

// Records the strength of each shake, so that a test sees both that the host was called and with
// what.
struct CountedHaptics : Haptics {
  std::vector<int> levels;
  void shake(int level) override { levels.push_back(level); }
};

// Profile's 804 is the usual 780 plus the status bar of 24.
TEST(PackagesOnAndroid, EachPageKeepsItsOwnSettingsWhileOthersAreOpen) {
  const struct {
    const char* package;
    const char* version;
    const char* base;
    const char* destinations;
    double screenHeight;
    double navBar;
    double windowWidth;
    bool eventHandler;
  } rows[] = {
      {"login", "1.28.0", "https://api.test", "native|lua", 780, 56, 0, true},
      {"schoolsearch", "1.7.0", "https://api.test", "native|lua", 780, 56, 0, false},
      {"publish", "1.16.0", "https://api.test", "native|lua", 780, 56, 0, true},
      {"setting", "1.18.0", "https://api.test", "native|lua", 780, 56, 0, true},
      {"notify", "1.13.0", "https://api.test", "native|lua", 780, 56, 0, true},
      {"Profile", "1.30.0", "https://api.test", "native|lua", 804, 44, 360, true},
      {"feeddetail", "1.9.2", "https://ext.test", "native|lua|zq", 780, 44, 360, false},
      {"matchcard", "1.13.0", "https://api.test", "native|lua", 780, 56, 360, true},
      {"avatar", "1.2.0", "https://api.test", "native|lua", 780, 56, 360, true},
  };
  PagePhone phone(Device::android());
  std::map<std::string, PageContext*> open;
  // All pages are opened before the first is checked. Opening and checking them one by one would
  // hide a page that overwrote the settings of another.
  for (const auto& row : rows) open[row.package] = &phone.openContext(row.package);
  // Makes a package that is added later fail here until it has a row of its own.
  ASSERT_THAT(phone.pages(), SizeIs(Package::all().size()));

  for (const auto& row : rows) {
    SCOPED_TRACE(row.package);
    PageContext& context = *open[row.package];
    // The address is relative, so the url sent shows which base the package puts in front.
    context.HttpRequestManager.post("ping", {});
    context.GlobalEvent.post("hello");
    EXPECT_EQ(phone.api.sent().back().url, std::string(row.base) + "/ping");
    EXPECT_EQ(phone.api.last("ping")["lua_version"], row.version);
    EXPECT_EQ(phone.events().at(0).envelope["dst_l_evn"], row.destinations);
    EXPECT_EQ(context.kScreenHeight, row.screenHeight);
    EXPECT_EQ(context.kNavBarHeight, row.navBar);
    EXPECT_EQ(context.kWindowWidth, row.windowWidth);
    EXPECT_EQ(context.EventHandler.has_value(), row.eventHandler);
  }
}

TEST(PackagesOnAndroid, AnOldSystemHasNoStatusBarButProfileStillAddsIt) {
  auto device = Device::android();
  device.systemVersion = 19;
  PagePhone phone(device);
  auto& profile = phone.openContext("Profile");
  EXPECT_EQ(profile.kStatusBarHeight, 0);
  // Profile adds 24 to 780 even though it reports a bar of 0 itself. Login, on the same old
  // system, still reports 24.
  EXPECT_EQ(profile.kScreenHeight, 804);
  EXPECT_FALSE(profile.IS_IPHONEX);
  EXPECT_EQ(phone.openContext("login").kStatusBarHeight, 24);
}

TEST(PackagesOnAndroid, OnlyLoginKeepsTheBackgroundForAKeyboardThatNeedsIt) {
  auto device = Device::android();
  device.manufacturer = "samsung electronics";
  PagePhone phone(device);
  for (const auto& [package, kept] : {std::pair{"login", WHITE}, {"publish", CLEAR}}) {
    const auto window =
        std::make_shared<Window>(phone.host(), Window::Identity{.extras = {{"NeedKeyboard", true}}});
    // Has to come before the page is built, since building it is what may clear the background.
    window->view()->bgColor(WHITE);
    const PageContext context(*window, Package::named(package));
    EXPECT_EQ(window->view()->look().background, kept) << package;
  }
}

TEST_F(Packages, TheSafeImportRetriesEveryMissAndIgnoresIt) {
  auto& context = phone.openContext("login");
  // In login a name that the host does not know is passed over without an error.
  context.bridges.import("Nonesuch");
  EXPECT_EQ(context.facility<Haptics>(), nullptr);
  const auto haptics = std::make_shared<CountedHaptics>();
  phone.host().facilities.offer(haptics);
  // The failed lookup before is not remembered, so a facility offered later is found. Once found
  // it is kept, even after the host withdraws it at the end.
  EXPECT_EQ(context.facility<Haptics>(), haptics);
  context.LuaWidgets.doShake();
  EXPECT_THAT(haptics->levels, ElementsAre(0));

  phone.host().facilities.withdraw(Haptics::kName);
  EXPECT_EQ(context.facility<Haptics>(), haptics);
}

TEST_F(Packages, PublishImportsOnlyWhenToldAndWithoutProtection) {
  phone.host().facilities.offer(std::make_shared<CountedHaptics>());
  auto& context = phone.openContext("publish");
  EXPECT_TRUE(context.bridges.isImported(Bridges::kAnalyticsUpload));
  // Publish does not look facilities up by itself: the host offers this one, but it stays out of
  // reach until it is imported by name. An unknown name throws here.
  EXPECT_EQ(context.facility<Haptics>(), nullptr);
  context.bridges.import(Haptics::kName);
  EXPECT_NE(context.facility<Haptics>(), nullptr);
  EXPECT_THROW(context.bridges.import("Nonesuch"), AssertionError);

  // On a host without imports the same unknown name is ignored, and login, which otherwise imports
  // by itself, gets nothing either.
  phone.host().device.offers.bridgeImport = false;
  EXPECT_NO_THROW(context.bridges.import("Nonesuch"));
  EXPECT_EQ(phone.openContext("login").facility<Haptics>(), nullptr);
}

TEST_F(Packages, EventsReachOtherPackagesWithConvertedPayloads) {
  std::vector<Value> heard;
  phone.openContext("Profile").GlobalEvent.addListener(
      "news", [&](const Value& payload) { heard.push_back(payload); });
  auto& detail = phone.openContext("feeddetail");
  // An absent payload arrives as an empty map, and tables arrive as maps or arrays.
  detail.GlobalEvent.post("news", Value());
  detail.GlobalEvent.post("news", Table{{"userId", "42"}});
  // Addressed to the host alone, so the listening page must not hear it; four posts thus give
  // three entries.
  detail.GlobalEvent.postTo(Locales::NATIVE, "news");
  // From now on destinations are sent as a number, where they were a text before.
  phone.host().facilities.offer(std::make_shared<EventDestinations>());
  detail.GlobalEvent.post("news", Table::listOf({1, 2}));

  EXPECT_THAT(heard, ElementsAre(json("{}"), json(R"({"userId": "42"})"), json("[1, 2]")));
  EXPECT_EQ(phone.events().back().envelope["dst_l_evn"], 3);
}

TEST_F(Packages, OnlyLoginProtectsAClickAndKeepsAHandlerAgainstAnEmptyOne) {
  // Both end at 2 for different reasons. Login drops the second quick touch, then keeps its
  // handler and counts the third. Setting counts the first two, then loses its handler to the
  // empty one.
  for (const auto& [package, expected] : {std::pair{"login", std::pair{1, 2}}, {"setting", {2, 2}}}) {
    auto& context = phone.openContext(package);
    int clicks = 0;
    const auto button = context.window.ui().label(package)->size(200, 200)->onClick([&] { ++clicks; });
    context.window.addView(button);
    phone.touch(package);
    phone.touch(package);
    EXPECT_EQ(clicks, expected.first) << package;
    // Long enough for login to accept a touch again, so the last count depends on the handler
    // alone.
    phone.wait(0.21);
    button->onClick({});
    phone.touch(package);
    EXPECT_EQ(clicks, expected.second) << package;
  }
}

TEST_F(Packages, ImageIdsResolveAgainstThePackagesBase) {
  auto& login = phone.openContext("login");
  auto& profile = phone.openContext("Profile");
  const auto view = login.window.ui().image();
  // The folders are the first two pairs of characters of the id. For the one-letter id below the
  // second pair is empty, which leaves a double slash.
  EXPECT_EQ(login.avatar(view, "abcdef")->image(), "https://content.test/album/ab/cd/abcdef_S.jpg");
  EXPECT_EQ(profile.avatar(view, "a", true)->image(), "https://content.test/avatar/a//a_L.jpg");
  EXPECT_EQ(login.avatar(view, "http://x/y.png")->image(), "http://x/y.png");
  // An empty id leaves the former image in place and writes a console line.
  EXPECT_EQ(login.avatar(view, "")->image(), "http://x/y.png");
  EXPECT_THAT(phone.console(), Contains(StartsWith("avatar url is not string:")));
}

TEST_F(Packages, LocationIsImportedAndLoggedAsThePackageSays) {
  for (const std::string package : {"login", "publish", "setting"}) {
    auto& context = phone.openContext(package);
    // Discards the lines written while the page was opened, so the count below covers the location
    // call alone.
    phone.console();
    context.load<LocationUtils>().getLocation();
    // Login and publish both import the location bridge, but publish alone writes a line about the
    // call.
    EXPECT_EQ(context.bridges.isImported(Bridges::kLocation), package != "setting") << package;
    EXPECT_EQ(phone.console().size(), package == "publish" ? 1u : 0u) << package;
  }
}

}  // namespace
}  // namespace vexa::test
