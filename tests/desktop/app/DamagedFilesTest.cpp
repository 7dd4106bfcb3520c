#include <random>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include "../support/DesktopTest.h"
#include "desktop/services/Disk.h"
#include "host/navigation/Window.h"
#include "localapi/store/Schema.h"
#include "support/drive/Driver.h"
#include "support/files/HeldToPermissions.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr size_t kPage = 4096;

std::string noise(size_t size) {
  std::mt19937 random(size);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

void change(const fs::path& world, const std::string& sql) {
  SQLite::Database(world.string(), SQLite::OPEN_READWRITE).exec("PRAGMA foreign_keys = OFF; " + sql);
}

// Drops every table and view of the app, and then runs `sql`.
void leaveNoTable(const fs::path& world, const std::string& sql) {
  SQLite::Database file(world.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement objects(file,
                            "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') "
                            "AND name NOT LIKE 'sqlite%'");
  std::string drops;
  while (objects.executeStep())
    drops += fmt::format("DROP {} {}; ", objects.getColumn(0).getString(), objects.getColumn(1).getString());
  file.exec("PRAGMA foreign_keys = OFF; " + drops + sql);
}

// The table made again with its columns and rows alone, as CREATE TABLE ... AS makes it.
void rebuild(const fs::path& world, const std::string& table) {
  change(world, fmt::format(
                    "PRAGMA legacy_alter_table = ON; CREATE TABLE kept AS SELECT * FROM {0}; DROP TABLE {0}; "
                    "ALTER TABLE kept RENAME TO {0}",
                    table));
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
    // What is left when the app's tables are gone.
    {"only the sequence table", [](const fs::path& world) { leaveNoTable(world, ""); }},
    {"only statistics", [](const fs::path& world) { leaveNoTable(world, "ANALYZE"); }},
    {"only a view",
     [](const fs::path& world) { leaveNoTable(world, "CREATE VIEW people AS SELECT 1 AS id"); }},
    // Objects of another kind under the app's names, and keys that the app's cannot link to.
    {"a view in place of a table",
     [](const fs::path& world) {
       change(world, "DROP TABLE shares; CREATE VIEW shares AS SELECT 1 AS user, 2 AS time");
     }},
    {"ids apart from the rows'", [](const fs::path& world) { rebuild(world, "users"); }},
    {"a table that lost its key", [](const fs::path& world) { rebuild(world, "avatars"); }},
};

// Worlds of this app that another version of it, or a person with a database tool, could leave: each keeps
// its rows. The name of the signed-in user is changed first, so that a seeded world would show.
const std::pair<const char*, const char*> kOtherShapes[] = {
    {"an extra index", "CREATE INDEX users_by_sign ON users (sign)"},
    {"statistics", "ANALYZE"},
    {"a column dropped", "ALTER TABLE users DROP COLUMN asked_for_sex"},
    {"a table and an index dropped, of no version",
     "DROP TABLE shares; DROP INDEX comments_by_post; PRAGMA user_version = 0"},
    {"another program's table beside", "CREATE TABLE notes (text TEXT)"},
    // SQLite reads names in any case.
    {"a column named in capitals", "ALTER TABLE users RENAME COLUMN sign TO Sign"},
    {"a table named in capitals", "ALTER TABLE shares RENAME TO kept; ALTER TABLE kept RENAME TO Shares"},
    {"a column with a key dropped",
     "CREATE TABLE kept AS SELECT id, user, actor, type, comment, picture, time FROM notices; DROP TABLE "
     "notices; "
     "CREATE TABLE notices (id INTEGER PRIMARY KEY, user INTEGER NOT NULL, actor INTEGER NOT NULL, type TEXT "
     "NOT NULL, comment INTEGER, picture TEXT, time INTEGER NOT NULL); "
     "INSERT INTO notices SELECT * FROM kept; DROP TABLE kept"},
};

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
  std::ranges::sort(names);
  return names;
}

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

  // What the app said when it would not start.
  std::string refusal() {
    try {
      startApp();
    } catch (const std::runtime_error& error) {
      testing::internal::GetCapturedStderr();
      return error.what();
    }
    return "it started";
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

TEST_F(DamagedFiles, AWorldOfAnotherShapeButTheAppsIsBroughtUpToDateWithItsRowsAndItsSession) {
  const auto world = folder / "server/world.sqlite";
  for (const auto& [kind, change] : kOtherShapes) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
    {
      SQLite::Database file(world.string(), SQLite::OPEN_READWRITE);
      file.exec("UPDATE users SET name = '改过的名字' WHERE id = 10001");
      file.exec(change);
    }

    const auto [app, log] = startApp();
    EXPECT_EQ(log, "");
    EXPECT_TRUE(app->app().phone().services.session.isSignedIn());
    for (const auto* command : {"start", "tap 我的", "see 改过的名字", "open setting/SettingPage.lua"})
      EXPECT_TRUE(holds(*app, command)) << command;
    EXPECT_THAT(namesIn(folder / "server"), Each(Not(HasSubstr("corrupt"))));

    SQLite::Database file(world.string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(file.execAndGet("PRAGMA user_version").getInt(), localapi::kSchemaVersion);
    EXPECT_EQ(file.execAndGet("SELECT asked_for_sex FROM users WHERE id = 10001").getInt(), 0);
    EXPECT_EQ(
        file.execAndGet(
                "SELECT count(*) FROM sqlite_master WHERE lower(name) IN ('shares', 'comments_by_post')")
            .getInt(),
        2);
    EXPECT_EQ(file.execAndGet("SELECT \"table\" || ' ' || on_delete FROM pragma_foreign_key_list('notices') "
                              "WHERE \"from\" = 'post'")
                  .getString(),
              "posts CASCADE");
    // Rows are read by column name, spelt as the schema spells it.
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM pragma_table_info('users') WHERE name = 'sign'").getInt(),
              1);
    file.exec("DROP TABLE IF EXISTS notes");
  }
}

TEST_F(DamagedFiles, AWorldWhoseOnlyDamageIsInAnIndexKeepsEveryRowAndItsSession) {
  const auto world = folder / "server/world.sqlite";
  const auto halfOfTheFirstPage = [&](const char* index) {
    return [&world, index] {
      SQLite::Database file(world.string());
      const auto page =
          file.execAndGet(fmt::format("SELECT rootpage FROM sqlite_master WHERE name = '{}'", index))
              .getInt64();
      auto bytes = readFile(world).value();
      bytes.replace((page - 1) * kPage, kPage / 2, noise(kPage / 2));
      writeFile(world, bytes);
    };
  };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"half of an index's first page", halfOfTheFirstPage("comments_by_post")},
      // Those that a table's constraint makes, which cannot leave the schema.
      {"half of a key's index's first page", halfOfTheFirstPage("sqlite_autoindex_follows_1")},
      {"half of a unique column's index's first page", halfOfTheFirstPage("sqlite_autoindex_users_2")},
      // As an app killed while it mends the indexes leaves them: out of the schema, their pages not yet
      // freed.
      {"indexes whose pages nothing uses",
       [&] {
         SQLite::Database(world.string(), SQLite::OPEN_READWRITE)
             .exec(
                 "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE type = 'index' AND sql IS NOT "
                 "NULL");
       }},
  };
  const auto everyRow = [&] {
    SQLite::Database file(world.string());
    return file
        .execAndGet(
            "SELECT (SELECT group_concat(id || ' ' || post || ' ' || text, char(10)) FROM comments) || "
            "(SELECT group_concat(user || ' ' || target, char(10)) FROM follows) || "
            "(SELECT group_concat(id || ' ' || phone || ' ' || name, char(10)) FROM users)")
        .getString();
  };
  for (const auto& [kind, damage] : damages) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
    const auto rows = everyRow();
    damage();
    EXPECT_NE(SQLite::Database(world.string()).execAndGet("PRAGMA quick_check").getString(), "ok");

    for (int start = 0; start < 2; ++start) {
      const auto [app, log] = startApp();
      // Mended at the first start, with a line that says so.
      EXPECT_EQ(log.find(world.string() + " is damaged") != std::string::npos, start == 0) << log;
      EXPECT_TRUE(app->app().phone().services.session.isSignedIn()) << log;
      for (const auto* command : {"start", "tap 我的", "see 林小满"})
        EXPECT_TRUE(holds(*app, command)) << command;
    }
    EXPECT_THAT(namesIn(folder / "server"), Each(Not(HasSubstr("corrupt"))));
    EXPECT_EQ(everyRow(), rows);
    SQLite::Database file(world.string());
    EXPECT_EQ(file.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'comments_by_post'").getInt(),
              1);
  }
}

