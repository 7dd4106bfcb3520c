#include "localapi/store/Upgrade.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

uint32_t bigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

uint32_t littleEndian(const unsigned char* bytes) {
  return uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 | bytes[0];
}

template <size_t size>
bool readInto(std::ifstream& stream, std::array<unsigned char, size>& bytes) {
  return static_cast<bool>(stream.read(reinterpret_cast<char*>(bytes.data()), size));
}

// The first page of the database as the last transaction in its -wal left it; nothing when none of them
// changed it. A frame counts as SQLite's recovery counts it: while its salts and running checksum hold.
std::optional<std::string> firstPageInTheWal(const fs::path& wal) {
  constexpr uint32_t kMagic = 0x377f0682;  // + 1 when the checksums read words big-endian
  std::error_code failed;
  if (!fs::is_regular_file(wal, failed)) return {};
  std::ifstream stream(wal, std::ios::binary);
  std::array<unsigned char, 32> header{};
  if (!readInto(stream, header) || (bigEndian(header.data()) & ~1u) != kMagic) return {};
  const bool bigEndianWords = bigEndian(header.data()) & 1;
  const auto pageSize = bigEndian(&header[8]);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return {};

  std::array<uint32_t, 2> sums{};
  const auto sum = [&](const unsigned char* bytes, size_t size) {
    for (size_t at = 0; at + 8 <= size; at += 8) {
      const auto word = bigEndianWords ? bigEndian : littleEndian;
      sums[0] += word(bytes + at) + sums[1];
      sums[1] += word(bytes + at + 4) + sums[0];
    }
    return sums;
  };
  if (sum(header.data(), 24) != std::array{bigEndian(&header[24]), bigEndian(&header[28])}) return {};

  std::optional<std::string> committed, latest;
  std::array<unsigned char, 24> frame{};
  std::string page(pageSize, '\0');
  while (readInto(stream, frame) && stream.read(page.data(), pageSize)) {
    if (std::memcmp(&frame[8], &header[16], 8) != 0) break;
    sum(frame.data(), 8);
    if (sum(reinterpret_cast<const unsigned char*>(page.data()), pageSize) !=
        std::array{bigEndian(&frame[16]), bigEndian(&frame[20])})
      break;
    if (bigEndian(frame.data()) == 1) latest = page;
    // The last frame of a transaction gives the size of the database after it.
    if (bigEndian(&frame[4]) != 0) committed = latest;
  }
  return committed;
}

bool sameName(std::string_view one, std::string_view other) {
  // SQLite folds only ASCII letters.
  const auto folded = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return std::ranges::equal(one, other, [&](char a, char b) { return folded(a) == folded(b); });
}

// A table, index or view.
struct Object {
  std::string type, name, sql;
};

// Those that are not SQLite's own, in the order they were made.
std::vector<Object> objectsOf(SQLite::Database& file) {
  SQLite::Statement query(file,
                          "SELECT type, name, coalesce(sql, '') FROM sqlite_master "
                          "WHERE lower(substr(name, 1, 7)) != 'sqlite_' ORDER BY rowid");
  std::vector<Object> found;
  while (query.executeStep()) {
    found.push_back(
        {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()});
  }
  return found;
}

const Object* named(const std::vector<Object>& objects, std::string_view name) {
  const auto found =
      std::ranges::find_if(objects, [&](const Object& object) { return sameName(object.name, name); });
  return found == objects.end() ? nullptr : &*found;
}

std::vector<std::string> texts(SQLite::Database& file, const char* sql, const std::string& argument = {}) {
  SQLite::Statement query(file, sql);
  if (query.getBindParameterCount() > 0) query.bind(1, argument);
  std::vector<std::string> found;
  while (query.executeStep()) found.push_back(query.getColumn(0).getString());
  return found;
}

