#pragma once

// The saved-state store: the player's whole progress as a map from string keys to 32-bit
// integers, 32-bit reals or strings. Every key lives in memory, so reads never touch the disk;
// the changes of one frame go to the backend together at the end of that frame (and at exit),
// so a crash leaves the progress of the end of some frame, never half of one tap's changes.
//
// Without a backend the store is the in-memory store of tests and of the headless driver.
//
// A missing key reads 0, 0.0 or the empty string. Each key holds one type at a time: reading it
// as another type gives that type's default, as if the key were missing (the game only ever
// reads a key the way it writes it, so a mismatch is a bug that must not crash a player's
// game), and writing it with another type replaces it with the new type.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// A stored value; std::monostate is "no value", a deleted key in a commit.
using StoreValue = std::variant<std::monostate, std::int32_t, float, std::string>;

// One key of a commit, viewing the store's own memory for as long as the commit runs.
struct StoreChange {
  std::string_view key;
  const StoreValue* value;  // monostate: delete the key
};

// Everything changed since the last successful commit. `clearAll` (a delete-all happened) is
// applied before the changes, in the same transaction, so that resetting the game and writing
// its new defaults in one tap can never be saved halfway.
struct StoreBatch {
  bool clearAll = false;
  std::vector<StoreChange> changes;
};

// What start-up had to do because the save file could not be read; the game tells the player.
struct StoreRecoveryNotice {
  enum class Outcome {
    RestoredBackup,  // the progress of an earlier start is back
    StartedOver,     // no good copy was left: a new game
  };
  Outcome outcome = Outcome::RestoredBackup;
  // Where the unreadable file was kept (it is never deleted), for a maintainer to look at.
  std::string damagedFileKeptAs;
};

// Why the game plays on without saving, for the player to be told: the store keeps the game
// going from memory in every one of these cases, so nothing else would show it.
enum class StoreTrouble {
  None,                // the game is being saved
  NoSaveFolder,        // there is no place for a save (no home folder)
  FolderNotWritable,   // the save folder or the save cannot be written
  AnotherCopyRunning,  // another copy of the game holds the save
  SaveIsLink,          // the save, a backup, a side file or the folder is a symbolic link
  SavedByNewerGame,    // a newer version of the game wrote the save
  DiskFull,            // commits fail for want of room
  CannotWrite,         // the save cannot be opened or written for another reason (I/O error)
};

// A sentence for each trouble, for the log and for a maintainer; the player's text lives in the
// game's tables.
std::string_view describe(StoreTrouble trouble);

// Why a commit did not reach the disk.
struct StoreCommitFailure {
  StoreTrouble trouble = StoreTrouble::CannotWrite;
  std::string why;
};

// Where the store's keys persist.
class StoreBackend {
 public:
  using Row = std::pair<std::string, StoreValue>;

  virtual ~StoreBackend() = default;
  // Every stored key with its value (none holds monostate); called once, when the store opens.
  virtual std::vector<Row> loadAll() = 0;
  // Applies the whole batch or nothing. False, with the reason in `failure`, when it could not be
  // written (disk full, I/O error): the backend is unchanged and can be given the keys again.
  virtual bool commit(const StoreBatch& batch, StoreCommitFailure& failure) = 0;
  // Set once when the store was recovered at opening; the first call after that takes it.
  virtual std::optional<StoreRecoveryNotice> takeRecoveryNotice() { return std::nullopt; }
  // This start reached its first played scene: what is committed now is known to start well and
  // becomes the newest backup. False when it could not be kept (the older backups stay).
  virtual bool keepAsBackup() { return false; }
  // Puts back, in one commit, the newest backup older than what is committed now (past any
  // backup holding that same progress, so that repeated roll-backs only ever go further back)
  // and returns its keys; nullopt when there is none (or it could not be written).
  virtual std::optional<std::vector<Row>> rollBack() { return std::nullopt; }
};

class Store : public FrameListener {
 public:
  // Loads every key the backend holds; with none, the store starts empty and stays in memory.
  explicit Store(std::unique_ptr<StoreBackend> backend = nullptr);
  // The in-memory store of a game that could not open its save, remembering why.
  explicit Store(StoreTrouble whyNotSaving);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  // Flushes what is left, as the game does at exit.
  ~Store() override;

  std::int32_t getInt(std::string_view key) const;
  float getFloat(std::string_view key) const;
  std::string getString(std::string_view key) const;
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  // True when the key holds a value of any type.
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  // Clears the whole store: every key reads as on a first install.
  void deleteAll();
  // Clears the whole store and takes no change after it for the rest of this run: the game is
  // about to quit on a wiped save, and whatever the closing scene still writes in its last
  // moments must not come back at the next start as a half-made game. The clear is committed
  // as usual; writes and deletes are dropped.
  void deleteAllAndSeal();
  // A new run of the game may write again (a relaunch inside one process, as the script player
  // does after a wipe).
  void unseal() { sealed_ = false; }
  bool sealed() const { return sealed_; }

  // Writes this frame's changes as one transaction. When the backend cannot write them, the game
  // plays on from memory and the changes stay pending for the next frame's commit; the failure
  // is logged once until a commit succeeds again. True when nothing is left pending.
  bool commitFrame();
  // The last commit, at exit; whatever it cannot write is reported lost.
  void flush();
  void onFrameEnd(World&) override { commitFrame(); }

  // For the headless driver's checks and dumps, never for the game: a key's value with its type
  // (monostate when missing), and every key with its value, in key order.
  StoreValue peek(std::string_view key) const;
  std::vector<StoreBackend::Row> entries() const;

  // Something changed since the last successful commit.
  bool hasPendingChanges() const { return clearPending_ || !pending_.empty(); }
  // Once, after a start that found the save damaged: what the game tells the player.
  std::optional<StoreRecoveryNotice> takeRecoveryNotice();
  // Why the game is not being saved right now: the reason it could not open its save, or what
  // makes the commits fail (cleared again once one succeeds). None while all is well.
  StoreTrouble trouble() const;

  // The program calls this once a start has reached its first played scene without a fault: what
  // is saved at that moment is then trusted as a backup. A start that never gets there leaves the
  // backups as they were, so a save that stops the game at every start can still be undone.
  bool markStartedWell();
  // For a start that failed: the progress goes back to the newest backup that differs from the
  // current save (each call one further back), dropping what is not committed. False when
  // there is no older backup, or the store has no file.
  bool rollBackToBackup();

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  // A deleted key stays in the map as monostate until its deletion is committed.
  struct Entry {
    StoreValue value;
    bool pending = false;
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  template <class T>
  T read(std::string_view key) const;
  void write(std::string_view key, StoreValue value);
  void load(std::vector<StoreBackend::Row> rows);

  Map entries_;
  // Map nodes never move, so pending entries are kept by address.
  std::vector<Map::value_type*> pending_;
  bool clearPending_ = false;
  bool sealed_ = false;
  bool failing_ = false;
  StoreTrouble openTrouble_ = StoreTrouble::None;
  StoreTrouble commitTrouble_ = StoreTrouble::None;
  StoreBatch batch_;  // reused, so that a frame's commit allocates nothing once warmed up
  std::unique_ptr<StoreBackend> backend_;
};

}  // namespace engine
