#include "localapi/store/Database.h"

#include <map>

#include <SQLiteCpp/SQLiteCpp.h>

#include "localapi/store/Schema.h"

namespace vexa::localapi {
namespace {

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

}  // namespace

struct Database::Connection {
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

Database::Database(const std::filesystem::path& file, const std::function<void(Database&)>& populate)
    : connection_(new Connection{{file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}}) {
  auto& sqlite = connection_->file;
  sqlite.setBusyTimeout(kBusyMilliseconds);
  sqlite.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
  if (number("SELECT count(*) FROM sqlite_master") > 0) return;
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
