/*
 * Checks how a world of an earlier shape is brought to the present schema, both by numbered steps
 * and by adding columns that it lacks. The first two tests call bringUpToDate on databases in
 * memory with small schemas of their own. The last takes the columns of the real schema one at a
 * time, drops each from a seeded world file, opens that file through Database and compares the
 * result with a database made straight from the schema.
 */
#include <fstream>
#include <set>

#include <SQLiteCpp/SQLiteCpp.h>

#include "ServedWorld.h"
#include "localapi/store/Database.h"
#include "localapi/store/Upgrade.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Gives the first column of each row as text, in the order of the query.
std::vector<std::string> texts(SQLite::Database& file, const std::string& sql) {
  SQLite::Statement query(file, sql);
  std::vector<std::string> found;
  while (query.executeStep()) found.push_back(query.getColumn(0).getString());
  return found;
}

// Passes a test's own shape and ignores the log. Nothing comes back on success, otherwise a text
// that says what stood in the way.
std::optional<std::string> upgraded(SQLite::Database& world, const Shape& shape) {
  return bringUpToDate(
      "world", world, [](std::string_view) {}, shape);
}

TEST(Upgrading, RunsEachStepOnAWorldOfAnEarlierVersionOnlyAndAllOrNothing) {
  // A step carries the version it leads to and runs if the world's version is lower: a world of
  // version 2 skips the first step and runs the second.
  const Step steps[] = {{2, "INSERT INTO ran VALUES (2)"}, {3, "INSERT INTO ran VALUES (3)"}};
  const Shape shape{.schema = "CREATE TABLE ran (version INTEGER)", .version = 3, .steps = steps};
  // A world without a version is of the first.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"2", "3"}}, {1, {"2", "3"}}, {2, {"3"}}, {3, {}}};
  for (const auto& [version, ran] : cases) {
    SCOPED_TRACE(version);
    SQLite::Database world(":memory:", SQLite::OPEN_READWRITE);
    // An untouched SQLite file has a user_version of 0, so the case 0 is a world in which no
    // version was ever written.
    world.exec(fmt::format("CREATE TABLE ran (version INTEGER); PRAGMA user_version = {}", version));
    EXPECT_EQ(upgraded(world, shape), std::nullopt);
    EXPECT_EQ(texts(world, "SELECT version FROM ran"), ran);
    EXPECT_EQ(world.execAndGet("PRAGMA user_version").getInt(), 3);
  }

  // The second step names a table that does not exist. The row of the first step, which did
  // succeed, has to go with it, and the version stays at 1, so that a later try can begin from the
  // same state.
  const Step failing[] = {{2, "INSERT INTO ran VALUES (2)"}, {3, "INSERT INTO gone VALUES (3)"}};
  SQLite::Database world(":memory:", SQLite::OPEN_READWRITE);
  world.exec("CREATE TABLE ran (version INTEGER); PRAGMA user_version = 1");
  EXPECT_EQ(upgraded(world, {.schema = shape.schema, .version = 3, .steps = failing}),
            "cannot be brought to version 3 (no such table: gone)");
  EXPECT_THAT(texts(world, "SELECT version FROM ran"), IsEmpty());
  EXPECT_EQ(world.execAndGet("PRAGMA user_version").getInt(), 1);
}

TEST(Upgrading, AddsAColumnAsTheSchemaWritesItAndSpellsANameAsTheSchemaDoes) {
  // The definitions hold commas, parentheses and doubled quotes inside names, strings and a
  // comment, so a split at each comma or bracket would cut a column in the wrong place.
  const Shape shape{.schema = R"sql(
    CREATE TABLE notes (
      id INTEGER PRIMARY KEY,
      title TEXT NOT NULL DEFAULT 'untitled' COLLATE NOCASE CHECK (title <> ''),  -- never empty, (really)
      "body, in full" TEXT DEFAULT 'a ''quoted'' text, with a comma',
      kept INTEGER
    ))sql"};
  SQLite::Database world(":memory:", SQLite::OPEN_READWRITE);
  // Differs from the schema in the case of the table's name and of a column's. SQLite takes both
  // as the same names, so KEPT must be respelled and keep its 7, not be added a second time.
  world.exec(
      "CREATE TABLE Notes (id INTEGER PRIMARY KEY, KEPT INTEGER); INSERT INTO notes (kept) VALUES (7)");

  EXPECT_EQ(upgraded(world, shape), std::nullopt);
  // Added columns go to the end of the table, so the order is not that of the schema.
  EXPECT_EQ(texts(world, "SELECT name FROM pragma_table_info('notes')"),
            (std::vector<std::string>{"id", "kept", "title", "body, in full"}));
  // The row is found under 'UNTITLED' only if the column's COLLATE NOCASE came along with its
  // default.
  EXPECT_EQ(world.execAndGet("SELECT kept || ' ' || \"body, in full\" FROM notes WHERE title = 'UNTITLED'")
                .getString(),
            "7 a 'quoted' text, with a comma");
  // The CHECK of the added column has to be in force as well.
  EXPECT_THROW(world.exec("INSERT INTO notes (title) VALUES ('')"), SQLite::Exception);
}

