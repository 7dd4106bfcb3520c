#include "localapi/store/Database.h"

#include <cerrno>
#include <cstring>
#include <map>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "localapi/store/ReplaceFile.h"
#include "localapi/store/Schema.h"
#include "localapi/store/SetAside.h"
#include "localapi/store/StoredVersion.h"
#include "localapi/store/Upgrade.h"
#include "localapi/store/WorldRecord.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 3000;

// As SQLite's own checkpoints run: once the journal holds this many pages.
constexpr int kCheckpointPages = 1000;

bool isDamage(const SQLite::Exception& error) {
  const auto code = error.getErrorCode() & 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Moves aside a journal that is not the world's, with the index of it that SQLite keeps, which goes with it.
void keepTheJournalAside(const fs::path& file, const std::function<void(std::string_view)>& log) {
  const auto wal = fs::path(file.string() + "-wal");
  const auto aside = setAside(wal, {}, ".stray");
  std::error_code failed;
  fs::remove(file.string() + "-shm", failed);
  log(
      fmt::format("{} was left by an app on a file that {} has since replaced, as a restored backup does; "
                  "it was kept as {}, and the world opened as it is",
                  wal.string(), file.string(), aside.string()));
}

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

// Whether this process may, as it opens files: by its effective ids and capabilities.
bool may(const fs::path& path, int what) {
  return faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0;
}

// What is wrong with a file that SQLite cannot open or read, as far as its place and the system's error (0
// when none is known) show.
std::string whyItCannotBeOpened(const fs::path& file, const SQLite::Exception& error, int systemError) {
  std::error_code failed;
  const auto status = fs::symlink_status(file, failed);
  if (fs::is_symlink(status) && !fs::exists(file, failed))
    return fmt::format("is a link to {}, which is not there", fs::read_symlink(file, failed).string());
  if (fs::is_directory(file, failed)) return "is a folder, not a file";
  if (fs::exists(file, failed) && !fs::is_regular_file(file, failed)) return "is not a regular file";
  const auto code = error.getErrorCode() & 0xff;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return "is locked by another program";
  // As the shared index beside it, which needs room of its own, is made at a start after a clean exit.
  if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) {
    return fmt::format("cannot be opened: the disk is full, and {} needs room",
                       fs::weakly_canonical(file, failed).parent_path().string());
  }
  if (fs::exists(file, failed) && !may(file, R_OK | W_OK))
    return fmt::format("may not be read and written ({})", std::strerror(errno));
  const auto folder = file.parent_path();
  if (!may(folder, W_OK | X_OK))
    return fmt::format("lies in {}, which may not be written ({})", folder.string(), std::strerror(errno));
  return "cannot be opened";
}

// The world file held for one app, by the file itself rather than by its name: two data folders may hold
// one file under two names, each with a journal of its own beside it, where each app's writes would undo
// the other's. Released as the process ends, however it ends. Only a regular file is held: SQLite names
// what is wrong with another. A file of several names is refused even when no other app holds it: one
// killed under one name leaves its journal there, and that journal would undo, at the next start under that
// name, what was written under another meanwhile.
class Hold {
 public:
  explicit Hold(const fs::path& file)
      : descriptor_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return;
    const bool held = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    if (held && status.st_nlink == 1) return;
    const auto remedy = status.st_nlink > 1 ? "; copy it, and move the copy over it, so that each folder has "
                                              "a world of its own"
                                            : "";
    const auto reason =
        held ? fmt::format(
                   "is one file under {} names (hard links), and a journal beside each name would "
                   "lose writes",
                   status.st_nlink)
        : errno == EWOULDBLOCK ? fmt::format(
                                     "is in use by another app, here or under another name "
                                     "(a hard link gives one file two names)")
                               : fmt::format("cannot be held for this app ({})", std::strerror(errno));
    ::close(descriptor_);
    throw std::runtime_error(fmt::format("{} {}; it was left as it is{}", file.string(), reason, remedy));
  }
  ~Hold() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  int descriptor_;
};

}  // namespace

struct Database::Connection {
  // SQLite makes the file as it opens it, and reads or writes nothing before it is held. Never through a
  // link: one whose file is not there may lead to a disk that is not mounted, and a world made there would be
  // a new one in place of the user's.
  explicit Connection(const fs::path& path)
      : world(path),
        afterClose{this},
        file(path.string(), SQLite::OPEN_READWRITE | (isLink(path) ? 0 : SQLite::OPEN_CREATE)) {
    hold.emplace(path);
    file.setBusyTimeout(kBusyMilliseconds);
    // The checkpoints are the app's, which forgets the world's record before each and writes it after.
    sqlite3_wal_hook(file.getHandle(), &Connection::checkpoint, this);
  }

