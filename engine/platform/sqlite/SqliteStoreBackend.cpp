#include "engine/platform/sqlite/SqliteStoreBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Row = StoreBackend::Row;

// The file's identity and layout. The type codes are the player's data: they never change.
constexpr std::int64_t kApplicationId = 0x4D707572;
constexpr std::int64_t kFormatVersion = 1;
constexpr std::int64_t kStoredInt = 1;
constexpr std::int64_t kStoredReal = 2;
constexpr std::int64_t kStoredString = 3;
constexpr std::string_view kCreateTable =
    "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// The file's content is not a good save; recovery takes over.
class DamagedSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct QueryDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Query = std::unique_ptr<sqlite3_stmt, QueryDeleter>;

StoreTrouble troubleOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return StoreTrouble::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return StoreTrouble::FolderNotWritable;
    case ELOOP:
      return StoreTrouble::SaveIsLink;
    default:
      return StoreTrouble::CannotWrite;
  }
}

// What the player is told when SQLite refuses: `code` is the extended result code, `error` the
// errno behind it (0 when none).
StoreTrouble troubleOf(int code, int error) {
  if (code == SQLITE_CANTOPEN_SYMLINK) return StoreTrouble::SaveIsLink;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreTrouble::AnotherCopyRunning;
    case SQLITE_FULL:
      return StoreTrouble::DiskFull;
    default:
      break;
  }
  const StoreTrouble fromErrno = troubleOfErrno(error);
  if (fromErrno != StoreTrouble::CannotWrite) return fromErrno;
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      return StoreTrouble::FolderNotWritable;
    default:
      return StoreTrouble::CannotWrite;
  }
}

// Damage to the file is recovered from; anything else (permissions, a busy or unreadable disk)
// would be recovered into the same trouble, so it stops the opening.
[[noreturn]] void fail(sqlite3* db, int code, std::string_view what) {
  std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      throw DamagedSave(message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw StoreOpenError(StoreTrouble::AnotherCopyRunning,
                           "the save is in use by another copy of the game (" + message + ")");
    default:
      throw StoreOpenError(troubleOf(extended, db ? sqlite3_system_errno(db) : 0), message);
  }
}

[[noreturn]] void failWithErrno(std::string_view what, const fs::path& file) {
  const int error = errno;
  throw StoreOpenError(troubleOfErrno(error), std::string(what) + " " + file.string() + ": " + std::strerror(error));
}

Connection openConnection(const fs::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  Connection db(raw);
  if (code != SQLITE_OK) fail(db.get(), code, "cannot open " + file.string());
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

void exec(sqlite3* db, const std::string& sql) {
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(db, code, sql);
}

template <class OnRow>
void query(sqlite3* db, std::string_view sql, OnRow&& onRow) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  Query statement(raw);
  if (code != SQLITE_OK) fail(db, code, sql);
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
  if (code != SQLITE_DONE) fail(db, code, sql);
}

std::int64_t queryNumber(sqlite3* db, std::string_view sql) {
  std::int64_t number = 0;
  query(db, sql, [&](sqlite3_stmt* s) { number = sqlite3_column_int64(s, 0); });
  return number;
}

std::string columnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

Row readRow(sqlite3_stmt* s) {
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT) throw DamagedSave("a key that is not text");
  std::string key = columnText(s, 0);
  const int valueType = sqlite3_column_type(s, 2);
  const std::int64_t type = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int64(s, 1) : 0;
  if (type == kStoredInt && valueType == SQLITE_INTEGER) {
    const std::int64_t value = sqlite3_column_int64(s, 2);
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
      return {std::move(key), static_cast<std::int32_t>(value)};
    }
  } else if (type == kStoredReal && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
    return {std::move(key), static_cast<float>(sqlite3_column_double(s, 2))};
  } else if (type == kStoredReal && valueType == SQLITE_NULL) {
    // SQLite keeps no NaN: a NaN real is written as NULL.
    return {std::move(key), std::numeric_limits<float>::quiet_NaN()};
  } else if (type == kStoredString && valueType == SQLITE_TEXT) {
    return {std::move(key), columnText(s, 2)};
  }
  throw DamagedSave("the key \"" + key + "\" holds a value that is not its type");
}

