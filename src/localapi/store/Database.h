#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/value/Value.h"

namespace vexa::localapi {

// The SQLite file. Statements are literals and every value is bound; NULL is the absent value, and a row
// is a map by column name. Failures throw std::runtime_error. One thread at a time.
class Database {
 public:
  using Arguments = std::initializer_list<Value>;

  // A new file gets its tables and is handed to `populate`, all in one transaction. A file of an earlier
  // version, or one that lacks some of the tables and columns, is brought up to date in place, and one whose
  // damage lies only in indexes is mended (see Upgrade.h); its pages are checked only when it may be damaged
  // (see WorldRecord.h), and a journal beside it that is not its own is moved aside, with a line to `log`. A
  // file that is not a database, whose tables are damaged, that holds none of the app's tables, or that lacks
  // what cannot be added, is set aside with its journal, and a line to `log` says where; a new file takes its
  // place. The file is this object's alone, by whatever name another opens it. A file of a version that the
  // app does not know is left as it is, and that throws; so does any other failure to open it, with a message
  // that names the file and what is wrong with it.
  Database(const std::filesystem::path& file, const std::function<void(Database&)>& populate,
           const std::function<void(std::string_view line)>& log);
  ~Database();

  // Whether this opening made the file and populated it.
  bool isNew() const { return isNew_; }

  std::vector<Map> rows(const char* sql, Arguments arguments = {});
  std::optional<Map> row(const char* sql, Arguments arguments = {});
  // The first column of the first row; 0 when there is none.
  int64_t number(const char* sql, Arguments arguments = {});
  // Whether any row changed.
  bool run(const char* sql, Arguments arguments = {});
  // The new row's id.
  int64_t insert(const char* sql, Arguments arguments);

  // Undoes all of `work` if it throws.
  void transaction(const std::function<void()>& work);

 private:
  struct Connection;
  void open(const std::filesystem::path& file, const std::function<void(Database&)>& populate,
            const std::function<void(std::string_view line)>& log);

  std::unique_ptr<Connection> connection_;
  bool isNew_ = false;
};

}  // namespace vexa::localapi