  // The last checkpoint comes as SQLite closes the file.
  ~Connection() {
    prepared.clear();
    forgotten = forgetTheWorld(world);
    // Else the record still describes the file, which then stays as it is, its journal beside it.
    if (!forgotten) sqlite3_db_config(file.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }

  static int checkpoint(void* self, sqlite3* handle, const char* name, int pages) {
    const auto& world = static_cast<Connection*>(self)->world;
    if (pages < kCheckpointPages || !forgetTheWorld(world)) return SQLITE_OK;
    sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (!recordTheWorld(world, false)) forgetTheWorld(world);
    return SQLITE_OK;
  }

  SQLite::Statement& prepare(const char* sql, Arguments arguments) {
    auto& statement = prepared.try_emplace(sql, file, sql).first->second;
    statement.tryReset();
    int position = 0;
    for (const auto& argument : arguments) bind(statement, ++position, argument);
    return statement;
  }

  static bool isLink(const fs::path& path) {
    std::error_code failed;
    return fs::is_symlink(fs::symlink_status(path, failed));
  }

  // What SQLite found damaged while the app ran is checked whole at the next start.
  template <typename Work>
  auto watched(Work&& work) {
    try {
      return work();
    } catch (const SQLite::Exception& error) {
      if (isDamage(error) && !damaged) damaged = true, forgetTheWorld(world);
      throw;
    }
  }

  // Written down once SQLite has closed the file, as the world that the next start may take as it is.
  struct AfterClose {
    Connection* connection;
    ~AfterClose() {
      if (!connection->recording || connection->damaged || !connection->forgotten) return;
      std::error_code failed;
      const bool journal = fs::exists(connection->world.string() + "-wal", failed);
      if (!recordTheWorld(connection->world, !journal)) forgetTheWorld(connection->world);
    }
  };

  fs::path world;
  // Whether the world was opened as the app's, and so may be written down when it closes.
  bool recording = false;
  bool damaged = false;
  bool forgotten = false;
  // Released after SQLite has closed the file: closing another descriptor of it would drop SQLite's locks.
  std::optional<Hold> hold;
  AfterClose afterClose;
  SQLite::Database file;
  std::map<const char*, SQLite::Statement> prepared;
};

Database::Database(const fs::path& file, const std::function<void(Database&)>& populate,
                   const std::function<void(std::string_view)>& log) {
  try {
    open(file, populate, log);
  } catch (const SQLite::Exception& error) {
    const int systemError = connection_ ? sqlite3_system_errno(connection_->file.getHandle()) : 0;
    throw std::runtime_error(fmt::format("{} {} ({})", file.string(),
                                         whyItCannotBeOpened(file, error, systemError), error.what()));
  }
}

void Database::open(const fs::path& file, const std::function<void(Database&)>& populate,
                    const std::function<void(std::string_view)>& log) {
  // What a run killed as it wrote the record down left.
  removeLeftDrafts(fs::absolute(file).parent_path(),
                   [&](std::string_view name) { return name == recordOf(file).filename().string(); });
  const auto start = judgeTheWorld(file);
  if (start.strayJournal) keepTheJournalAside(file, log);
  if (const auto version = storedVersion(file)) refuseAnUnknownVersion(file, *version);
  // Before anything writes the world: a run that ends otherwise than closing it leaves this record.
  if (!recordTheWorld(file, false, false)) forgetTheWorld(file);
  connection_ = std::make_unique<Connection>(file);
  // SQLite falls back to reading alone, which would fail only at the first change.
  if (sqlite3_db_readonly(connection_->file.getHandle(), "main") == 1) {
    throw std::runtime_error(fmt::format("{} may not be written ({})", file.string(),
                                         may(file, W_OK) ? "read-only" : std::strerror(errno)));
  }
  if (const auto damage =
          bringUpToDate(file, connection_->file, log, {}, start.whole ? Pages::Trusted : Pages::Checked)) {
    // Closed first, so that SQLite has done with its journal; whatever of it remains goes along.
    connection_.reset();
    const auto aside = setAside(file, {"-wal", "-shm", "-journal"});
    forgetTheWorld(file);
    log(fmt::format("{} {}; it was set aside as {}, and a new one was made", file.string(), *damage,
                    aside.string()));
    connection_ = std::make_unique<Connection>(file);
  }
  auto& sqlite = connection_->file;
  // A world kept without a journal beside it is changed in place until it has one, and then written down.
  const bool journaled = sqlite.execAndGet("PRAGMA journal_mode").getString() == "wal";
  // Each commit is synced before it returns, so that what an answer says was stored outlasts a power cut.
  sqlite.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL");
  if (!journaled && (!forgetTheWorld(file) || !recordTheWorld(file, false))) forgetTheWorld(file);
  connection_->recording = true;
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
  return connection_->watched([&] {
    auto& statement = connection_->prepare(sql, arguments);
    std::vector<Map> found;
    while (statement.executeStep()) {
      const auto& row = found.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i)
        row.put(statement.getColumnName(i), read(statement.getColumn(i)));
    }
    return found;
  });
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
  return connection_->watched([&] { return connection_->prepare(sql, arguments).exec() > 0; });
}

int64_t Database::insert(const char* sql, Arguments arguments) {
  run(sql, arguments);
  return connection_->file.getLastInsertRowid();
}

void Database::transaction(const std::function<void()>& work) {
  connection_->watched([&] {
    SQLite::Transaction transaction(connection_->file);
    work();
    transaction.commit();
  });
}

}  // namespace vexa::localapi