// A page of a table whose last write the disk lost, as a bad sector or a copy made while it was written
// leaves it: the pages that the table then no longer reaches hold its newest rows, and a check finds only
// pages that nothing uses. The world is kept as it was before the mend drops them.
TEST_F(DamagedFiles, AWorldWhoseTableLostPagesIsKeptAsItWasBeforeItIsMended) {
  const auto world = folder / "server/world.sqlite";
  const std::pair<const char*, std::function<void(std::string&, size_t, const std::string&)>> damages[] = {
      {"a lost write of its first page",
       [](std::string& bytes, size_t at, const std::string& before) { bytes.replace(at, kPage, before); }},
      {"a child cut off",
       [](std::string& bytes, size_t at, const std::string&) {
         // Its last cell, a child's page and the key before it, left out of its count and taken for bytes
         // that no cell uses.
         const auto number = [&](size_t offset) {
           return uint8_t(bytes[at + offset]) << 8 | uint8_t(bytes[at + offset + 1]);
         };
         const auto cells = number(3) - 1;
         auto size = 4;
         for (auto cell = at + number(12 + 2 * cells) + 4; bytes[cell++] & 0x80;) ++size;
         bytes[at + 3] = static_cast<char>(cells >> 8), bytes[at + 4] = static_cast<char>(cells);
         bytes[at + 7] = static_cast<char>(bytes[at + 7] + size + 1);
       }},
  };
  const auto add = [&](int rows, int size) {
    change(world, fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                              "INSERT INTO comments (post, author, text, time) "
                              "SELECT 20199, 10001, hex(randomblob({})), 0 FROM n",
                              rows, size));
  };
  EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
  add(2000, 100);
  size_t kept = 0;
  for (const auto& [kind, damage] : damages) {
    SCOPED_TRACE(kind);
    startApp();
    const auto root = SQLite::Database(world.string())
                          .execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'comments'")
                          .getInt64();
    const auto at = (root - 1) * kPage;
    const auto before = readFile(world).value().substr(at, kPage);
    ASSERT_EQ(before[0], 5) << "not a page of pages";
    add(40, 500);
    auto bytes = readFile(world).value();
    damage(bytes, at, before);
    writeFile(world, bytes);
    ASSERT_NE(SQLite::Database(world.string()).execAndGet("PRAGMA quick_check").getString(), "ok");

    const auto [app, log] = startApp();
    const auto aside = folder / "server" / setAsideName("world.sqlite", ++kept);
    EXPECT_THAT(log, AllOf(HasSubstr(world.string() + " is damaged"), HasSubstr(aside.string()),
                           Not(HasSubstr("hold"))));
    EXPECT_TRUE(readFile(aside) == bytes);
    EXPECT_TRUE(app->app().phone().services.session.isSignedIn()) << log;
    EXPECT_EQ(SQLite::Database(world.string()).execAndGet("PRAGMA integrity_check").getString(), "ok");
  }
}

