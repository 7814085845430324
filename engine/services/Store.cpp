/*
 * Keeps the saved state in a map and sends its changes to the backend in batches. Setters and
 * deletes go through write, which changes the entry at once and lists its node in pending_;
 * deleteAll empties the map and raises clearPending_. commitFrame turns both into one batch and
 * drops the marks only after the backend accepts it, so a failed batch is built again from the
 * newest values. load replaces the whole state, at opening and after a roll-back.
 */
#include "engine/services/Store.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Managers rewrite the same flags every step; a write that changes nothing must not make the
// frame commit. Reals compare by their bits, so that a NaN written twice is the same value.
bool sameValue(const StoreValue& a, const StoreValue& b) {
  // The types must match before std::get<float>(b), which would throw on another one. It also
  // makes int 1 and real 1.0 different values, so a change of type is committed.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    // By bits 0.0 and -0.0 differ, so writing one over the other counts as a change.
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

std::string_view describe(StoreTrouble trouble) {
  switch (trouble) {
    case StoreTrouble::None:
      return "the game is being saved";
    case StoreTrouble::NoSaveFolder:
      return "there is no place to keep the save";
    case StoreTrouble::FolderNotWritable:
      return "the save folder cannot be written";
    case StoreTrouble::AnotherCopyRunning:
      return "another copy of the game is using the save";
    case StoreTrouble::SaveIsLink:
      return "the save file is a link";
    case StoreTrouble::SavedByNewerGame:
      return "the save was written by a newer version of the game";
    case StoreTrouble::DiskFull:
      return "the disk is full";
    case StoreTrouble::CannotWrite:
      return "the save cannot be written";
  }
  return "the save cannot be written";
}

Store::Store(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {
  if (backend_) load(backend_->loadAll());
}

// Leaves backend_ null, so commits succeed without writing anything and openTrouble_ stays the
// answer of trouble() for the whole run.
Store::Store(StoreTrouble whyNotSaving) : openTrouble_(whyNotSaving) {}

// pending_ points into entries_, so the two must be emptied together. Should a key come twice, the
// later row wins.
void Store::load(std::vector<StoreBackend::Row> rows) {
  entries_.clear();
  pending_.clear();
  clearPending_ = false;
  entries_.reserve(rows.size());
  for (auto& [key, value] : rows) entries_.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

Store::~Store() { flush(); }

template <class T>
T Store::read(std::string_view key) const {
  // KeyHash and std::equal_to<> are transparent, so the lookup takes the view as it is and builds
  // no std::string.
  auto it = entries_.find(key);
  if (it == entries_.end()) return T{};
  // Another type reads as this type's default, exactly as a missing key does.
  const T* value = std::get_if<T>(&it->second.value);
  return value ? *value : T{};
}

std::int32_t Store::getInt(std::string_view key) const { return read<std::int32_t>(key); }
float Store::getFloat(std::string_view key) const { return read<float>(key); }
std::string Store::getString(std::string_view key) const { return read<std::string>(key); }

bool Store::hasKey(std::string_view key) const {
  auto it = entries_.find(key);
  // A key whose deletion awaits its commit is still in the map, but must already count as missing.
  return it != entries_.end() && !std::holds_alternative<std::monostate>(it->second.value);
}

StoreValue Store::peek(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? StoreValue() : it->second.value;
}

std::vector<StoreBackend::Row> Store::entries() const {
  std::vector<StoreBackend::Row> rows;
  rows.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) {
    if (!std::holds_alternative<std::monostate>(entry.value)) rows.emplace_back(key, entry.value);
  }
  // The map has no order of its own; sorting makes two dumps of the same state equal.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return rows;
}

void Store::setInt(std::string_view key, std::int32_t value) { write(key, value); }
void Store::setFloat(std::string_view key, float value) { write(key, value); }
void Store::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }
void Store::deleteKey(std::string_view key) { write(key, std::monostate{}); }

// Records the new value and lists the key once per commit. Setting a coin count to 1 and then 2 in
// one frame leaves one pending node holding 2.
void Store::write(std::string_view key, StoreValue value) {
  if (sealed_) return;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // Nothing in memory means nothing on disk either: deleting it has nothing to commit.
    if (std::holds_alternative<std::monostate>(value)) return;
    it = entries_.emplace(std::string(key), Entry{}).first;
  } else if (sameValue(it->second.value, value)) {
    return;
  }
  it->second.value = std::move(value);
  // The flag keeps a node from being listed twice. commitFrame erases deleted nodes as it walks
  // the list, so a second pointer to one would be left dangling.
  if (!it->second.pending) {
    it->second.pending = true;
    pending_.push_back(&*it);
  }
}

