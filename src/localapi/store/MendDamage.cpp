#include "localapi/store/MendDamage.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/statvfs.h>

#include "localapi/store/MergeSchema.h"
#include "localapi/store/SetAside.h"
#include "localapi/store/StoredVersion.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

// Beyond as many, a check stops, and what it found is not all there is.
constexpr int kMostProblems = 10000;

// The first pages of the indexes that a mend rebuilds, which it keeps until the indexes are made again, so
// that a start after a mend that was cut short takes them for what they are.
constexpr const char* kMended = "vexa_pages_of_mended_indexes";

// The table that lends each index that a table's constraint makes a new page of its own, and leaves then.
constexpr const char* kLender = "vexa_mend_of_indexes";

bool isDamage(const SQLite::Exception& error) {
  const auto code = error.getErrorCode() & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// What a check of every page's structure found: a quick look at all of them, a few milliseconds for a world
// in use.
struct Check {
  // The pages that no table, index or list of free pages reaches.
  std::set<uint32_t> unused;
  // All else that it found, each in a line of its own.
  std::vector<std::string> problems;
  bool whole = true;

  bool ok() const { return unused.empty() && problems.empty(); }
  std::string damage() const {
    return fmt::format("is damaged ({})", problems.empty()
                                              ? fmt::format("Page {} is never used", *unused.begin())
                                              : problems.front());
  }
};

Check checkOf(SQLite::Database& world) {
  Check found;
  int lines = 0;
  SQLite::Statement check(world, fmt::format("PRAGMA quick_check({})", kMostProblems));
  while (check.executeStep()) {
    std::istringstream text(check.getColumn(0).getString());
    for (std::string line; std::getline(text, line);) {
      if (line == "ok" || line.starts_with("*** in database")) continue;
      ++lines;
      unsigned page = 0;
      if (std::sscanf(line.c_str(), "Page %u is never used", &page) == 1 && line.ends_with(" is never used"))
        found.unused.insert(page);
      else
        found.problems.push_back(line);
    }
  }
  found.whole = lines < kMostProblems;
  return found;
}

// Whether each of the pages held only what an index holds, which its table gives again: a page of an index's
// tree, or a table's page without a row, as the mend leaves one.
bool onlyOfIndexes(const fs::path& file, std::set<uint32_t> pages, const std::set<uint32_t>& indexes) {
  std::erase_if(pages, [&](uint32_t page) { return indexes.contains(page); });
  const auto stored = storedPages(file, pages);
  if (stored.size() != pages.size()) return false;
  for (const auto& [number, page] : stored) {
    const auto kind = static_cast<uint8_t>(page[0]);
    const bool emptyLeaf = kind == 0x0d && page[3] == 0 && page[4] == 0;
    if (kind != 0x02 && kind != 0x0a && !emptyLeaf) return false;
  }
  return true;
}

uintmax_t sizeOf(const fs::path& file) {
  std::error_code failed;
  const auto size = fs::file_size(file, failed);
  return failed ? 0 : size;
}

// Throws, naming the folder, when it has less room than `needed`, or always.
void needRoom(const fs::path& file, uintmax_t needed, bool always = false) {
  const auto folder = fs::absolute(file).parent_path();
  struct statvfs disk {};
  if (::statvfs(folder.c_str(), &disk) != 0) return;
  const auto free = uintmax_t{disk.f_bavail} * disk.f_frsize;
  if (free >= needed && !always) return;
  constexpr uintmax_t kMegabyte = 1 << 20;
  throw std::runtime_error(
      fmt::format("{} is damaged, and its mend needs {} MB of free room in {}, where {} MB are free; it was "
                  "left as it is",
                  file.string(), (needed + kMegabyte - 1) / kMegabyte, folder.string(), free / kMegabyte));
}

// A copy of the world as it is, its journal too, beside it; gives where.
fs::path keepACopy(const fs::path& file) {
  const auto aside = asideName(file, {"-wal"});
  fs::copy_file(file, aside);
  if (fs::exists(file.string() + "-wal")) fs::copy_file(file.string() + "-wal", aside.string() + "-wal");
  return aside;
}

}  // namespace