TEST_F(DamagedFiles, AWorldOfAVersionThatTheAppDoesNotKnowIsLeftAsItIsAndTheAppStops) {
  const auto world = folder / "server/world.sqlite";
  const auto wal = folder / "server/world.sqlite-wal";
  EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
  // The version as another app or a person left it, in the header or only in the journal beside it, as an
  // app that was killed leaves it. The header holds it as a signed number of 32 bits.
  const std::pair<uint32_t, bool> versions[] = {{localapi::kSchemaVersion + 1, false},
                                                {localapi::kSchemaVersion + 1, true},
                                                {0xffffffff, false},
                                                {0x80000000, false}};
  for (const auto& [version, inTheJournal] : versions) {
    const auto stored = static_cast<int32_t>(version);
    SCOPED_TRACE(fmt::format("{}{}", stored, inTheJournal ? " in the journal" : ""));
    std::optional<std::string> journal;
    if (inTheJournal) {
      SQLite::Database file(world.string(), SQLite::OPEN_READWRITE);
      file.exec(fmt::format("PRAGMA wal_autocheckpoint = 0; PRAGMA user_version = {}", stored));
      journal = readFile(wal);
      file.exec(fmt::format("PRAGMA user_version = {}; PRAGMA wal_checkpoint", localapi::kSchemaVersion));
    } else {
      auto bytes = readFile(world).value();
      for (int at = 0; at < 4; ++at) bytes[60 + at] = static_cast<char>(version >> (24 - 8 * at));
      writeFile(world, bytes);
    }
    if (journal) writeFile(wal, *journal);
    const auto before = readFile(world);
    const auto files = namesIn(folder / "server");

    EXPECT_EQ(refusal(),
              fmt::format("{} is a world of version {}, and this app knows versions up to {}; it was "
                          "left as it is",
                          world.string(), stored, localapi::kSchemaVersion));
    EXPECT_TRUE(readFile(world) == before);
    EXPECT_TRUE(!journal || readFile(wal) == journal);
    EXPECT_EQ(namesIn(folder / "server"), files);

    fs::remove(wal);
    SQLite::Database(world.string(), SQLite::OPEN_READWRITE)
        .exec(fmt::format("PRAGMA user_version = {}", localapi::kSchemaVersion));
    EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
  }
}

