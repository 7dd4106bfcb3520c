/*
 * Compares a world with a database made from the schema and brings it up to that: tables first,
 * then columns, then indexes and views. A last pass asks whether ids and foreign keys work as the
 * app needs. A refusal comes back as the rest of a sentence about the world, while other SQLite
 * errors are thrown. No transaction is opened or undone here, so after a refusal the earlier
 * changes stand until the caller rolls back.
 */
#include "localapi/store/MergeSchema.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "localapi/store/CreateTable.h"

namespace vexa::localapi {
namespace {

// Gives 0 when the query has no row. A ?1 used twice is still one parameter, so `column` is bound
// only where the sql has a ?2.
int64_t count(SQLite::Database& file, const char* sql, const std::string& table,
              const std::string& column = {}) {
  SQLite::Statement query(file, sql);
  query.bind(1, table);
  if (query.getBindParameterCount() > 1) query.bind(2, column);
  return query.executeStep() ? query.getColumn(0).getInt64() : 0;
}

// Whether the column, added alone, is made as the schema makes it: a table's key or a unique column is not.
bool addable(SQLite::Database& schema, const std::string& table, const std::string& column) {
  // ALTER TABLE ADD COLUMN takes no PRIMARY KEY or UNIQUE column. So users.phone fails here by its
  // unique index and avatars.guid by its place in the key (pk 2), while users.shot_at passes.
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

// The column that is the table's rowid, as INTEGER PRIMARY KEY makes one; none when the table has no such.
std::optional<std::string> rowidOf(SQLite::Database& file, const std::string& table) {
  // A rowid column is the table's one key column and has no index. posts.id is such;
  // sessions.digest, a TEXT key, has an index of origin 'pk', and follows has two key columns, so
  // both give none.
  if (count(file, "SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0", table) != 1 ||
      count(file, "SELECT count(*) FROM pragma_index_list(?1) WHERE origin = 'pk'", table) > 0)
    return {};
  return texts(file, "SELECT name FROM pragma_table_info(?) WHERE pk = 1", table).front();
}

}  // namespace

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
  // Points into `objects`, so it holds only while that vector lives unchanged.
  return found == objects.end() ? nullptr : &*found;
}

std::vector<std::string> texts(SQLite::Database& file, const char* sql, const std::string& argument) {
  SQLite::Statement query(file, sql);
  if (query.getBindParameterCount() > 0) query.bind(1, argument);
  std::vector<std::string> found;
  while (query.executeStep()) found.push_back(query.getColumn(0).getString());
  return found;
}

std::optional<std::string> attempt(SQLite::Database& world, const std::string& sql,
                                   const std::string& failure) {
  try {
    world.exec(sql);
    return {};
  } catch (const SQLite::Exception& error) {
    // The low byte is the primary code, without what an extended one adds. Only a refused
    // statement becomes text; a full disk or a lock is thrown.
    if ((error.getErrorCode() & 0xff) != SQLITE_ERROR) throw;
    return fmt::format("{} ({})", failure, error.what());
  }
}

std::optional<std::string> addWhatIsLacking(SQLite::Database& world, SQLite::Database& schema,
                                            const std::vector<Object>& wanted) {
  // Taken once, before anything is added. It still serves the last loop, which looks only for
  // indexes and views, as none are made before it.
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
        // With Phone in the world and phone in the schema, this renames "Phone" to "phone".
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
      // users.sex, NOT NULL without a default, gets this far, but SQLite refuses it where the
      // table has rows.
      if (auto cannot = attempt(
              world, fmt::format("ALTER TABLE \"{}\" ADD COLUMN {}", table.name, definition->second), what))
        return cannot;
    }
  }
  for (const auto& object : wanted) {
    // Only the name counts: an index or view already there stays, even when its sql differs from
    // the schema's.
    if (object.type != "table" && !named(present, object.name)) {
      if (auto cannot =
              attempt(world, object.sql,
                      fmt::format("lacks the {} {}, which cannot be added", object.type, object.name)))
        return cannot;
    }
  }
  return {};
}

std::optional<std::string> linksOf(SQLite::Database& world, SQLite::Database& schema,
                                   const std::vector<Object>& wanted) {
  for (const auto& table : wanted) {
    if (table.type != "table") continue;
    // The app takes a new row's rowid for its id.
    const auto rowid = rowidOf(schema, table.name);
    // If the world's posts had id as INT PRIMARY KEY, rowidOf would give none for it, and the
    // table would be reported.
    if (rowid && !sameName(rowidOf(world, table.name).value_or(""), *rowid))
      return fmt::format("keeps the column {} of {} apart from the row's id, which the app needs it to be",
                         *rowid, table.name);
    // SQLite looks for the keys that a foreign key names as it prepares a change at either end of it.
    for (const auto* sql : {"DELETE FROM \"{}\"", "INSERT INTO \"{}\" DEFAULT VALUES"}) {
      try {
        // Only prepared, never run, so no row changes. SQLite looks at the keys only while
        // foreign_keys is on. If avatars had no primary key of two columns, both a delete there
        // and an insert into avatar_likes would fail here.
        SQLite::Statement(world, fmt::format(fmt::runtime(sql), table.name));
      } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) != SQLITE_ERROR) throw;
        return fmt::format("cannot change the rows of {} ({})", table.name, error.what());
      }
    }
  }
  return {};
}

}  // namespace vexa::localapi