int64_t count(SQLite::Database& file, const char* sql, const std::string& table,
              const std::string& column = {}) {
  SQLite::Statement query(file, sql);
  query.bind(1, table);
  if (query.getBindParameterCount() > 1) query.bind(2, column);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

// The name that a column's definition begins with, unquoted; nothing for a table's constraint.
std::optional<std::string> columnNameOf(std::string_view definition) {
  if (definition.empty() || std::string_view("\"`[").find(definition.front()) == std::string_view::npos) {
    const auto word = definition.substr(0, definition.find_first_of(" \t\r\n("));
    const bool constraint =
        std::ranges::any_of(std::array{"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"},
                            [&](const char* keyword) { return sameName(word, keyword); });
    if (constraint) return {};
    return std::string(word);
  }
  const char close = definition.front() == '[' ? ']' : definition.front();
  std::string name;
  for (size_t at = 1; at < definition.size(); ++at) {
    if (definition[at] == close) {
      // A quote is doubled within the name; a bracket is not.
      if (close == ']' || at + 1 == definition.size() || definition[at + 1] != close) break;
      ++at;
    }
    name += definition[at];
  }
  return name;
}

// Each column's name and definition in a CREATE TABLE statement, as written there but for comments.
std::vector<std::pair<std::string, std::string>> columnDefinitions(std::string_view create) {
  std::vector<std::pair<std::string, std::string>> found;
  std::string piece;
  const auto finish = [&] {
    const auto begins = piece.find_first_not_of(" \t\r\n");
    if (begins == std::string::npos) return piece.clear();
    piece = piece.substr(begins, piece.find_last_not_of(" \t\r\n") - begins + 1);
    if (auto name = columnNameOf(piece)) found.emplace_back(std::move(*name), piece);
    piece.clear();
  };
  int depth = 0;
  for (size_t at = 0; at < create.size(); ++at) {
    const char c = create[at];
    const auto rest = create.substr(at);
    if (rest.starts_with("--") || rest.starts_with("/*")) {
      const auto end = create.find(rest.starts_with("--") ? "\n" : "*/", at + 2);
      at = end == std::string_view::npos ? create.size() : end + (rest.starts_with("--") ? 0 : 1);
      piece += ' ';
      continue;
    }
    if (std::string_view("'\"`[").find(c) != std::string_view::npos) {
      const auto end = create.find(c == '[' ? ']' : c, at + 1);
      const auto quoted = create.substr(at, end == std::string_view::npos ? end : end - at + 1);
      if (depth > 0) piece += quoted;
      at += quoted.size() - 1;
      continue;
    }
    if (c == '(' && depth++ == 0) continue;
    if (c == ')' && --depth == 0) return finish(), found;
    if (c == ',' && depth == 1) {
      finish();
      continue;
    }
    if (depth > 0) piece += c;
  }
  return found;
}

// Runs what changes the world; `failure` and SQLite's reason when it refuses.
std::optional<std::string> attempt(SQLite::Database& world, const std::string& sql,
                                   const std::string& failure) {
  try {
    world.exec(sql);
    return {};
  } catch (const SQLite::Exception& error) {
    if ((error.getErrorCode() & 0xff) != SQLITE_ERROR) throw;
    return fmt::format("{} ({})", failure, error.what());
  }
}

// Whether the column, added alone, is made as the schema makes it: a table's key or a unique column is not.
bool addable(SQLite::Database& schema, const std::string& table, const std::string& column) {
  return count(schema, "SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 AND pk > 0", table,
               column) == 0 &&
         count(schema,
               "SELECT count(*) FROM pragma_index_list(?1) AS list, pragma_index_info(list.name) AS part "
               "WHERE list.origin = 'u' AND part.name = ?2",
               table, column) == 0 &&
         // A key of several columns belongs to the table, not to one column.
         count(
             schema,
             "SELECT count(*) FROM pragma_foreign_key_list(?1) AS key, pragma_foreign_key_list(?1) AS other "
             "WHERE key.\"from\" = ?2 AND other.id = key.id AND other.seq > 0",
             table, column) == 0;
}

std::optional<std::string> addWhatIsLacking(SQLite::Database& world, SQLite::Database& schema,
                                            const std::vector<Object>& wanted) {
  const auto present = objectsOf(world);
  for (const auto& table : wanted) {
    if (table.type == "table" && !named(present, table.name)) {
      if (auto cannot =
              attempt(world, table.sql, fmt::format("lacks the table {}, which cannot be added", table.name)))
        return cannot;
    }
  }
  // Then the columns, which the indexes and views may need.
  for (const auto& table : wanted) {
    if (table.type != "table") continue;
    const auto columns = texts(world, "SELECT name FROM pragma_table_info(?)", table.name);
    const auto definitions = columnDefinitions(table.sql);
    for (const auto& name : texts(schema, "SELECT name FROM pragma_table_info(?)", table.name)) {
      const auto found =
          std::ranges::find_if(columns, [&](const auto& column) { return sameName(column, name); });
      if (found != columns.end()) {
        // Rows are read by column name, which SQLite gives as the table spells it.
        if (*found == name) continue;
        if (auto cannot = attempt(
                world,
                fmt::format("ALTER TABLE \"{}\" RENAME COLUMN \"{}\" TO \"{}\"", table.name, *found, name),
                fmt::format("names the column {} of {} {}, which cannot be renamed", name, table.name,
                            *found)))
          return cannot;
        continue;
      }
      const auto what = fmt::format("lacks the column {} of {}, which cannot be added", name, table.name);
      const auto definition =
          std::ranges::find(definitions, name, &std::pair<std::string, std::string>::first);
      if (definition == definitions.end() || !addable(schema, table.name, name)) return what;
      if (auto cannot = attempt(
              world, fmt::format("ALTER TABLE \"{}\" ADD COLUMN {}", table.name, definition->second), what))
        return cannot;
    }
  }
  for (const auto& object : wanted) {
    if (object.type != "table" && !named(present, object.name)) {
      if (auto cannot =
              attempt(world, object.sql,
                      fmt::format("lacks the {} {}, which cannot be added", object.type, object.name)))
        return cannot;
    }
  }
  return {};
}

// The column that is the table's rowid, as INTEGER PRIMARY KEY makes one; none when the table has no such.
std::optional<std::string> rowidOf(SQLite::Database& file, const std::string& table) {
  if (count(file, "SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0", table) != 1 ||
      count(file, "SELECT count(*) FROM pragma_index_list(?1) WHERE origin = 'pk'", table) > 0)
    return {};
  return texts(file, "SELECT name FROM pragma_table_info(?) WHERE pk = 1", table).front();
}

// Why the rows of the world's tables cannot be linked as the app links them; nothing when they can.
std::optional<std::string> linksOf(SQLite::Database& world, SQLite::Database& schema,
                                   const std::vector<Object>& wanted) {
  for (const auto& table : wanted) {
    if (table.type != "table") continue;
    // The app takes a new row's rowid for its id.
    const auto rowid = rowidOf(schema, table.name);
    if (rowid && !sameName(rowidOf(world, table.name).value_or(""), *rowid))
      return fmt::format("keeps the column {} of {} apart from the row's id, which the app needs it to be",
                         *rowid, table.name);
    // SQLite looks for the keys that a foreign key names as it prepares a change at either end of it.
    for (const auto* sql : {"DELETE FROM \"{}\"", "INSERT INTO \"{}\" DEFAULT VALUES"}) {
      try {
        SQLite::Statement(world, fmt::format(fmt::runtime(sql), table.name));
      } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) != SQLITE_ERROR) throw;
        return fmt::format("cannot change the rows of {} ({})", table.name, error.what());
      }
    }
  }
  return {};
}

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

}  // namespace