// An index holds nothing that its table does not, so where only indexes are damaged, making them again from
// their tables mends the world. SQLite would read an index's pages to rebuild or drop it, so the indexes
// leave the schema first, and each that a table's constraint makes, which cannot leave it, is given a new
// page and rebuilt from its table. Their pages are dropped as SQLite rebuilds the file, with the rest that
// nothing uses, and the others are made anew. Pages that nothing reached before may be a table's, which a
// lost write cut off, with rows: unless each is shown to be an index's, the world is copied beside before
// the mend is written to it. Gives the damage that is left, and leaves the world as it was then; rows that
// break a constraint are such damage. A world killed before its pages were dropped has no index left to take
// out: only the pages are dropped, and the schema's indexes are added as a lacking one is.
std::optional<std::string> mendDamage(const fs::path& file, SQLite::Database& world,
                                      const std::function<void(std::string_view)>& log) {
  Check before;
  std::set<uint32_t> mended;
  bool leftByAMend = false;
  try {
    before = checkOf(world);
    leftByAMend = !texts(world, "SELECT name FROM sqlite_master WHERE name = ?", kMended).empty();
    if (leftByAMend) {
      for (const auto& page : texts(world, fmt::format("SELECT page FROM {}", kMended).c_str()))
        mended.insert(std::stoul(page));
    }
  } catch (const SQLite::Exception& error) {
    if (!isDamage(error)) throw;
    return fmt::format("is damaged ({})", error.what());
  }
  if (before.ok()) {
    if (leftByAMend) world.exec(fmt::format("DROP TABLE {}", kMended));
    return {};
  }
  const auto damage = before.damage();
  const bool onlyIndexes = before.whole && onlyOfIndexes(file, before.unused, mended);
  const auto journal = sizeOf(file.string() + "-wal");
  std::optional<fs::path> copy;

  std::vector<std::string> indexes;
  try {
    SQLite::Transaction transaction(world);
    indexes = texts(world, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    const auto constrained = texts(world,
                                   "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NULL AND "
                                   "lower(substr(name, 1, 17)) = 'sqlite_autoindex_'");
    world.exec(fmt::format("CREATE TABLE IF NOT EXISTS {} (page INTEGER PRIMARY KEY)", kMended));
    world.exec(fmt::format("INSERT OR IGNORE INTO {} SELECT rootpage FROM sqlite_master WHERE type = 'index'",
                           kMended));
    const auto schemaVersion = world.execAndGet("PRAGMA schema_version").getInt64();
    world.exec("PRAGMA writable_schema = ON");
    world.exec("DELETE FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    if (!constrained.empty()) {
      std::string columns;
      for (size_t number = 1; number <= constrained.size(); ++number)
        columns += fmt::format("{}c{} UNIQUE", number > 1 ? ", " : "", number);
      world.exec(fmt::format("CREATE TABLE {} ({})", kLender, columns));
      for (size_t number = 1; number <= constrained.size(); ++number) {
        SQLite::Statement lend(
            world,
            "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE "
            "name = ?1) WHERE name = ?2");
        lend.bind(1, fmt::format("sqlite_autoindex_{}_{}", kLender, number));
        lend.bind(2, constrained[number - 1]);
        lend.exec();
      }
      world.exec(fmt::format("DELETE FROM sqlite_master WHERE tbl_name = '{}'", kLender));
    }
    // So that SQLite reads the schema again.
    world.exec(fmt::format("PRAGMA schema_version = {}", schemaVersion + 1));
    world.exec("PRAGMA writable_schema = OFF");
    for (const auto& index : constrained) world.exec(fmt::format("REINDEX \"{}\"", index));
    const auto after = checkOf(world);
    if (!after.problems.empty() || !after.whole) return damage;
    // The file is rebuilt through the journal, and a copy takes as much again. Nothing is written to either
    // before this commits.
    needRoom(file, sizeOf(file) + journal + (onlyIndexes ? 0 : sizeOf(file) + journal));
    if (!onlyIndexes) copy = keepACopy(file);
    transaction.commit();
  } catch (const SQLite::Exception& error) {
    world.exec("PRAGMA writable_schema = OFF");
    const auto code = error.getErrorCode() & 0xff;
    if (!isDamage(error) && code != SQLITE_CONSTRAINT) throw;
    return damage;
  }
  // Copies the tables alone into a new file, which takes the old one's place at once.
  try {
    world.exec("VACUUM");
  } catch (const SQLite::Exception& error) {
    if ((error.getErrorCode() & 0xff) == SQLITE_FULL) needRoom(file, sizeOf(file) + journal, true);
    throw;
  }
  SQLite::Transaction transaction(world);
  for (const auto& index : indexes) world.exec(index);
  world.exec(fmt::format("DROP TABLE {}", kMended));
  transaction.commit();
  if (const auto left = checkOf(world); !left.ok()) return left.damage();
  if (!copy) {
    log(fmt::format("{} {}; its indexes were made again from its tables, which hold", file.string(), damage));
  } else {
    log(fmt::format(
        "{} {}; pages that its tables no longer reach were dropped, with any rows they held, and its "
        "indexes were made again; it was kept as it was as {}",
        file.string(), damage, copy->string()));
  }
  return {};
}

}  // namespace vexa::localapi