TEST_F(DamagedFiles, AWorldThatAnotherDataFolderHoldsTooIsOneAppsAtATime) {
  const auto world = folder / "server/world.sqlite";
  EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
  const QTemporaryDir other;
  const fs::path otherFolder = other.path().toStdString();
  fs::create_directories(otherFolder / "server");
  const auto linked = otherFolder / "server/world.sqlite";
  const auto refusalIn = [](const fs::path& dataFolder) -> std::string {
    try {
      test::Driver(Flags{.dataFolder = dataFolder});
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "it started";
  };

  // A symbolic link: SQLite keeps one journal, beside the file, so the apps need only take turns.
  fs::create_symlink(world, linked);
  {
    const auto [app, log] = startApp();
    EXPECT_THAT(refusalIn(otherFolder), StartsWith(linked.string() + " is in use by another app"));
    EXPECT_TRUE(holds(*app, "signin 10001 local"));
  }
  EXPECT_EQ(refusalIn(otherFolder), "it started");
  fs::remove(linked);

  // A second name of the file, each with a journal of its own: an app killed under one leaves its journal,
  // which would undo at its next start what was written under the other meanwhile.
  {
    const auto [app, log] = startApp();
    fs::create_hard_link(world, linked);
    EXPECT_THAT(refusalIn(otherFolder), StartsWith(linked.string() + " is in use by another app"));
    EXPECT_TRUE(holds(*app, "signin 10001 local"));
  }
  const auto before = readFile(world);
  for (const auto& [dataFolder, file] : {std::pair{folder, world}, std::pair{otherFolder, linked}}) {
    EXPECT_EQ(refusalIn(dataFolder), file.string() +
                                         " is one file under 2 names (hard links), and a journal beside each "
                                         "name would lose writes; it was left as it is; copy it, and move "
                                         "the copy over it, so that each folder has a world of its own");
  }
  EXPECT_TRUE(readFile(world) == before);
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

TEST_F(DamagedFiles, AStoreThatCannotBeReadIsKeptAsItWasWithAMessageAndTheAppRunsOnDefaults) {
  static constexpr auto kStored =
      R"({"user": "{\"userId\": \"10001\", \"sessionId\": \"s\"}", "agreedToPrivacy": "1"})";
  // Its tail is a hole, which takes no room on the disk.
  static constexpr uintmax_t kHuge = uintmax_t{64} << 20;
  // A file that its reader may not open; one that opens but fails as it is read, as a bad disk does; and what
  // is not a file of the app's at all, which must neither hold the start up nor fill the memory.
  struct Case {
    const char* kind;
    std::function<void(const fs::path&)> make;
    const char* says;
    std::function<bool(const fs::path&)> stays;
  };
  const Case cases[] = {
      {"may not be read", [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
       "Permission denied",
       [](const fs::path& file) {
         fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
         return readFile(file) == kStored;
       }},
      {"fails as it is read",
       [](const fs::path& file) { fs::remove(file), fs::create_symlink("/proc/self/mem", file); },
       "Input/output error",
       [](const fs::path& file) {
         return fs::is_symlink(file) && fs::read_symlink(file) == "/proc/self/mem";
       }},
      {"a pipe", [](const fs::path& file) { fs::remove(file), mkfifo(file.c_str(), 0600); },
       "a pipe, not a file", [](const fs::path& file) { return fs::is_fifo(file); }},
      {"a link to an endless device",
       [](const fs::path& file) { fs::remove(file), fs::create_symlink("/dev/zero", file); },
       "a device, not a file",
       [](const fs::path& file) { return fs::is_symlink(file) && fs::read_symlink(file) == "/dev/zero"; }},
      {"far too large", [](const fs::path& file) { fs::resize_file(file, kHuge); }, "larger than 4 MB",
       [](const fs::path& file) { return fs::file_size(file) == kHuge; }},
  };
  EXPECT_TRUE(holds(*startApp().first, "signin 10001 local"));
  for (const auto& [kind, make, says, stays] : cases) {
    for (const auto* name : {"preferences.json", "session.json"}) {
      SCOPED_TRACE(fmt::format("{} {}", name, kind));
      const auto file = folder / name;
      writeFile(file, kStored);
      make(file);

      std::unique_ptr<test::Driver> app;
      std::string log;
      {
        const test::HeldToPermissions asAUser;
        std::tie(app, log) = startApp();
      }
      EXPECT_THAT(log, AllOf(HasSubstr(fmt::format("{} cannot be read ({})", file.string(), says)),
                             Not(HasSubstr("set aside"))));
      app->app().phone().services.preferences.save("key", "value");
      app->app().app().hostStore().save("key", "value");
      EXPECT_TRUE(holds(*app, "signin 10001 local"));
      app.reset();

      EXPECT_TRUE(stays(file));
      EXPECT_THAT(namesIn(folder), Each(Not(HasSubstr("corrupt"))));
      // Before anything is written through a link that is left.
      fs::remove(file);
    }
  }
}

TEST_F(DamagedFiles, ALockThatIsAPipeHoldsTheFolderWithoutHoldingTheStartUp) {
  const auto lock = folder / "lock";
  startApp();
  fs::remove(lock);
  // One that the app may only read, which it then opens for reading alone.
  mkfifo(lock.c_str(), 0400);
  const test::HeldToPermissions asAUser;
  const auto [app, log] = startApp();
  EXPECT_EQ(refusal(), folder.string() + " is in use by another Vexa app");
  EXPECT_TRUE(fs::is_fifo(lock));
}

}  // namespace
}  // namespace vexa::desktop
