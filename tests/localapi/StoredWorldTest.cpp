/*
 * Checks how the stored world is opened, checked, mended or refused, by changing its files between
 * runs of the app and reading what the next start logs, throws and leaves on disk. The fixture's
 * tests work on the world of a served app, which has to be closed before its file is changed from
 * outside, unless the test needs the app running. The last two tests build small worlds of their
 * own and use child processes, one for a disk that is full and one for a mend that is killed.
 * Nearly all of them check the log as well, since a start that finds nothing wrong must stay
 * silent.
 */
#include <fstream>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
  // Replaces the whole file in the server folder. The stream is a temporary, so the content is
  // flushed and the file closed when the statement ends.
  void write(const fs::path& name, const std::string& content) const {
    std::ofstream(server / name, std::ios::binary) << content;
  }

  // The old instance goes first, so that it has closed the world before the new one opens it;
  // assigning alone would have both alive for a moment. If the constructor throws, api stays empty
  // and reopen() can be called again.
  void reopen() {
    api.reset();
    api = std::make_unique<LocalApi>(LocalApi::Options{
        .dataFolder = folder, .log = [this](std::string_view line) { messages.emplace_back(line); }});
  }

  const fs::path server = folder / "server";
  // Gathers lines over all reopens of a test until it is cleared, so an empty list at the end
  // speaks for every start before it.
  std::vector<std::string> messages;
};

// What this process has read from files and sockets so far.
uintmax_t bytesRead() {
  // The rchar count includes reads answered from the page cache, so a file read a second time
  // counts again in full.
  std::ifstream io("/proc/self/io");
  std::string key;
  uintmax_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  ADD_FAILURE() << "no count of what was read";
  return 0;
}

TEST_F(StoredWorld, IsKeptOrMadeWithoutAWordWhenItCanBeRead) {
  api->openSession("10001");
  reopen();
  EXPECT_FALSE(api->isNewWorld());

  api.reset();
  // An empty file counts as no world yet, not as a damaged one: a new world is made in its place
  // without a log line and without a copy set aside.
  write("world.sqlite", "");
  reopen();
  EXPECT_TRUE(api->isNewWorld());
  EXPECT_NO_THROW(api->openSession("10001"));

  EXPECT_THAT(messages, IsEmpty());
  EXPECT_FALSE(fs::exists(server / "world.sqlite.corrupt"));
}

// A clean start reads a small part of a large world; one after an exit that was not clean, or after the file
// changed while no app held it, checks every page.
TEST_F(StoredWorld, IsCheckedWholeOnlyWhenItMayBeDamaged) {
  api.reset();
  const auto world = server / "world.sqlite";
  const auto record = fs::path(world.string() + ".state");
  // Each text has 3900 characters, so one row fills about a page of 4096 bytes and 24000 rows take
  // some 98 million bytes, above the 90 MB demanded below. The size makes a whole check stand out
  // clearly from an ordinary start.
  SQLite::Database(world.string(), SQLite::OPEN_READWRITE)
      .exec(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24000) "
          "INSERT INTO comments (post, author, text, time) SELECT 20199, 10001, hex(randomblob(1950)), 0 "
          "FROM n");
  const auto size = fs::file_size(world);
  ASSERT_GT(size, uintmax_t{90} << 20);
  // Gives the bytes read by one run from opening to closing. `meanwhile` runs while the app holds
  // the world open.
  const auto start = [&](const std::function<void()>& meanwhile = [] {}) {
    const auto before = bytesRead();
    reopen();
    meanwhile();
    api.reset();
    return bytesRead() - before;
  };
  // The first case does nothing, because the insert above has already changed the file outside the
  // app. The second sets the time back, so a file time that is merely different, and not later,
  // has to count as a change. The last copies the state record in the middle of a run.
  const struct {
    const char* kind;
    std::function<void()> make;
  } cases[] = {
      {"changed by another program", [] {}},
      {"as a tool leaves it, its time set back",
       [&] { fs::last_write_time(world, fs::last_write_time(world) - std::chrono::seconds(1)); }},
      {"after a run that was killed", [&] { fs::copy_file(record, record.string() + ".then"); }},
  };
  for (const auto& [kind, make] : cases) {
    SCOPED_TRACE(kind);
    // These cases need a run to be under way when make() is called; the others change the file
    // between runs.
    if (std::string(kind).starts_with("after")) {
      start(make);
      // Puts the record from the middle of the run over the one that the clean close wrote, so the
      // next start sees the state that a killed run would leave.
      fs::rename(record.string() + ".then", record);
    } else {
      make();
    }
    // The two starts run in the order they are written: the first has to check everything, and its
    // own clean exit is what lets the second be short.
    const auto checked = start(), clean = start();
    // Reading more than the file's size shows that the check went over the whole of it; less than
    // a tenth shows that no such check ran.
    EXPECT_GT(checked, size);
    EXPECT_LT(clean, size / 10);
  }
  EXPECT_THAT(messages, IsEmpty());
}