// Everything a save must be before the game trusts it: a sound database, our file in our
// format, and rows whose values are what their type says.
std::vector<Row> loadRows(sqlite3* db) {
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(queryNumber(db, "SELECT count(*) FROM store")));
  query(db, "SELECT key, type, value FROM store", [&](sqlite3_stmt* s) { rows.push_back(readRow(s)); });
  return rows;
}

std::vector<Row> checkAndLoad(sqlite3* db) {
  std::string problems;
  query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    const std::string line = columnText(s, 0);
    if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
  });
  if (!problems.empty()) throw DamagedSave("integrity check: " + problems);
  if (queryNumber(db, "PRAGMA application_id") != kApplicationId) throw DamagedSave("not a save file of this game");
  const std::int64_t version = queryNumber(db, "PRAGMA user_version");
  if (version > kFormatVersion) {
    throw StoreOpenError(StoreTrouble::SavedByNewerGame, "the save was written by a newer version of the game");
  }
  if (version != kFormatVersion) throw DamagedSave("unknown save format " + std::to_string(version));
  int objects = 0;
  bool ours = true;
  query(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
    ++objects;
    ours = ours && columnText(s, 0) == "table" && columnText(s, 1) == "store" && columnText(s, 2) == kCreateTable;
  });
  if (objects != 1 || !ours) throw DamagedSave("the tables are not those of a save");
  return loadRows(db);
}

// The same progress, value for value: reals by their bits, so that NaN equals NaN and -0 is not 0.
bool sameProgress(std::vector<Row> a, std::vector<Row> b) {
  if (a.size() != b.size()) return false;
  const auto byKey = [](const Row& x, const Row& y) { return x.first < y.first; };
  std::sort(a.begin(), a.end(), byKey);
  std::sort(b.begin(), b.end(), byKey);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].first != b[i].first || a[i].second.index() != b[i].second.index()) return false;
    const float* fa = std::get_if<float>(&a[i].second);
    if (fa ? std::bit_cast<std::uint32_t>(*fa) != std::bit_cast<std::uint32_t>(std::get<float>(b[i].second))
           : a[i].second != b[i].second) {
      return false;
    }
  }
  return true;
}

struct CheckedFile {
  Connection db;
  std::vector<Row> rows;
};

// The save is opened for writing and held exclusively from here on; a backup only for reading.
enum class Access { Save, Backup };

CheckedFile openChecked(const fs::path& file, Access access) {
  CheckedFile checked;
  if (access == Access::Save) {
    checked.db = openConnection(file, SQLITE_OPEN_READWRITE);
    sqlite3* db = checked.db.get();
    // A damaged file is kept as it was found: closing must not fold its WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the first read, so that the WAL index lives in memory (no -shm file) and no
    // other process can open the save while the game runs.
    exec(db, "PRAGMA locking_mode=EXCLUSIVE");
    exec(db, "BEGIN EXCLUSIVE");
  } else {
    checked.db = openConnection(file, SQLITE_OPEN_READONLY);
    exec(checked.db.get(), "BEGIN");
  }
  checked.rows = checkAndLoad(checked.db.get());
  exec(checked.db.get(), "COMMIT");
  return checked;
}

// Through the open file, never the name: a link put in the save's place is refused by
// O_NOFOLLOW instead of having its target's mode changed.
void restrictToOwner(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) failWithErrno("cannot open", file);
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
  ::close(fd);
}

// Made with 0600 before SQLite first opens it, so that the player's data is never readable by
// others, whatever the umask (SQLite gives the WAL the same mode as its database).
void createPrivateFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) failWithErrno("cannot create", file);
  ::fchmod(fd, 0600);
  ::close(fd);
}

