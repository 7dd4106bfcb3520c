#include "localapi/store/Database.h"

#include <map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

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

// What a database has made of its tables, but for what SQLite adds by itself.
std::vector<std::string> tablesOf(SQLite::Database& file) {
  SQLite::Statement query(file,
                          "SELECT type, name, tbl_name, sql FROM sqlite_master "
                          "WHERE substr(name, 1, 7) != 'sqlite_' ORDER BY type, name");
  std::vector<std::string> found;
  while (query.executeStep()) {
    found.push_back(fmt::format("{} {} {} {}", query.getColumn(0).getString(), query.getColumn(1).getString(),
                                query.getColumn(2).getString(), query.getColumn(3).getString()));
  }
  return found;
}

std::vector<std::string> tablesOfTheSchema() {
  SQLite::Database file(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  file.exec(kSchema);
  return tablesOf(file);
}

// Why the file cannot be read as this schema's database; nothing for one, for an empty one, and for none.
std::optional<std::string> damageOf(SQLite::Database& file) {
  try {
    // Only the structure of each page: a quick look at all of them, a few milliseconds for a world in use.
    const auto check = file.execAndGet("PRAGMA quick_check(1)").getString();
    // Its last line names the page.
    if (check != "ok") return fmt::format("is damaged ({})", check.substr(check.find_last_of('\n') + 1));
    const auto tables = tablesOf(file);
    if (!tables.empty() && tables != tablesOfTheSchema()) return "holds other tables than the app's";
    return {};
  } catch (const SQLite::Exception& error) {
    const auto code = error.getErrorCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return fmt::format("is damaged ({})", error.what());
    throw;
  }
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
                   const std::function<void(std::string_view)>& log)
    : connection_(std::make_unique<Connection>(file)) {
  if (const auto damage = damageOf(connection_->file)) {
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
