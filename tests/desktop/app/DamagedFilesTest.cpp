#include <random>

#include <SQLiteCpp/SQLiteCpp.h>

#include "../support/DesktopTest.h"
#include "desktop/services/Disk.h"
#include "host/navigation/Window.h"
#include "support/drive/Driver.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr size_t kPage = 4096;

std::string noise(size_t size) {
  std::mt19937 random(size);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The ways in which a stored world comes to be unreadable.
const std::pair<const char*, std::function<void(const fs::path&)>> kDamages[] = {
    {"garbage", [](const fs::path& world) { writeFile(world, noise(fs::file_size(world))); }},
    {"truncated", [](const fs::path& world) { fs::resize_file(world, fs::file_size(world) / 2 + 7); }},
    {"another program's database",
     [](const fs::path& world) {
       fs::remove(world);
       SQLite::Database(world.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
           .exec("CREATE TABLE users (id INTEGER PRIMARY KEY, phone TEXT)");
     }},
    // The list of tables stays whole: only reading the posts shows the damage.
    {"scrambled pages",
     [](const fs::path& world) {
       const auto page = SQLite::Database(world.string())
                             .execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'posts'")
                             .getInt64();
       auto bytes = readFile(world).value();
       bytes.replace((page - 1) * kPage, kPage, noise(kPage));
       writeFile(world, bytes);
     }},
};

// NAME.corrupt, NAME.corrupt-2 and so on.
std::string setAsideName(const std::string& name, size_t number) {
  return number == 1 ? name + ".corrupt" : fmt::format("{}.corrupt-{}", name, number);
}

class DamagedFiles : public DesktopTest {
 protected:
  // The app on the data folder, and what it said on standard error while it started.
  std::pair<std::unique_ptr<test::Driver>, std::string> startApp() {
    testing::internal::CaptureStderr();
    auto driver = std::make_unique<test::Driver>(Flags{.dataFolder = folder});
    return {std::move(driver), testing::internal::GetCapturedStderr()};
  }

  static bool holds(test::Driver& driver, const std::string& command) {
    return driver.perform(command).value_or(Map())["ok"] == true;
  }
};

TEST_F(DamagedFiles, AWorldThatCannotBeReadIsSetAsideAndTheAppStartsSignedOutInANewOne) {
  const auto world = folder / "server/world.sqlite";
  std::vector<std::string> damaged;
  for (const auto& [kind, damage] : kDamages) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
    damage(world);
    damaged.push_back(readFile(world).value());

    const auto [app, log] = startApp();
    const auto aside = folder / "server" / setAsideName("world.sqlite", damaged.size());
    EXPECT_THAT(log, AllOf(HasSubstr(world.string() + " "), HasSubstr(aside.string() + ","),
                           HasSubstr("signed out")));
    EXPECT_FALSE(app->app().phone().services.session.isSignedIn());
    EXPECT_TRUE(holds(*app, "start"));
    EXPECT_EQ(app->app().phone().navigator.stack().front()->name(), "login/WelcomePage.lua");

    for (const auto* command : {"signin 10001 local", "start", "tap 我的", "see 林小满"})
      EXPECT_TRUE(holds(*app, command)) << command;
  }
  // Compared whole, so that a failure does not print them.
  for (size_t number = 1; number <= damaged.size(); ++number) {
    EXPECT_TRUE(readFile(folder / "server" / setAsideName("world.sqlite", number)) == damaged[number - 1])
        << number;
  }
}

TEST_F(DamagedFiles, AStoredUserThatCannotBeReadSetsTheSessionAsideWithAMessage) {
  const std::pair<std::string, bool> stores[] = {
      {R"({"user": "{\"userId\": \"10001\", \"sessionId\": \"s\"}", "agreedToPrivacy": "1"})", true},
      {R"({"user": "", "agreedToPrivacy": "1"})", true},
      {R"({"agreedToPrivacy": "1"})", true},
      {R"({"user": "{\"userId\": \"10001\", \"sessionI", "agreedToPrivacy": "1"})", false},
      {R"({"user": "[\"10001\", \"s\"]"})", false},
      {R"({"user": "{\"userId\": 10001, \"sessionId\": \"s\"}"})", false},
      {R"({"user": {"userId": "10001", "sessionId": "s"}})", false},
  };
  const auto file = folder / "session.json";
  startApp();
  size_t setAside = 0;
  for (const auto& [content, readable] : stores) {
    SCOPED_TRACE(content);
    writeFile(file, content);
    const auto [app, log] = startApp();
    const auto& session = app->app().phone().services.session;
    if (readable) {
      EXPECT_THAT(log, Not(HasSubstr("session.json")));
      EXPECT_EQ(session.isSignedIn(), content.find("10001") != std::string::npos);
      EXPECT_TRUE(session.hasAgreedToPrivacy());
    } else {
      const auto aside = folder / setAsideName("session.json", ++setAside);
      EXPECT_THAT(log, AllOf(HasSubstr(file.string() + " cannot be read"), HasSubstr(aside.string())));
      EXPECT_EQ(readFile(aside), content);
      EXPECT_FALSE(session.isSignedIn());
      EXPECT_FALSE(session.hasAgreedToPrivacy());
    }
  }
}

}  // namespace
}  // namespace vexa::desktop
