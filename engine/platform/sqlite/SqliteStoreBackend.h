#pragma once

// The saved-state store's file: save.db in the save folder, a SQLite database in WAL mode with
// one table of key, type and value. Each frame's changes are one transaction, so a crash or a
// killed process leaves the file at the end of some frame. Commits are synced to the disk
// (synchronous=FULL): a frame whose commit returned survives even a power cut. Only frames that
// changed something commit, which in this game means taps and finished countdowns, so the sync
// is paid a few times a minute, not sixty times a second.
//
// Opening checks the file (its header before SQLite sees it, then integrity check, schema, every
// row's type). A damaged file is renamed aside with a timestamp and kept, together with its WAL,
// before SQLite can fold or delete anything; the game goes on from the newest good backup and the
// store carries a notice for the player; only with no good backup does it start a new game. The
// file is held exclusively while the game runs, so a second copy of the game cannot write the
// same save.
//
// A save can be sound as a file and still stop the game (one wrong byte in a value). So the
// backups (save.db.bak1, the newest, to save.db.bak3) are not taken at opening but only when the
// program says a start reached its first played scene (keepAsBackup), and a failed start can be
// rolled back to an older one (rollBack).
//
// Nothing reached through a symbolic link is opened, changed or chmodded: the folder, the save,
// its side files or a backup being a link makes the opening refuse, and the game plays unsaved.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The save could not be opened for a reason other than damage to the file, which recovery
// cannot help: no permission, another copy of the game holds it, a newer game's format, a link,
// the disk cannot be read. The message says which for the log, `trouble()` for the player; the
// front-end decides how to go on.
class StoreOpenError : public std::runtime_error {
 public:
  StoreOpenError(StoreTrouble trouble, const std::string& message) : std::runtime_error(message), trouble_(trouble) {}
  StoreTrouble trouble() const { return trouble_; }

 private:
  StoreTrouble trouble_;
};

class SqliteStoreBackend : public StoreBackend {
 public:
  static constexpr std::string_view kSaveFileName = "save.db";
  static constexpr int kBackupCount = 3;
  // "save.db.bak1" is the newest backup, "save.db.bak3" the oldest.
  static std::string backupFileName(int newestFirst);

  // Opens, checks and if need be recovers the save in `folder`, which must exist (see
  // createSaveFolder); a missing save starts a new game. Throws StoreOpenError.
  static std::unique_ptr<SqliteStoreBackend> open(const std::filesystem::path& folder);

  SqliteStoreBackend(const SqliteStoreBackend&) = delete;
  SqliteStoreBackend& operator=(const SqliteStoreBackend&) = delete;
  ~SqliteStoreBackend() override;

  std::vector<Row> loadAll() override;
  bool commit(const StoreBatch& batch, StoreCommitFailure& failure) override;
  std::optional<StoreRecoveryNotice> takeRecoveryNotice() override;
  bool keepAsBackup() override;
  std::optional<std::vector<Row>> rollBack() override;

 private:
  struct ConnectionCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  SqliteStoreBackend(std::filesystem::path folder, sqlite3* db, std::vector<Row> rows,
                     std::optional<StoreRecoveryNotice> notice);
  Statement prepare(std::string_view sql);
  bool write(const StoreChange& change);

  std::filesystem::path folder_;
  Connection db_;
  std::vector<Row> rows_;
  std::optional<StoreRecoveryNotice> notice_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  Statement clear_;
  Statement upsert_;
  Statement erase_;
};

}  // namespace engine
