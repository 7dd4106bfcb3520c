#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace vexa::localapi {

// A table, index or view.
struct Object {
  std::string type, name, sql;
};

// Those of the file that are not SQLite's own, in the order they were made.
std::vector<Object> objectsOf(SQLite::Database& file);

// The one of that name as SQLite reads names; null when there is none.
const Object* named(const std::vector<Object>& objects, std::string_view name);

// The first column of each row that `sql` gives, with `argument` bound to its parameter if it has one.
std::vector<std::string> texts(SQLite::Database& file, const char* sql, const std::string& argument = {});

// Runs what changes the world; `failure` and SQLite's reason when it refuses.
std::optional<std::string> attempt(SQLite::Database& world, const std::string& sql,
                                   const std::string& failure);

// Adds to the world, in the transaction in hand, the tables, columns, indexes and views of `wanted` that it
// lacks, each as the schema makes it, and gives the schema's spelling to a column named otherwise in case.
// `schema` holds `wanted`. Gives why what is lacking cannot be added; nothing when it was.
std::optional<std::string> addWhatIsLacking(SQLite::Database& world, SQLite::Database& schema,
                                            const std::vector<Object>& wanted);

// Why the rows of the world's tables cannot be linked as the app links them; nothing when they can.
std::optional<std::string> linksOf(SQLite::Database& world, SQLite::Database& schema,
                                   const std::vector<Object>& wanted);

}  // namespace vexa::localapi