bool present(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

// SQLite is handed only a file that starts as a database. An empty save would otherwise make it
// delete the WAL beside it (a database of no pages has no use for one), and with it every frame
// played since the last checkpoint; such a file is kept aside with its WAL untouched instead.
void checkHeader(const fs::path& file) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) failWithErrno("cannot open", file);
  char header[100];
  std::size_t got = 0;
  while (got < sizeof header) {
    const ssize_t n = ::read(fd, header + got, sizeof header - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got < sizeof header)
    throw DamagedSave("the file is too short to be a database (" + std::to_string(got) + " bytes)");
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) throw DamagedSave("the file does not start as a database");
}

// A rename is only durable once the folder itself is written out.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

constexpr std::string_view kSideFiles[] = {"-wal", "-shm", "-journal"};

bool hasSideFiles(const fs::path& file) {
  for (std::string_view side : kSideFiles) {
    if (present(withSuffix(file, side))) return true;
  }
  return false;
}

fs::path backupPath(const fs::path& folder, int newestFirst) {
  return folder / SqliteStoreBackend::backupFileName(newestFirst);
}

// The one backup the first version of the game kept; it becomes the newest of the rotation.
constexpr std::string_view kOldBackupFileName = "save.db.bak";

// Every name in the folder the save may open, write, rename or remove.
std::vector<fs::path> filesOfTheSave(const fs::path& folder) {
  std::vector<fs::path> bases = {folder / SqliteStoreBackend::kSaveFileName, folder / kOldBackupFileName};
  for (int n = 1; n <= SqliteStoreBackend::kBackupCount; ++n) bases.push_back(backupPath(folder, n));
  std::vector<fs::path> files;
  for (const fs::path& base : bases) {
    for (const fs::path& file : {base, withSuffix(base, ".tmp")}) {
      files.push_back(file);
      for (std::string_view side : kSideFiles) files.push_back(withSuffix(file, side));
    }
  }
  return files;
}

// Before anything is touched: a link would have its target written, renamed over or chmodded.
void refuseLinks(const fs::path& folder) {
  std::error_code ignored;
  if (fs::symlink_status(folder, ignored).type() == fs::file_type::symlink) {
    throw StoreOpenError(StoreTrouble::SaveIsLink, "the save folder " + folder.string() + " is a link");
  }
  for (const fs::path& file : filesOfTheSave(folder)) {
    if (fs::symlink_status(file, ignored).type() == fs::file_type::symlink) {
      throw StoreOpenError(StoreTrouble::SaveIsLink, "the save file " + file.string() + " is a link");
    }
  }
}

// What an interrupted start leaves half-written: never a save, safe to drop.
void removeLeftoverCopy(const fs::path& copy) {
  fs::remove(copy);
  for (std::string_view side : kSideFiles) fs::remove(withSuffix(copy, side));
}

// A free name beside `file` for keeping it: "save.db.damaged-20260101-120000" and the like.
fs::path asideName(const fs::path& file, std::string_view why) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 1;; ++n) {
    std::string suffix = "." + std::string(why) + "-" + stamp;
    if (n > 1) suffix.append("-").append(std::to_string(n));
    fs::path target = withSuffix(file, suffix);
    if (!present(target) && !hasSideFiles(target)) return target;
  }
}

// Damaged saves are renamed, never deleted: the player's progress may still be in there.
// Returns the name it was kept under (empty when there was nothing worth keeping).
fs::path moveAside(const fs::path& file) {
  const fs::path target = asideName(file, "damaged");
  fs::path keptAs;
  if (present(file)) {
    fs::rename(file, target);
    keptAs = target;
  }
  for (std::string_view side : kSideFiles) {
    const fs::path sideFile = withSuffix(file, side);
    if (!present(sideFile)) continue;
    // Checking the file opens an empty WAL beside it; that holds nothing worth keeping.
    if (fs::file_size(sideFile) == 0) {
      fs::remove(sideFile);
      continue;
    }
    fs::rename(sideFile, withSuffix(target, side));
    if (keptAs.empty()) keptAs = withSuffix(target, side);
  }
  syncFolder(file.parent_path());
  return keptAs;
}

void syncFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) failWithErrno("cannot reopen", file);
  const int synced = ::fsync(fd);
  if (synced != 0) {
    ::close(fd);
    failWithErrno("cannot write out", file);
  }
  ::close(fd);
}

// Writes a compact copy of `source` to `partial`, a new file, synced to the disk. The copy is a
// plain database that needs no side files to be read back.
void copyTo(sqlite3* source, const fs::path& partial) {
  removeLeftoverCopy(partial);
  createPrivateFile(partial);
  // The copy is written with the source's sync setting; syncing it as it grows is wasted, one
  // sync of the finished file before the rename is what makes it safe.
  const std::int64_t sync = queryNumber(source, "PRAGMA synchronous");
  exec(source, "PRAGMA synchronous=OFF");
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(source, "VACUUM INTO ?1", -1, &raw, nullptr);
  Query vacuum(raw);
  if (code == SQLITE_OK) code = sqlite3_bind_text(raw, 1, partial.c_str(), -1, SQLITE_TRANSIENT);
  if (code == SQLITE_OK) code = sqlite3_step(raw);
  const std::string whyNot = sqlite3_errmsg(source);
  exec(source, "PRAGMA synchronous=" + std::to_string(sync));
  if (code != SQLITE_DONE) fail(nullptr, code, "cannot copy the save to " + partial.string() + " (" + whyNot + ")");
  syncFile(partial);
}

// The same, atomically in `target`'s place: a crash leaves the old target.
void writeCopy(sqlite3* source, const fs::path& target) {
  const fs::path partial = withSuffix(target, ".tmp");
  copyTo(source, partial);
  fs::rename(partial, target);
  syncFolder(target.parent_path());
}

void createNewSave(const fs::path& file) {
  const fs::path partial = withSuffix(file, ".tmp");
  removeLeftoverCopy(partial);
  createPrivateFile(partial);
  {
    // Nothing to roll back into: a half-made file is never renamed into place.
    Connection db = openConnection(partial, SQLITE_OPEN_READWRITE);
    exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN; " + std::string(kCreateTable) +
                       "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                       "; PRAGMA user_version=" + std::to_string(kFormatVersion) + "; COMMIT");
  }
  syncFile(partial);
  fs::rename(partial, file);
  syncFolder(file.parent_path());
}

CheckedFile openSave(const fs::path& file) {
  restrictToOwner(file);
  CheckedFile save = openChecked(file, Access::Save);
  sqlite3* db = save.db.get();
  std::string mode;
  query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
  if (mode != "wal") {
    throw StoreOpenError(StoreTrouble::CannotWrite,
                         "the save cannot use a write-ahead log (journal mode " + mode + ")");
  }
  exec(db, "PRAGMA synchronous=FULL");
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return save;
}

// Backups are opened read-only and never by a path that is not a database from its first byte.
CheckedFile openBackup(const fs::path& backup) {
  checkHeader(backup);
  return openChecked(backup, Access::Backup);
}

// The save is gone or damaged: the newest good backup's progress comes back, or a new game starts.
std::optional<StoreRecoveryNotice> recover(const fs::path& file, fs::path damagedAt) {
  using Outcome = StoreRecoveryNotice::Outcome;
  for (int n = 1; n <= SqliteStoreBackend::kBackupCount; ++n) {
    const fs::path backup = backupPath(file.parent_path(), n);
    if (!present(backup)) continue;
    try {
      CheckedFile copy = openBackup(backup);
      writeCopy(copy.db.get(), file);
      logWarning("the save goes on from its backup " + backup.filename().string());
      return StoreRecoveryNotice{Outcome::RestoredBackup, damagedAt.string()};
    } catch (const DamagedSave& e) {
      const fs::path keptAs = moveAside(backup);
      logWarning(std::string("the save's backup is damaged too (") + e.what() + "); kept as " + keptAs.string());
      if (damagedAt.empty()) damagedAt = keptAs;
    }
  }
  createNewSave(file);
  if (damagedAt.empty()) return std::nullopt;
  logWarning("no good copy of the save is left: a new game starts");
  return StoreRecoveryNotice{Outcome::StartedOver, damagedAt.string()};
}

}  // namespace