class UpgradingTheWorld : public ServedWorld {
 protected:
  // The served app made the world; it is closed here so that the test can rewrite the file.
  UpgradingTheWorld() { api.reset(); }

  // Describes a table's columns and foreign keys as text, such as "id INTEGER 0 - 1" for a primary
  // key without a default. Sorted, because a column that was added again stands last, while the
  // schema may have it elsewhere.
  static std::vector<std::string> shapeOf(SQLite::Database& file, const std::string& table) {
    auto shape = texts(
        file, fmt::format("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                          "coalesce(dflt_value, '-') || ' ' || pk FROM pragma_table_info('{0}') "
                          "UNION ALL SELECT \"from\" || ' ' || \"table\" || ' ' || coalesce(\"to\", '-') "
                          "|| ' ' || on_delete FROM pragma_foreign_key_list('{0}')",
                          table));
    std::ranges::sort(shape);
    return shape;
  }

  // Counts the rows of each table in `tables`, which has to be filled first: with an empty list
  // any two worlds would look alike.
  std::string rowsOf(SQLite::Database& file) const {
    std::string counts;
    for (const auto& table : tables)
      counts += fmt::format("{} {}\n", table, file.execAndGet("SELECT count(*) FROM " + table).getInt());
    return counts;
  }

  const fs::path world = folder / "server/world.sqlite";
  std::vector<std::string> tables;
};

// Each column of the schema that SQLite can drop, dropped in turn from a seeded world. One that is NOT NULL
// without a default cannot be given back to rows that are there.
TEST_F(UpgradingTheWorld, KeepsAWorldThatLacksAnyOneColumnWhereTheSchemaGivesItsRowsAValue) {
  std::ifstream stream(world, std::ios::binary);
  const std::string seeded{std::istreambuf_iterator<char>(stream), {}};
  SQLite::Database schema(":memory:", SQLite::OPEN_READWRITE);
  schema.exec(kSchema);
  tables = texts(schema, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
  // The third value is 1 for a column that is NOT NULL and has no default. Primary keys are left
  // out, as SQLite does not drop them.
  SQLite::Statement columns(
      schema,
      "SELECT m.name, c.name, c.\"notnull\" AND c.dflt_value IS NULL FROM sqlite_master AS m, "
      "pragma_table_info(m.name) AS c WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' AND c.pk = 0");
  int dropped = 0;
  while (columns.executeStep()) {
    const auto table = columns.getColumn(0).getString(), column = columns.getColumn(1).getString();
    bool needsAValue = columns.getColumn(2).getInt();
    SCOPED_TRACE(table + "." + column);
    // Leavings of the round before would otherwise lie beside the fresh copy of the seeded world:
    // an old journal, or a world set aside.
    for (const auto* suffix : {"-wal", "-shm", ".corrupt", ".corrupt-wal", ".corrupt-shm"})
      fs::remove(world.string() + suffix);
    std::ofstream(world, std::ios::binary) << seeded;
    std::string before;
    {
      SQLite::Database file(world.string(), SQLite::OPEN_READWRITE);
      before = rowsOf(file);
      // SQLite adds a NOT NULL column without a default only to an empty table.
      needsAValue = needsAValue && file.execAndGet("SELECT count(*) FROM " + table).getInt() > 0;
      // What would keep SQLite from dropping it; the schema makes them again.
      std::string drops = "PRAGMA foreign_keys = OFF; DROP VIEW people; ";
      // Indexes without SQL of their own are those SQLite makes for UNIQUE and primary keys; it
      // does not let them be dropped, so they are passed over.
      for (const auto& index :
           texts(file, fmt::format("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                   "sql IS NOT NULL AND tbl_name = '{}'",
                                   table)))
        drops += "DROP INDEX " + index + "; ";
      file.exec(drops);
      try {
        file.exec(fmt::format("ALTER TABLE {} DROP COLUMN {}", table, column));
      } catch (const SQLite::Exception& refused) {
        // A unique column, which no world of the app can lack.
        EXPECT_THAT(refused.what(), HasSubstr("UNIQUE"));
        // Such a column is not counted as dropped. The next round writes the seeded world anew, so
        // the indexes and the view removed above do not matter.
        continue;
      }
    }
    ++dropped;

    std::vector<std::string> lines;
    Database(
        world, [](Database&) {}, [&](std::string_view line) { lines.emplace_back(line); });
    if (needsAValue) {
      EXPECT_THAT(lines, ElementsAre(HasSubstr(fmt::format("lacks the column {} of {}, which cannot be added",
                                                           column, table))));
      continue;
    }
    EXPECT_THAT(lines, IsEmpty());
    SQLite::Database file(world.string());
    // Counts alone are compared, since the values of the dropped column are gone and its default
    // takes their place.
    EXPECT_EQ(rowsOf(file), before);
    EXPECT_EQ(shapeOf(file, table), shapeOf(schema, table));
    const auto objects = "SELECT type || ' ' || name FROM sqlite_master ORDER BY 1";
    // The view and the indexes dropped above have to be there again, and nothing besides what the
    // schema makes.
    EXPECT_EQ(texts(file, objects), texts(schema, objects));
  }
  // Keeps the test from passing when the loop tried no column at all.
  EXPECT_GT(dropped, 0);
}

}  // namespace
}  // namespace vexa::localapi
