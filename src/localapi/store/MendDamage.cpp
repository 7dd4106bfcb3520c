#include "localapi/store/MendDamage.h"

#include <sstream>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "localapi/store/MergeSchema.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

// Why the pages of the world cannot be read; nothing when they can.
std::optional<std::string> damageOf(SQLite::Database& world) {
  try {
    // Only the structure of each page: a quick look at all of them, a few milliseconds for a world in use.
    const auto check = world.execAndGet("PRAGMA quick_check(1)").getString();
    // Its last line names the page.
    if (check != "ok") return fmt::format("is damaged ({})", check.substr(check.find_last_of('\n') + 1));
    return {};
  } catch (const SQLite::Exception& error) {
    const auto code = error.getErrorCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return fmt::format("is damaged ({})", error.what());
    throw;
  }
}

// Whether the pages beyond the world's tables are all that a check finds wrong.
bool onlyPagesLeftOver(SQLite::Database& world) {
  SQLite::Statement check(world, "PRAGMA quick_check");
  while (check.executeStep()) {
    std::istringstream lines(check.getColumn(0).getString());
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("*** in database") &&
          !(line.starts_with("Page ") && line.ends_with(" is never used")))
        return false;
    }
  }
  return true;
}

}  // namespace

// An index holds nothing that its table does not, so where only indexes are damaged, making them again from
// their tables mends the world. SQLite would read an index's pages to rebuild or drop it, so the indexes
// leave the schema first, their pages are dropped with the rest that nothing uses, and they are made anew.
// Gives the damage that is left, and leaves the world as it was then. An index that a table's constraint
// makes cannot leave it, so damage to one is left too. A world killed before its pages were dropped has no
// index left to take out: only the pages are dropped, and the schema's indexes are added as a lacking one is.
std::optional<std::string> mendDamage(const fs::path& file, SQLite::Database& world,
                                      const std::function<void(std::string_view)>& log) {
  const auto damage = damageOf(world);
  if (!damage) return {};
  std::vector<std::string> indexes;
  try {
    SQLite::Transaction transaction(world);
    indexes = texts(world, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    const auto schemaVersion = world.execAndGet("PRAGMA schema_version").getInt64();
    world.exec("PRAGMA writable_schema = ON");
    world.exec("DELETE FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    // So that SQLite reads the schema again.
    world.exec(fmt::format("PRAGMA schema_version = {}", schemaVersion + 1));
    world.exec("PRAGMA writable_schema = OFF");
    if (!onlyPagesLeftOver(world)) return damage;
    transaction.commit();
  } catch (const SQLite::Exception& error) {
    world.exec("PRAGMA writable_schema = OFF");
    const auto code = error.getErrorCode() & 0xff;
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) throw;
    return damage;
  }
  // Copies the tables alone into a new file, which takes the old one's place at once.
  world.exec("VACUUM");
  SQLite::Transaction transaction(world);
  for (const auto& index : indexes) world.exec(index);
  transaction.commit();
  if (auto left = damageOf(world)) return left;
  log(fmt::format("{} {}; its indexes were made again from its tables, which hold", file.string(), *damage));
  return {};
}

}  // namespace vexa::localapi