// Damage that SQLite finds while the app runs, where no start looked, is looked for at the next start.
TEST_F(StoredWorld, ThatSQLiteFoundDamagedWhileTheAppRanIsCheckedWholeAtTheNextStart) {
  const auto world = server / "world.sqlite";
  // This start comes before the damage is written, so it has nothing to find, and the running app
  // comes upon the damage by itself.
  api.reset();
  reopen();
  const auto page = SQLite::Database(world.string())
                        .execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'sessions'")
                        .getInt64();
  {
    std::fstream file(world, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers its pages from 1, so page p begins at byte (p - 1) * 4096: page 5 at 16384.
    // The block closes the stream, so the bytes are in the file before the session is opened.
    file.seekp((page - 1) * 4096);
    file << std::string(4096, '\x5a');
  }
  // Opening a session needs the table whose root page was overwritten.
  EXPECT_THROW(api->openSession("10001"), std::runtime_error);
  reopen();
  EXPECT_THAT(messages, ElementsAre(HasSubstr(world.string() + " is damaged")));
}

// After a crash the user copies a backup over the world, beside the journal that the crashed app left: that
// journal is kept aside, and the backup opens as it is, with its session.
TEST_F(StoredWorld, RestoredFromABackupBesideTheJournalOfAnotherRunIsOpenedAsItIs) {
  const auto world = server / "world.sqlite";
  // Gives the number of rows and how many carry the mark. The crashed run deletes the marked rows
  // and adds others, so either number would change if its journal were applied to the backup.
  const auto comments = [&] {
    SQLite::Database file(world.string());
    return file.execAndGet("SELECT count(*) || ' ' || sum(text = 'the backup''s mark') FROM comments")
        .getString();
  };
  // Two rows of 2000 characters fit in a page, so added * 2 rows fill about `added` pages. Both
  // 150 and 900 stay under the 1000 pages at which SQLite by default writes the journal back into
  // the file.
  const std::pair<const char*, int> journals[] = {{"a small journal", 150}, {"a large one", 900}};
  for (const auto& [kind, added] : journals) {
    SCOPED_TRACE(kind);
    api.reset();
    SQLite::Database(world.string(), SQLite::OPEN_READWRITE)
        .exec(
            "INSERT INTO comments (post, author, text, time) VALUES (20199, 10001, 'the backup''s mark', 0)");
    reopen();
    const auto session = api->openSession("10001");
    // Closing the app writes the journal back into the world, so the copy of that one file holds
    // everything, the session included.
    api.reset();
    const auto backup = comments();
    fs::copy_file(world, folder / "backup", fs::copy_options::overwrite_existing);

    // The run that crashed, and what it left beside the world.
    reopen();
    // The app has the world open as well, so the close of this connection is not the last one and
    // SQLite leaves the journal where it can be copied.
    SQLite::Database(world.string(), SQLite::OPEN_READWRITE)
        .exec(fmt::format("DELETE FROM comments WHERE text = 'the backup''s mark'; "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                          "INSERT INTO comments (post, author, text, time) "
                          "SELECT 20199, 10001, hex(randomblob(1000)), 0 FROM n",
                          added * 2));
    for (const auto* left : {"-wal", "-shm", ".state"}) {
      // A copy from the round before must not stand in for a file that does not exist this time.
      fs::remove(folder / left);
      if (fs::exists(world.string() + left)) fs::copy_file(world.string() + left, folder / left);
    }
    // The app has to be closed before the backup goes over the world. Its clean exit tidies up
    // beside the world, so the leavings copied earlier are put back afterwards.
    api.reset();
    fs::copy_file(folder / "backup", world, fs::copy_options::overwrite_existing);
    for (const auto* left : {"-wal", "-shm", ".state"}) {
      if (fs::exists(folder / left))
        fs::copy_file(folder / left, world.string() + left, fs::copy_options::overwrite_existing);
    }
    std::ifstream stream(folder / "-wal", std::ios::binary);
    const std::string journal{std::istreambuf_iterator<char>(stream), {}};

    // Drops what earlier starts may have logged, so that the one line expected below belongs to
    // this start.
    messages.clear();
    reopen();
    const auto aside = fs::path(world.string() + "-wal.stray");
    EXPECT_THAT(messages,
                ElementsAre(AllOf(StartsWith(world.string() + "-wal "), HasSubstr(aside.string()))));
    EXPECT_EQ(withSession(session).code("user/profile/info"), 0);
    EXPECT_EQ(comments(), backup);
    std::ifstream kept(aside, std::ios::binary);
    // Compared as a bool, so that a difference does not print the whole binary journal.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == journal);
    // The next round expects the same name to be free for its own journal.
    fs::remove(aside);
  }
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
  // Lives outside the case that fills it, because the lock has to last from make() until undo().
  std::unique_ptr<SQLite::Database> other;
  // make() puts the obstacle in place, `says` is how the error goes on after the world's path,
  // stays() tells whether the obstacle was left as it was, and undo() brings the world back. Each
  // case starts from the same file, so an undo() that fell short would spoil the ones after it.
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
         // The target's folder exists but is empty, so SQLite could create a file there. stays()
         // checks that the folder is still empty, that is, that no new world was begun in it.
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
         // BEGIN EXCLUSIVE takes the lock, and in this locking mode COMMIT does not give it up. It
         // stays held with no transaction open until undo() closes the connection.
         other->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
       },
       "is locked by another program", [&] { return bytes() == original; }, [&] { other.reset(); }},
  };
  for (const auto& [kind, make, says, stays, undo] : cases) {
    SCOPED_TRACE(kind);
    make();
    try {
      // Ends with the try block, before stays() and undo() run.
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
  // After every refusal and undo() the same world still opens, and is not made anew.
  reopen();
  EXPECT_FALSE(api->isNewWorld());
}

TEST_F(StoredWorld, WhoseFolderOrCompanionCannotBeUsedStopsTheAppWithALineThatNamesIt) {
  api.reset();
  const auto world = server / "world.sqlite";
  const auto before = fs::file_size(world);
  // Makes an empty file that only its owner, another user, may read and write. Giving a file away
  // takes root's rights. A failed ASSERT in here leaves the lambda only, not the test.
  const auto stranger = [](const fs::path& file) {
    // The braces matter: with parentheses this would declare a variable called `file` instead of
    // creating a temporary stream.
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
    // The app must not help itself by changing the permissions of a companion, nor touch the world
    // beside it.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(file);
  }

  // A data folder in which its own cannot be made.
  const auto closed = folder / "closed";
  fs::create_directory(closed);
  // The owner may list and enter the folder but not create anything in it.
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

// Runs `work` in a process of its own, in which `folder` is a file system in memory of `size` bytes; gives
// its status, or nothing when no file system may be mounted here.
std::optional<int> onASmallDisk(const fs::path& folder, const std::string& size,
                                const std::function<int()>& work) {
  const auto child = fork();
  if (child == 0) {
    // Read before unshare(), since in a new user namespace without a mapping these calls no longer
    // give the outer ids.
    const auto uid = getuid(), gid = getgid();
    // A process with enough rights gets its own mount namespace directly. Others also need a user
    // namespace, in which they may mount.
    if (unshare(CLONE_NEWNS) != 0) {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
      // Maps the outer user to root inside the namespace: for user 1000 the line is "0 1000 1", a
      // range of one id.
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      // Linux lets a process without privileges write gid_map only after setgroups has been
      // denied, so this has to come first.
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    // Making all mounts private keeps the small disk from showing up outside. It goes away with
    // the child.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
      _exit(77);
    // _exit() keeps the child from running the exit handlers and flushing the buffers it inherited
    // from the test program. The status 77 stands for "could not mount", so work() must not return
    // it.
    _exit(work());
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return {};
  return WEXITSTATUS(status);
}

// A mend that rebuilds the file needs about its size in free room: without it, the app stops with a line
// that says how much room, and where, and leaves the world as it is.
TEST(StoredWorldOnASmallDisk, WhoseMendHasNoRoomSaysHowMuchItNeedsAndWhere) {
  const auto folder = fs::temp_directory_path() / fmt::format("small-disk-{}", getpid());
  fs::create_directories(folder);
  // Test failures recorded in the child would not reach the parent, so the work reports by number:
  // 0 for as expected, 1 if the world opened, 2 for another message, 3 if the file was changed.
  const auto status = onASmallDisk(folder, "8m", [&] {
    const auto world = folder / "world.sqlite";
    const auto none = [](std::string_view) {};
    Database(
        world,
        [](Database& db) {
          db.run("INSERT INTO users (id, phone, name, sex) VALUES (1, '1', 'one', 'f')");
          db.run(
              "INSERT INTO posts (id, author, text, picture, ratio, place, time) VALUES (1, 1, '', '', 1, "
              "'', 0)");
          db.run(
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
              "INSERT INTO comments (post, author, text, time) SELECT 1, 1, hex(randomblob(400)), 0 FROM n");
        },
        none);
    const auto page = SQLite::Database(world.string())
                          .execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'comments_by_post'")
                          .getInt64();
    std::string bytes;
    {
      std::ifstream stream(world, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(stream), {});
    }
    // Overwrites the first half of the index's root page, where its header lies. The rows
    // themselves stay whole, so the damage can be mended by a rebuild.
    bytes.replace((page - 1) * 4096, 2048, std::string(2048, '\x5a'));
    std::ofstream(world, std::ios::binary) << bytes;
    // All the room but a megabyte taken.
    {
      std::ofstream filler(folder / "filler", std::ios::binary);
      const std::string block(1 << 16, 'x');
      // Writes until the stream fails, which happens when the disk is full.
      while (filler.write(block.data(), block.size())) {
      }
    }
    // Cutting 1 << 20 bytes off the filler gives the 1 MB that the message has to report as free.
    fs::resize_file(folder / "filler", fs::file_size(folder / "filler") - (1 << 20));
    try {
      Database(
          world, [](Database&) {}, none);
      fprintf(stderr, "it opened\n");
      return 1;
    } catch (const std::runtime_error& error) {
      // Only the two ends of the message are compared; the amount of room needed, which stands
      // between them, is left open.
      const auto expected = fmt::format("{} is damaged, and its mend needs", world.string());
      const auto where =
          fmt::format("MB of free room in {}, where 1 MB are free; it was left as it is", folder.string());
      const std::string said = error.what();
      if (!said.starts_with(expected) || !said.ends_with(where)) {
        fprintf(stderr, "it said: %s\n", said.c_str());
        return 2;
      }
    }
    std::ifstream stream(world, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(stream), {}) != bytes) return 3;
    return 0;
  });
  fs::remove_all(folder);
  if (!status) GTEST_SKIP() << "no file system may be mounted here";
  EXPECT_EQ(status, 0);
}

// A world whose only damage is in an index, its mend cut short by SIGKILL at any moment: the next start
// mends it with every row, and has nothing to set aside or keep beside it.
TEST(StoredWorldUnderKills, WhoseMendIsCutShortIsMendedWithEveryRowAtTheNextStart) {
  const auto folder = fs::temp_directory_path() / fmt::format("killed-mend-{}", getpid());
  fs::create_directories(folder);
  const auto world = folder / "world.sqlite";
  const auto none = [](std::string_view) {};
  constexpr int kComments = 60000;
  Database(
      world,
      [](Database& db) {
        db.run("INSERT INTO users (id, phone, name, sex) VALUES (1, '1', 'one', 'f')");
        db.run(
            "INSERT INTO posts (id, author, text, picture, ratio, place, time) VALUES (1, 1, '', '', 1, '', "
            "0)");
        db.run(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO comments (post, author, text, time) SELECT 1, 1, hex(randomblob(150)), i FROM n",
            {kComments});
      },
      none);
  const auto page = SQLite::Database(world.string())
                        .execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'comments_by_post'")
                        .getInt64();
  std::string damaged;
  {
    std::ifstream stream(world, std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(stream), {});
  }
  damaged.replace((page - 1) * 4096, 2048, std::string(2048, '\x5a'));
  // Clears the folder first, so nothing that a killed mend left behind reaches the next round,
  // which starts from the same damaged bytes.
  const auto damage = [&] {
    for (const auto& file : fs::directory_iterator(folder)) fs::remove(file.path());
    std::ofstream(world, std::ios::binary) << damaged;
  };
  // How long a whole mend takes, over which the signals are spread.
  damage();
  const auto began = std::chrono::steady_clock::now();
  Database(
      world, [](Database&) {}, none);
  const auto mend = std::chrono::steady_clock::now() - began;

  // The fixed seed gives the same fractions on each run of the test, though the moments still vary
  // with how long the mend takes.
  std::mt19937 random(kComments);
  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE(kill);
    damage();
    const auto child = fork();
    if (child == 0) {
      Database(
          world, [](Database&) {}, none);
      _exit(0);
    }
    // Spreads the kills from the very start to 1.2 times the measured length, so some may come
    // after the mend is done. With a mend of 500 ms, the latest falls at 600 ms.
    std::this_thread::sleep_for(mend * std::uniform_real_distribution(0.0, 1.2)(random));
    ::kill(child, SIGKILL);
    // Waits until the child is really gone, so that it neither writes nor holds a lock when the
    // world is opened below.
    waitpid(child, nullptr, 0);

    std::vector<std::string> lines;
    Database(
        world, [](Database&) {}, [&](std::string_view line) { lines.emplace_back(line); });
    // Each() also accepts an empty list, which covers a child that finished its mend before the
    // signal.
    EXPECT_THAT(lines, Each(HasSubstr("which hold")));
    SQLite::Database file(world.string());
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM comments").getInt(), kComments);
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM sqlite_master WHERE name = 'comments_by_post'").getInt(),
              1);
    // The integrity check also compares the index with the table, so an index rebuilt with missing
    // entries would not pass.
    EXPECT_EQ(file.execAndGet("PRAGMA integrity_check").getString(), "ok");
    for (const auto& file : fs::directory_iterator(folder))
      EXPECT_THAT(file.path().string(), Not(HasSubstr("corrupt")));
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vexa::localapi