std::optional<int> storedVersion(const fs::path& file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  constexpr size_t kVersionAt = 60;
  // Only a regular file is read: opening a pipe would wait for a writer.
  std::error_code failed;
  if (!fs::is_regular_file(file, failed)) return {};
  std::ifstream stream(file, std::ios::binary);
  std::array<unsigned char, kVersionAt + 4> header{};
  if (!readInto(stream, header) ||
      std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic)
    return {};
  const auto page = firstPageInTheWal(file.string() + "-wal");
  const auto* first = page ? reinterpret_cast<const unsigned char*>(page->data()) : header.data();
  return static_cast<int32_t>(bigEndian(first + kVersionAt));
}

void refuseAnUnknownVersion(const fs::path& file, int version, const Shape& shape) {
  if (version >= 0 && version <= shape.version) return;
  throw std::runtime_error(
      fmt::format("{} is a world of version {}, and this app knows versions up to {}; "
                  "it was left as it is",
                  file.string(), version, shape.version));
}

std::optional<std::string> bringUpToDate(const fs::path& file, SQLite::Database& world,
                                         const std::function<void(std::string_view)>& log,
                                         const Shape& shape) {
  if (auto damage = mendDamage(file, world, log)) return damage;
  // Read here too, for a journal that the first look did not see.
  const auto version = world.execAndGet("PRAGMA user_version").getInt();
  refuseAnUnknownVersion(file, version, shape);
  // An empty world is left for the schema.
  if (world.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return {};

  SQLite::Database schema(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  schema.exec(shape.schema);
  const auto wanted = objectsOf(schema);
  const auto present = objectsOf(world);
  bool holdsATable = false;
  for (const auto& object : wanted) {
    const auto* found = named(present, object.name);
    if (found && found->type != object.type)
      return fmt::format("holds {} as a {}, where the app keeps a {}", found->name, found->type, object.type);
    holdsATable |= found && object.type == "table";
  }
  // Another program's, or what is left when the app's tables are gone.
  if (!holdsATable) return "holds none of the app's tables";

  // Outside the transaction, where SQLite takes it.
  world.exec("PRAGMA foreign_keys = ON");
  SQLite::Transaction transaction(world);
  for (const auto& step : shape.steps) {
    if (step.version <= std::max(version, 1)) continue;
    if (auto cannot = attempt(world, step.sql, fmt::format("cannot be brought to version {}", step.version)))
      return cannot;
  }
  if (auto cannot = addWhatIsLacking(world, schema, wanted)) return cannot;
  if (auto cannot = linksOf(world, schema, wanted)) return cannot;
  if (version != shape.version) world.exec(fmt::format("PRAGMA user_version = {}", shape.version));
  transaction.commit();
  return {};
}

}  // namespace vexa::localapi