void SqliteStoreBackend::ConnectionCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStoreBackend::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::string SqliteStoreBackend::backupFileName(int newestFirst) {
  return std::string(kSaveFileName) + ".bak" + std::to_string(newestFirst);
}

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::open(const fs::path& folder) {
  const fs::path file = folder / kSaveFileName;
  try {
    refuseLinks(folder);
    if (!fs::is_directory(folder)) {
      throw StoreOpenError(StoreTrouble::NoSaveFolder, "there is no save folder at " + folder.string());
    }
    removeLeftoverCopy(withSuffix(file, ".tmp"));
    removeLeftoverCopy(withSuffix(backupPath(folder, 1), ".tmp"));
    if (present(folder / kOldBackupFileName) && !present(backupPath(folder, 1))) {
      fs::rename(folder / kOldBackupFileName, backupPath(folder, 1));
    }
    std::optional<CheckedFile> save;
    std::optional<StoreRecoveryNotice> notice;
    fs::path damagedAt;
    if (present(file)) {
      try {
        checkHeader(file);
        save = openSave(file);
      } catch (const DamagedSave& e) {
        damagedAt = moveAside(file);
        logWarning(std::string("the save is damaged (") + e.what() + "); kept as " + damagedAt.string());
      }
    } else if (hasSideFiles(file)) {
      // A WAL without its database belongs to no save that still exists; it must not be
      // replayed into the next one.
      damagedAt = moveAside(file);
    }
    if (!save) {
      notice = recover(file, damagedAt);
      save = openSave(file);
    }
    return std::unique_ptr<SqliteStoreBackend>(
        new SqliteStoreBackend(folder, save->db.release(), std::move(save->rows), std::move(notice)));
  } catch (const DamagedSave& e) {
    // Only a file written moments ago can get here: the disk itself is not keeping what it is given.
    throw StoreOpenError(StoreTrouble::CannotWrite, std::string("a new save cannot be read back: ") + e.what());
  } catch (const fs::filesystem_error& e) {
    throw StoreOpenError(troubleOfErrno(e.code().value()), e.what());
  }
}

SqliteStoreBackend::SqliteStoreBackend(fs::path folder, sqlite3* db, std::vector<Row> rows,
                                       std::optional<StoreRecoveryNotice> notice)
    : folder_(std::move(folder)),
      db_(db),
      rows_(std::move(rows)),
      notice_(std::move(notice)),
      begin_(prepare("BEGIN")),
      commit_(prepare("COMMIT")),
      rollback_(prepare("ROLLBACK")),
      clear_(prepare("DELETE FROM store")),
      upsert_(prepare("INSERT INTO store(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value")),
      erase_(prepare("DELETE FROM store WHERE key = ?1")) {}

SqliteStoreBackend::~SqliteStoreBackend() = default;

SqliteStoreBackend::Statement SqliteStoreBackend::prepare(std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const int code =
      sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) fail(db_.get(), code, sql);
  return statement;
}

std::vector<StoreBackend::Row> SqliteStoreBackend::loadAll() { return std::exchange(rows_, {}); }

std::optional<StoreRecoveryNotice> SqliteStoreBackend::takeRecoveryNotice() { return std::exchange(notice_, {}); }

