#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ServedWorld.h"
#include "localapi/store/Database.h"
#include "support/files/HeldToPermissions.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class StoredWorld : public ServedWorld {
 protected:
  void write(const fs::path& name, const std::string& content) const {
    std::ofstream(server / name, std::ios::binary) << content;
  }

  void reopen() {
    api.reset();
    api = std::make_unique<LocalApi>(LocalApi::Options{
        .dataFolder = folder, .log = [this](std::string_view line) { messages.emplace_back(line); }});
  }

  const fs::path server = folder / "server";
  std::vector<std::string> messages;
};

TEST_F(StoredWorld, IsKeptOrMadeWithoutAWordWhenItCanBeRead) {
  api->openSession("10001");
  reopen();
  EXPECT_FALSE(api->isNewWorld());

  api.reset();
  write("world.sqlite", "");
  reopen();
  EXPECT_TRUE(api->isNewWorld());
  EXPECT_NO_THROW(api->openSession("10001"));

  EXPECT_THAT(messages, IsEmpty());
  EXPECT_FALSE(fs::exists(server / "world.sqlite.corrupt"));
}

TEST_F(StoredWorld, ThatCannotBeOpenedIsNamedWithWhatIsWrongAndStaysWhereItIs) {
  api.reset();
  const auto world = server / "world.sqlite";
  const auto before = fs::file_size(world);
  const auto bytes = [&] {
    std::ifstream file(world, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const auto original = bytes();
  std::unique_ptr<SQLite::Database> other;
  struct Case {
    const char* kind;
    std::function<void()> make;
    std::string says;
    std::function<bool()> stays;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::rename(world, server / "kept"), fs::create_directory(world); }, "is a folder",
       [&] { return fs::is_directory(world); },
       [&] { fs::remove(world), fs::rename(server / "kept", world); }},
      {"a dangling link",
       [&] { fs::rename(world, server / "kept"), fs::create_symlink(server / "gone/world.sqlite", world); },
       "is a link to " + (server / "gone/world.sqlite").string() + ", which is not there",
       [&] { return fs::is_symlink(world) && !fs::exists(server / "gone"); },
       [&] { fs::remove(world), fs::rename(server / "kept", world); }},
      // As to a disk that is not mounted: its mount point is there.
      {"a link to a file that is not there",
       [&] {
         fs::rename(world, server / "kept"), fs::create_directory(server / "disk");
         fs::create_symlink(server / "disk/world.sqlite", world);
       },
       "is a link to " + (server / "disk/world.sqlite").string() + ", which is not there",
       [&] { return fs::is_symlink(world) && fs::is_empty(server / "disk"); },
       [&] { fs::remove(world), fs::remove(server / "disk"), fs::rename(server / "kept", world); }},
      {"a read-only file", [&] { fs::permissions(world, fs::perms::owner_read); }, "may not be written",
       [&] { return fs::file_size(world) == before; },
       [&] { fs::permissions(world, fs::perms::owner_read | fs::perms::owner_write); }},
      {"a read-only folder", [&] { fs::permissions(server, fs::perms::owner_read | fs::perms::owner_exec); },
       "lies in " + server.string() + ", which may not be written",
       [&] { return fs::file_size(world) == before && !fs::exists(server / "world.sqlite-wal"); },
       [&] { fs::permissions(server, fs::perms::owner_all); }},
      {"a pipe", [&] { fs::rename(world, server / "kept"), mkfifo(world.c_str(), 0600); },
       "is not a regular file", [&] { return fs::is_fifo(world); },
       [&] { fs::remove(world), fs::rename(server / "kept", world); }},
      // Another program that keeps the file to itself, as SQLite's exclusive locking mode does.
      {"a lock held by another program",
       [&] {
         other = std::make_unique<SQLite::Database>(world.string(), SQLite::OPEN_READWRITE);
         other->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
       },
       "is locked by another program", [&] { return bytes() == original; }, [&] { other.reset(); }},
  };
  for (const auto& [kind, make, says, stays, undo] : cases) {
    SCOPED_TRACE(kind);
    make();
    try {
      const test::HeldToPermissions asAUser;
      Database(
          world, [](Database&) {}, [this](std::string_view line) { messages.emplace_back(line); });
      ADD_FAILURE() << "it opened";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), StartsWith(world.string() + " " + says));
    }
    EXPECT_TRUE(stays());
    EXPECT_THAT(messages, IsEmpty());
    undo();
  }
  reopen();
  EXPECT_FALSE(api->isNewWorld());
}

TEST_F(StoredWorld, WhoseFolderOrCompanionCannotBeUsedStopsTheAppWithALineThatNamesIt) {
  api.reset();
  const auto world = server / "world.sqlite";
  const auto before = fs::file_size(world);
  const auto stranger = [](const fs::path& file) {
    std::ofstream{file};
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(chown(file.c_str(), 4321, 4321), 0);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"-wal", world.string() + "-wal, which belongs with " + world.string() +
                   ", may not be read and written (Permission denied)"},
      {"-shm", world.string() + "-shm, which belongs with " + world.string() +
                   ", may not be read and written (Permission denied)"},
  };
  for (const auto& [suffix, says] : cases) {
    SCOPED_TRACE(suffix);
    const auto file = fs::path(world.string() + suffix);
    stranger(file);
    try {
      const test::HeldToPermissions asAUser;
      reopen();
      ADD_FAILURE() << "it opened";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), says);
    }
    EXPECT_EQ(fs::file_size(world), before);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(file);
  }

  // A data folder in which its own cannot be made.
  const auto closed = folder / "closed";
  fs::create_directory(closed);
  fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    const test::HeldToPermissions asAUser;
    LocalApi({.dataFolder = closed});
    ADD_FAILURE() << "it opened";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), (closed / "server").string() + " cannot be made (Permission denied)");
  }

  reopen();
  EXPECT_FALSE(api->isNewWorld());
  EXPECT_THAT(messages, IsEmpty());
}

}  // namespace
}  // namespace vexa::localapi
