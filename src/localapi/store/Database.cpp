#include "localapi/store/Database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "localapi/store/Schema.h"
#include "localapi/store/SetAside.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 3000;

void bind(SQLite::Statement& statement, int position, const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Flag: return statement.bind(position, value.flag() ? 1 : 0);
    case Value::Kind::Whole: return statement.bind(position, value.whole());
    case Value::Kind::Fraction: return statement.bind(position, value.number());
    case Value::Kind::Text: return statement.bind(position, value.text());
    default: return statement.bind(position);
  }
}

Value read(const SQLite::Column& column) {
  if (column.isNull()) return {};
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

// The user_version in the file's header, read without opening it, so that nothing beside it is made either;
// nothing for a file that is not a database. Only a regular file is read: opening a pipe would wait for a
// writer.
std::optional<int> versionInTheHeader(const fs::path& file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  constexpr int kVersionAt = 60;
  std::error_code failed;
  if (!fs::is_regular_file(file, failed)) return {};
  std::ifstream stream(file, std::ios::binary);
  std::array<unsigned char, kVersionAt + 4> header{};
  if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  if (std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic) return {};
  return static_cast<int>(header[kVersionAt] << 24 | header[kVersionAt + 1] << 16 |
                          header[kVersionAt + 2] << 8 | header[kVersionAt + 3]);
}

void refuseANewer(const fs::path& file, int version) {
  if (version <= kSchemaVersion) return;
  throw std::runtime_error(
      fmt::format("{} is a world of version {}, and this app knows versions up to {}; "
                  "it was left as it is",
                  file.string(), version, kSchemaVersion));
}

std::vector<std::string> texts(SQLite::Database& file, const char* sql, const std::string& argument = {}) {
  SQLite::Statement query(file, sql);
  if (query.getBindParameterCount() > 0) query.bind(1, argument);
  std::vector<std::string> found;
  while (query.executeStep()) found.push_back(query.getColumn(0).getString());
  return found;
}

std::vector<std::string> tablesOf(SQLite::Database& file) {
  return texts(file,
               "SELECT name FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) != 'sqlite_'");
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

// Why the file cannot be read as a database; nothing for one.
std::optional<std::string> damageOf(SQLite::Database& file) {
  try {
    // Only the structure of each page: a quick look at all of them, a few milliseconds for a world in use.
    const auto check = file.execAndGet("PRAGMA quick_check(1)").getString();
    // Its last line names the page.
    if (check != "ok") return fmt::format("is damaged ({})", check.substr(check.find_last_of('\n') + 1));
    return {};
  } catch (const SQLite::Exception& error) {
    const auto code = error.getErrorCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return fmt::format("is damaged ({})", error.what());
    throw;
  }
}

// The column as an ALTER TABLE of `table` adds it; nothing when that cannot make it as the schema does.
std::optional<std::string> addedColumn(SQLite::Database& schema, const std::string& table,
                                       const SQLite::Statement& column) {
  const auto name = column.getColumn("name").getString();
  if (column.getColumn("pk").getInt() > 0) return {};
  SQLite::Statement unique(
      schema,
      "SELECT count(*) FROM pragma_index_list(?1) AS list, pragma_index_info(list.name) AS part "
      "WHERE list.origin = 'u' AND part.name = ?2");
  unique.bind(1, table);
  unique.bind(2, name);
  if (unique.executeStep() && unique.getColumn(0).getInt() > 0) return {};

  auto definition = fmt::format("\"{}\" {}", name, column.getColumn("type").getString());
  if (column.getColumn("notnull").getInt()) definition += " NOT NULL";
  if (!column.getColumn("dflt_value").isNull())
    definition += " DEFAULT " + column.getColumn("dflt_value").getString();
  SQLite::Statement reference(
      schema,
      "SELECT key.\"table\", key.\"to\", on_delete, on_update, "
      "(SELECT count(*) FROM pragma_foreign_key_list(?1) AS other WHERE other.id = key.id) "
      "FROM pragma_foreign_key_list(?1) AS key WHERE key.\"from\" = ?2");
  reference.bind(1, table);
  reference.bind(2, name);
  if (reference.executeStep()) {
    // A key of several columns belongs to the table, not to one column.
    if (reference.getColumn(4).getInt() > 1) return {};
    definition += fmt::format(" REFERENCES \"{}\"", reference.getColumn(0).getString());
    if (!reference.getColumn(1).isNull())
      definition += fmt::format(" (\"{}\")", reference.getColumn(1).getString());
    for (const auto& [when, at] : {std::pair{"DELETE", 2}, std::pair{"UPDATE", 3}}) {
      const auto action = reference.getColumn(at).getString();
      if (action != "NO ACTION") definition += fmt::format(" ON {} {}", when, action);
    }
  }
  return fmt::format("ALTER TABLE \"{}\" ADD COLUMN {}", table, definition);
}

// Runs what adds `what` to the world; the reason when SQLite refuses it.
std::optional<std::string> add(SQLite::Database& world, const std::string& sql, const std::string& what) {
  try {
    world.exec(sql);
    return {};
  } catch (const SQLite::Exception& error) {
    if ((error.getErrorCode() & 0xff) != SQLITE_ERROR) throw;
    return fmt::format("lacks {}, which cannot be added ({})", what, error.what());
  }
}

// Adds what a world lacks of the schema; the reason when something cannot be added.
std::optional<std::string> addWhatIsLacking(SQLite::Database& world, SQLite::Database& schema) {
  const auto present = texts(world, "SELECT name FROM sqlite_master");
  // The tables, or else the indexes and views, of the schema that the world lacks.
  const auto lacking = [&](bool tables) {
    SQLite::Statement objects(
        schema,
        "SELECT type, name, sql FROM sqlite_master WHERE substr(name, 1, 7) != 'sqlite_' "
        "AND (type = 'table') = ? ORDER BY rowid");
    objects.bind(1, tables ? 1 : 0);
    std::vector<std::array<std::string, 3>> found;
    while (objects.executeStep()) {
      if (contains(present, objects.getColumn(1).getString())) continue;
      found.push_back({objects.getColumn(0).getString(), objects.getColumn(1).getString(),
                       objects.getColumn(2).getString()});
    }
    return found;
  };

  for (const auto& [type, name, sql] : lacking(true)) {
    if (auto cannot = add(world, sql, fmt::format("the table {}", name))) return cannot;
  }
  // Then the columns, which the indexes and views may need.
  for (const auto& table : tablesOf(schema)) {
    const auto columns = texts(world, "SELECT name FROM pragma_table_info(?)", table);
    SQLite::Statement wanted(schema,
                             "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)");
    wanted.bind(1, table);
    while (wanted.executeStep()) {
      const auto name = wanted.getColumn(0).getString();
      if (contains(columns, name)) continue;
      const auto what = fmt::format("the column {} of {}", name, table);
      const auto statement = addedColumn(schema, table, wanted);
      if (!statement) return fmt::format("lacks {}, which cannot be added", what);
      if (auto cannot = add(world, *statement, what)) return cannot;
    }
  }
  for (const auto& [type, name, sql] : lacking(false)) {
    if (auto cannot = add(world, sql, fmt::format("the {} {}", type, name))) return cannot;
  }
  return {};
}

// Brings a world of an earlier version up to this one, all or nothing, and gives the reason when it cannot
// be; a world with none of the app's tables is another program's. An empty one is left for the schema.
std::optional<std::string> upgrade(const fs::path& file, SQLite::Database& world) {
  // Also read here, for what a journal holds beyond the header.
  refuseANewer(file, world.execAndGet("PRAGMA user_version").getInt());
  const auto tables = tablesOf(world);
  if (tables.empty()) return {};
  SQLite::Database schema(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  schema.exec(kSchema);
  if (std::ranges::none_of(tablesOf(schema), [&](const auto& table) { return contains(tables, table); }))
    return "holds none of the app's tables";

  SQLite::Transaction transaction(world);
  for (const auto step : kSteps) {
    switch (step) {
      case Step::AddWhatIsLacking:
        if (auto cannot = addWhatIsLacking(world, schema)) return cannot;
        break;
    }
  }
  if (world.execAndGet("PRAGMA user_version").getInt() != kSchemaVersion)
    world.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  transaction.commit();
  return {};
}

// Whether this process may, as it opens files: by its effective ids and capabilities.
bool may(const fs::path& path, int what) {
  return faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0;
}

// What is wrong with a file that SQLite cannot open or read, as far as its place shows.
std::string whyItCannotBeOpened(const fs::path& file, const SQLite::Exception& error) {
  std::error_code failed;
  const auto status = fs::symlink_status(file, failed);
  if (fs::is_symlink(status) && !fs::exists(file, failed))
    return fmt::format("is a link to {}, which is not there", fs::read_symlink(file, failed).string());
  if (fs::is_directory(file, failed)) return "is a folder, not a file";
  if (fs::exists(file, failed) && !fs::is_regular_file(file, failed)) return "is not a regular file";
  const auto code = error.getErrorCode() & 0xff;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "is locked by another program";
  if (fs::exists(file, failed) && !may(file, R_OK | W_OK))
    return fmt::format("may not be read and written ({})", std::strerror(errno));
  const auto folder = file.parent_path();
  if (!may(folder, W_OK | X_OK))
    return fmt::format("lies in {}, which may not be written ({})", folder.string(), std::strerror(errno));
  return "cannot be opened";
}

}  // namespace

struct Database::Connection {
  explicit Connection(const fs::path& path)
      : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    file.setBusyTimeout(kBusyMilliseconds);
  }

  SQLite::Statement& prepare(const char* sql, Arguments arguments) {
    auto& statement = prepared.try_emplace(sql, file, sql).first->second;
    statement.tryReset();
    int position = 0;
    for (const auto& argument : arguments) bind(statement, ++position, argument);
    return statement;
  }

  SQLite::Database file;
  std::map<const char*, SQLite::Statement> prepared;
};

Database::Database(const fs::path& file, const std::function<void(Database&)>& populate,
                   const std::function<void(std::string_view)>& log) {
  try {
    open(file, populate, log);
  } catch (const SQLite::Exception& error) {
    throw std::runtime_error(
        fmt::format("{} {} ({})", file.string(), whyItCannotBeOpened(file, error), error.what()));
  }
}

void Database::open(const fs::path& file, const std::function<void(Database&)>& populate,
                    const std::function<void(std::string_view)>& log) {
  if (const auto version = versionInTheHeader(file)) refuseANewer(file, *version);
  connection_ = std::make_unique<Connection>(file);
  // SQLite falls back to reading alone, which would fail only at the first change.
  if (sqlite3_db_readonly(connection_->file.getHandle(), "main") == 1) {
    throw std::runtime_error(fmt::format("{} may not be written ({})", file.string(),
                                         may(file, W_OK) ? "read-only" : std::strerror(errno)));
  }
  auto damage = damageOf(connection_->file);
  if (!damage) damage = upgrade(file, connection_->file);
  if (damage) {
    // Closed first, so that SQLite has done with its journal; whatever of it remains goes along.
    connection_.reset();
    const auto aside = setAside(file, {"-wal", "-shm", "-journal"});
    log(fmt::format("{} {}; it was set aside as {}, and a new one was made", file.string(), *damage,
                    aside.string()));
    connection_ = std::make_unique<Connection>(file);
  }
  auto& sqlite = connection_->file;
  sqlite.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  if (number("SELECT count(*) FROM sqlite_master") > 0) return;
  isNew_ = true;
  transaction([&] {
    sqlite.exec(kSchema);
    sqlite.exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    populate(*this);
  });
}

Database::~Database() = default;

std::vector<Map> Database::rows(const char* sql, Arguments arguments) {
  auto& statement = connection_->prepare(sql, arguments);
  std::vector<Map> found;
  while (statement.executeStep()) {
    const auto& row = found.emplace_back();
    for (int i = 0; i < statement.getColumnCount(); ++i)
      row.put(statement.getColumnName(i), read(statement.getColumn(i)));
  }
  return found;
}

std::optional<Map> Database::row(const char* sql, Arguments arguments) {
  const auto found = rows(sql, arguments);
  if (found.empty()) return {};
  return found.front();
}

int64_t Database::number(const char* sql, Arguments arguments) {
  const auto found = row(sql, arguments);
  return found && !found->empty() ? found->begin()->second.whole() : 0;
}

bool Database::run(const char* sql, Arguments arguments) {
  return connection_->prepare(sql, arguments).exec() > 0;
}

int64_t Database::insert(const char* sql, Arguments arguments) {
  run(sql, arguments);
  return connection_->file.getLastInsertRowid();
}

void Database::transaction(const std::function<void()>& work) {
  SQLite::Transaction transaction(connection_->file);
  work();
  transaction.commit();
}

}  // namespace vexa::localapi