namespace {

bool run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // The text outlives the statement's step: the store's memory is not touched during a commit.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

bool SqliteStoreBackend::write(const StoreChange& change) {
  if (std::holds_alternative<std::monostate>(*change.value)) {
    return bindText(erase_.get(), 1, change.key) == SQLITE_OK && run(erase_.get());
  }
  sqlite3_stmt* s = upsert_.get();
  int code = bindText(s, 1, change.key);
  if (const auto* i = std::get_if<std::int32_t>(change.value)) {
    if (code == SQLITE_OK) code = sqlite3_bind_int64(s, 2, kStoredInt);
    if (code == SQLITE_OK) code = sqlite3_bind_int(s, 3, *i);
  } else if (const auto* f = std::get_if<float>(change.value)) {
    if (code == SQLITE_OK) code = sqlite3_bind_int64(s, 2, kStoredReal);
    if (code == SQLITE_OK) code = std::isnan(*f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, *f);
  } else {
    if (code == SQLITE_OK) code = sqlite3_bind_int64(s, 2, kStoredString);
    if (code == SQLITE_OK) code = bindText(s, 3, std::get<std::string>(*change.value));
  }
  return code == SQLITE_OK && run(s);
}

bool SqliteStoreBackend::commit(const StoreBatch& batch, StoreCommitFailure& failure) {
  bool ok = run(begin_.get()) && (!batch.clearAll || run(clear_.get()));
  for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) ok = write(*it);
  if (ok && run(commit_.get())) return true;
  failure.why = sqlite3_errmsg(db_.get());
  failure.trouble = troubleOf(sqlite3_extended_errcode(db_.get()), sqlite3_system_errno(db_.get()));
  if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
  return false;
}

bool SqliteStoreBackend::keepAsBackup() {
  const fs::path newest = backupPath(folder_, 1);
  try {
    // Starting again and again without playing must not push the older backups out.
    if (present(newest)) {
      try {
        if (sameProgress(openBackup(newest).rows, loadRows(db_.get()))) return true;
      } catch (const DamagedSave&) {
        // Replaced below like any other.
      }
    }
    const fs::path fresh = withSuffix(newest, ".tmp");
    copyTo(db_.get(), fresh);
    // Oldest first, so that a crash between the renames loses one backup, never the order.
    for (int n = kBackupCount; n > 1; --n) {
      if (present(backupPath(folder_, n - 1))) fs::rename(backupPath(folder_, n - 1), backupPath(folder_, n));
    }
    fs::rename(fresh, newest);
    syncFolder(folder_);
    return true;
  } catch (const std::exception& e) {
    // The older backups stay; the game itself is fine.
    logWarning(std::string("the save could not be backed up: ") + e.what());
    return false;
  }
}

std::optional<std::vector<StoreBackend::Row>> SqliteStoreBackend::rollBack() {
  try {
    const std::vector<Row> current = loadRows(db_.get());
    std::vector<std::optional<std::vector<Row>>> backups(kBackupCount + 1);
    for (int n = 1; n <= kBackupCount; ++n) {
      const fs::path backup = backupPath(folder_, n);
      if (!present(backup)) continue;
      try {
        backups[n] = openBackup(backup).rows;
      } catch (const DamagedSave& e) {
        const fs::path keptAs = moveAside(backup);
        logWarning(std::string("the save's backup is damaged (") + e.what() + "); kept as " + keptAs.string());
      }
    }
    // A save already rolled back to a backup goes on to the next older one, also when it is a
    // later start that fails again, so that rolling back never comes round to a newer save.
    int from = 1;
    for (int n = 1; n <= kBackupCount; ++n) {
      if (backups[n] && sameProgress(*backups[n], current)) {
        from = n + 1;
        break;
      }
    }
    for (int n = from; n <= kBackupCount; ++n) {
      if (!backups[n] || sameProgress(*backups[n], current)) continue;
      const std::vector<Row>& rows = *backups[n];
      const fs::path backup = backupPath(folder_, n);
      // The undone progress is kept, like a damaged file, for a maintainer to see what stopped
      // the game.
      const fs::path undone = asideName(folder_ / kSaveFileName, "rolled-back");
      writeCopy(db_.get(), undone);
      StoreBatch batch{true, {}};
      batch.changes.reserve(rows.size());
      for (const auto& [key, value] : rows) batch.changes.push_back({key, &value});
      StoreCommitFailure failure;
      if (!commit(batch, failure)) {
        logWarning("the save could not be rolled back: " + failure.why);
        return std::nullopt;
      }
      logWarning("the save goes back to its backup " + backup.filename().string() + "; the undone save is kept as " +
                 undone.string());
      return rows;
    }
    return std::nullopt;
  } catch (const std::exception& e) {
    logWarning(std::string("the save could not be rolled back: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