void Store::deleteAll() {
  if (sealed_) return;
  entries_.clear();
  // These pointers lead to nodes just freed. Their changes need no commit, as the clear covers
  // them; later writes join the list anew and are applied after the clear.
  pending_.clear();
  clearPending_ = true;
}

void Store::deleteAllAndSeal() {
  // Must come before the seal, because deleteAll does nothing on a sealed store.
  deleteAll();
  sealed_ = true;
}

bool Store::commitFrame() {
  if (!hasPendingChanges()) return true;
  if (backend_) {
    batch_.clearAll = clearPending_;
    batch_.changes.clear();
    // The batch views keys and values inside the map nodes, so the map must not change until
    // commit returns.
    for (const Map::value_type* node : pending_) batch_.changes.push_back({node->first, &node->second.value});
    StoreCommitFailure failure;
    if (!backend_->commit(batch_, failure)) {
      // Once per run of failures: a full disk would otherwise fill the log at 60 lines a second.
      if (!failing_) logError("the game could not be saved (" + failure.why + "); playing on and retrying every frame");
      failing_ = true;
      commitTrouble_ = failure.trouble;
      // Leaves pending_, its flags and clearPending_ as they are. If a write of 600 fails and the
      // key is then set to 700, the next batch carries 700.
      return false;
    }
    if (failing_) logInfo("the game is being saved again");
    failing_ = false;
    commitTrouble_ = StoreTrouble::None;
  }
  // Runs without a backend too, so that an in-memory store also drops its deleted keys and its
  // list does not grow.
  for (Map::value_type* node : pending_) {
    if (std::holds_alternative<std::monostate>(node->second.value)) {
      entries_.erase(entries_.find(node->first));
    } else {
      node->second.pending = false;
    }
  }
  pending_.clear();
  clearPending_ = false;
  return true;
}

// A failure leaves the changes pending, so after an explicit flush the destructor's own flush
// tries once more.
void Store::flush() {
  if (commitFrame()) return;
  logError("the last " + std::to_string(pending_.size()) + " changes could not be saved at exit and are lost");
}

std::optional<StoreRecoveryNotice> Store::takeRecoveryNotice() {
  return backend_ ? backend_->takeRecoveryNotice() : std::nullopt;
}

// Only a store with a backend can be failing, and such a store has no openTrouble_, so the two
// reasons never compete.
StoreTrouble Store::trouble() const { return failing_ ? commitTrouble_ : openTrouble_; }

// Commits nothing first: changes still pending are not part of the backup.
bool Store::markStartedWell() { return backend_ && backend_->keepAsBackup(); }

bool Store::rollBackToBackup() {
  if (!backend_) return false;
  std::optional<std::vector<StoreBackend::Row>> rows = backend_->rollBack();
  // Returns before touching memory, so without a backup the current progress and its pending
  // changes stay.
  if (!rows) return false;
  // What was not committed belongs to the progress being undone.
  load(std::move(*rows));
  // The batch that failed was dropped with the old progress, so its trouble no longer applies.
  failing_ = false;
  commitTrouble_ = StoreTrouble::None;
  return true;
}

}  // namespace engine
