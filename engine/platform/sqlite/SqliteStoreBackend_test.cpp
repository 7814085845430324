// The save file: every value comes back bit for bit after a restart, damaged files are kept and
// the game goes on from the backup, backups are taken only from starts that went well and can be
// rolled back to, nothing reached through a link is touched, the files are the player's alone,
// and a commit the disk refuses is retried without losing anything.

#include "engine/platform/sqlite/SqliteStoreBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SaveFolder.h"
#include "engine/platform/sqlite/TestSaveFolder.h"
#include "engine/services/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using savetest::readBytes;
using savetest::TestSaveFolder;
using savetest::writeBytes;
using Outcome = StoreRecoveryNotice::Outcome;

std::unique_ptr<Store> openStore(const fs::path& folder) {
  return std::make_unique<Store>(SqliteStoreBackend::open(folder));
}

// Recovery logs warnings for a maintainer; the tests keep them and look at them when it matters.
class QuietLog {
 public:
  QuietLog() {
    previous_ = setLogSink([this](LogLevel level, std::string_view m) { lines.emplace_back(level, m); });
  }
  ~QuietLog() { setLogSink(previous_); }
  int count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines) n += line.first == level;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  LogSink previous_;
};

bool sameValue(const StoreValue& a, const StoreValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) {
    return std::isnan(*fa) ? std::isnan(*fb) : std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
  }
  return a == b;
}

StoreValue readBack(const Store& store, std::string_view key, const StoreValue& like) {
  switch (like.index()) {
    case 1:
      return store.getInt(key);
    case 2:
      return store.getFloat(key);
    case 3:
      return store.getString(key);
    default:
      return store.hasKey(key) ? StoreValue(store.getString(key)) : StoreValue();
  }
}

void write(Store& store, std::string_view key, const StoreValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
  if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
  if (std::holds_alternative<std::monostate>(value)) store.deleteKey(key);
}

struct KeyValue {
  std::string key;
  StoreValue value;
};

const std::vector<KeyValue>& edgeValues() {
  static const std::vector<KeyValue> values = {
      {"saveIntMax", std::numeric_limits<std::int32_t>::max()},
      {"saveIntMin", std::numeric_limits<std::int32_t>::min()},
      {"saveIntZero", 0},
      {"saveRealNegativeZero", -0.0f},
      {"saveRealThird", 1.0f / 3.0f},
      {"saveRealLargest", std::numeric_limits<float>::max()},
      {"saveRealSubnormal", std::numeric_limits<float>::denorm_min()},
      {"saveRealInfinity", -std::numeric_limits<float>::infinity()},
      {"saveRealNaN", std::numeric_limits<float>::quiet_NaN()},
      {"saveStringEmpty", std::string()},
      {"saveStringWithNul", std::string("a\0b", 3)},
      {"saveStringUnicode", std::string("\xe2\x98\x83 snow")},
      {"saveStringLong", std::string(100000, 'x')},
      {"", 1},
      {std::string("saveKey\0Nul", 11), 2},
  };
  return values;
}

TEST(SqliteStore, EveryValueComesBackExactlyAfterARestart) {
  TestSaveFolder folder;
  QuietLog log;
  {
    auto store = openStore(folder.path());
    for (const auto& [key, value] : edgeValues()) write(*store, key, value);
    store->commitFrame();
  }
  auto store = openStore(folder.path());
  for (const auto& [key, value] : edgeValues()) {
    EXPECT_TRUE(sameValue(readBack(*store, key, value), value)) << "key \"" << key << "\"";
    EXPECT_TRUE(store->hasKey(key)) << key;
  }
}

// The upsert must replace the type column too, and a delete must reach the file.
TEST(SqliteStore, TypeChangesDeletesAndResetsPersist) {
  TestSaveFolder folder;
  QuietLog log;
  {
    auto store = openStore(folder.path());
    store->setInt("saveA", 1);
    store->setString("saveB", "two");
    store->setFloat("saveC", 3.0f);
    store->commitFrame();
    store->setString("saveA", "one");
    store->deleteKey("saveB");
    store->commitFrame();
  }
  {
    auto store = openStore(folder.path());
    EXPECT_EQ(store->getString("saveA"), "one");
    EXPECT_EQ(store->getInt("saveA"), 0);
    EXPECT_FALSE(store->hasKey("saveB"));
    EXPECT_EQ(store->getFloat("saveC"), 3.0f);
    store->deleteAll();
    store->setInt("saveMyCoin", 10000);
  }
  auto store = openStore(folder.path());
  EXPECT_FALSE(store->hasKey("saveA"));
  EXPECT_FALSE(store->hasKey("saveC"));
  EXPECT_EQ(store->getInt("saveMyCoin"), 10000);
}

TEST(SqliteStore, AFirstStartIsANewGameWithoutANotice) {
  TestSaveFolder folder;
  QuietLog log;
  auto store = openStore(folder.path());
  EXPECT_FALSE(store->hasKey("saveLanguage"));
  EXPECT_FALSE(store->takeRecoveryNotice());
  EXPECT_EQ(store->trouble(), StoreTrouble::None);
  EXPECT_TRUE(fs::exists(folder / "save.db"));
  EXPECT_FALSE(fs::exists(folder / "save.db.bak1")) << "no backup before the start is known to be good";
  EXPECT_TRUE(store->markStartedWell());
  EXPECT_TRUE(fs::exists(folder / "save.db.bak1"));
  EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST(SqliteStore, ASecondCopyOfTheGameCannotOpenTheSameSave) {
  TestSaveFolder folder;
  QuietLog log;
  auto first = openStore(folder.path());
  first->setInt("saveMyCoin", 5);
  first->commitFrame();
  try {
    SqliteStoreBackend::open(folder.path());
    ADD_FAILURE() << "a second copy opened the save";
  } catch (const StoreOpenError& e) {
    EXPECT_EQ(e.trouble(), StoreTrouble::AnotherCopyRunning) << e.what();
  }
  // The refused copy must not have taken the save for damaged.
  EXPECT_FALSE(first->takeRecoveryNotice());
  first->setInt("saveMyCoin", 6);
  EXPECT_TRUE(first->commitFrame());
  first.reset();
  EXPECT_EQ(openStore(folder.path())->getInt("saveMyCoin"), 6);
}

TEST(SqliteStore, ASaveFromANewerGameIsLeftAlone) {
  TestSaveFolder folder;
  QuietLog log;
  openStore(folder.path())->setInt("saveMyCoin", 5);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const std::string before = readBytes(folder / "save.db");
  try {
    SqliteStoreBackend::open(folder.path());
    ADD_FAILURE() << "a newer game's save was opened";
  } catch (const StoreOpenError& e) {
    EXPECT_EQ(e.trouble(), StoreTrouble::SavedByNewerGame) << e.what();
  }
  EXPECT_EQ(readBytes(folder / "save.db"), before);
}

// --- damaged files ----------------------------------------------------------------------------

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& save)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

void xorBytes(const fs::path& file, std::size_t offset, std::size_t count) {
  std::string bytes = readBytes(file);
  ASSERT_GE(bytes.size(), offset + count);
  for (std::size_t i = offset; i < offset + count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  writeBytes(file, bytes);
}

// A stale WAL that belongs to another database, as when a save is copied back without its old
// WAL being removed: SQLite would replay it into our file.
void placeStaleWal(const fs::path& save) {
  const fs::path other = save.parent_path() / "other.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                         "INSERT INTO t VALUES(randomblob(9000));",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(fs::path(other.string() + "-wal"), fs::path(save.string() + "-wal"));
  sqlite3_close(db);
  fs::remove(other);
}

// A save file emptied while its WAL still holds every frame played since the last checkpoint:
// SQLite, given the empty file, would delete that WAL. A WAL index from another process lies
// beside them too.
void emptySaveBesideAFullWal(const fs::path& save) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA wal_autocheckpoint=0; INSERT INTO store VALUES('saveWalOnlyLevel', 1, 9);"
                         "INSERT INTO store VALUES('saveWalOnlyExp', 1, 70);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const fs::path wal = save.string() + "-wal";
  const std::string frames = readBytes(wal);
  sqlite3_close(db);
  ASSERT_GT(frames.size(), 32u) << "the WAL holds the commits";
  fs::resize_file(save, 0);
  writeBytes(wal, frames);
  writeBytes(save.string() + "-shm", std::string(32768, '\x11'));
}

const DamageCase kDamageCases[] = {
    {"Empty", [](const fs::path& save) { fs::resize_file(save, 0); }},
    {"Truncated", [](const fs::path& save) { fs::resize_file(save, fs::file_size(save) / 2); }},
    {"FlippedHeader", [](const fs::path& save) { xorBytes(save, 0, 16); }},
    // Page 2 is the table's root page: its page header and cell pointers.
    {"FlippedTablePage", [](const fs::path& save) { xorBytes(save, 4096, 12); }},
    {"AllZeros", [](const fs::path& save) { writeBytes(save, std::string(fs::file_size(save), '\0')); }},
    {"StaleWal", placeStaleWal},
    {"EmptyBesideAFullWal", emptySaveBesideAFullWal},
};

// A player who started twice: the backup holds the first run's progress, the save the second's.
class TwoRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      auto store = openStore(folder.path());
      for (int i = 0; i < 300; ++i) store->setString("saveLine" + std::to_string(i), std::string(100, 'a' + i % 26));
      store->setInt("saveMyCoin", 100);
    }
    auto store = openStore(folder.path());
    ASSERT_TRUE(store->markStartedWell());
    store->setInt("saveMyCoin", 200);
    store->setInt("saveMyLevel", 2);
  }

  void expectFirstRunsProgress(const Store& store) {
    EXPECT_EQ(store.getInt("saveMyCoin"), 100);
    EXPECT_FALSE(store.hasKey("saveMyLevel"));
    EXPECT_EQ(store.getString("saveLine299"), std::string(100, 'a' + 299 % 26));
  }

  TestSaveFolder folder;
  QuietLog log;
};

class SaveRecovery : public TwoRuns, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SaveRecovery, TheDamagedFileIsKeptAndTheGameGoesOnFromTheBackup) {
  const fs::path save = folder / "save.db";
  GetParam().damage(save);
  const std::string damaged = readBytes(save);
  const bool hadWal = fs::exists(save.string() + "-wal");
  const std::string wal = readBytes(save.string() + "-wal");
  const std::string shm = readBytes(save.string() + "-shm");

  auto store = openStore(folder.path());
  expectFirstRunsProgress(*store);
  auto notice = store->takeRecoveryNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->outcome, Outcome::RestoredBackup);
  EXPECT_EQ(readBytes(notice->damagedFileKeptAs), damaged) << notice->damagedFileKeptAs;
  EXPECT_EQ(fs::exists(notice->damagedFileKeptAs + "-wal"), hadWal) << "a WAL is kept with its file";
  EXPECT_EQ(readBytes(notice->damagedFileKeptAs + "-wal"), wal) << "the WAL is kept as it was";
  EXPECT_EQ(readBytes(notice->damagedFileKeptAs + "-shm"), shm) << "its index goes with it";
  EXPECT_FALSE(store->takeRecoveryNotice()) << "the player is told once";
  EXPECT_GE(log.count(LogLevel::Warning), 1);

  // The game plays on, and the restored save is a good one from then on.
  store->setInt("saveMyExp", 7);
  store.reset();
  store = openStore(folder.path());
  expectFirstRunsProgress(*store);
  EXPECT_EQ(store->getInt("saveMyExp"), 7);
  EXPECT_FALSE(store->takeRecoveryNotice());
}

INSTANTIATE_TEST_SUITE_P(Damage, SaveRecovery, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<fs::path> keptFiles(const fs::path& folder, std::string_view prefix) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && !name.ends_with("-wal")) kept.push_back(entry.path());
  }
  return kept;
}

TEST_F(TwoRuns, ADamagedBackupToo) {
  writeBytes(folder / "save.db", "not a save");
  writeBytes(folder / "save.db.bak1", std::string(8192, '\0'));
  auto store = openStore(folder.path());
  auto notice = store->takeRecoveryNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->outcome, Outcome::StartedOver);
  EXPECT_FALSE(store->hasKey("saveMyCoin"));
  EXPECT_EQ(keptFiles(folder.path(), "save.db.damaged-").size(), 1u);
  EXPECT_EQ(keptFiles(folder.path(), "save.db.bak1.damaged-").size(), 1u);
}

TEST_F(TwoRuns, NoBackupAtAll) {
  fs::remove(folder / "save.db.bak1");
  writeBytes(folder / "save.db", "not a save");
  auto store = openStore(folder.path());
  auto notice = store->takeRecoveryNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->outcome, Outcome::StartedOver);
  EXPECT_EQ(readBytes(notice->damagedFileKeptAs), "not a save");
  EXPECT_FALSE(store->hasKey("saveMyCoin"));
}

// A start killed between moving a damaged save aside and restoring the backup leaves no save.
TEST_F(TwoRuns, AMissingSaveComesBackFromTheBackup) {
  fs::remove(folder / "save.db");
  auto store = openStore(folder.path());
  expectFirstRunsProgress(*store);
  auto notice = store->takeRecoveryNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->outcome, Outcome::RestoredBackup);
}

// An old game's single backup still counts: it becomes the newest of the three.
TEST_F(TwoRuns, TheOldSingleBackupStillRestores) {
  fs::rename(folder / "save.db.bak1", folder / "save.db.bak");
  writeBytes(folder / "save.db", "not a save");
  auto store = openStore(folder.path());
  expectFirstRunsProgress(*store);
  EXPECT_TRUE(store->takeRecoveryNotice());
  EXPECT_FALSE(fs::exists(folder / "save.db.bak"));
}

// --- backups come from starts that went well --------------------------------------------------

// One start of the game: it reaches its first scene (or stops before it), then plays.
void startAndPlay(const fs::path& folder, bool reachesFirstScene, const std::function<void(Store&)>& play) {
  auto store = openStore(folder);
  if (!reachesFirstScene) return;
  ASSERT_TRUE(store->markStartedWell());
  play(*store);
}

std::function<void(Store&)> coins(int n) {
  return [n](Store& store) { store.setInt("saveMyCoin", n); };
}

// The coins a backup holds, read straight from the file; -1 when the file or the key is missing.
int coinsIn(const fs::path& file) {
  if (!fs::exists(file)) return -1;
  sqlite3* db = nullptr;
  int result = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "SELECT value FROM store WHERE key = 'saveMyCoin'",
        [](void* out, int, char** values, char**) {
          *static_cast<int*>(out) = std::atoi(values[0]);
          return 0;
        },
        &result, nullptr);
  }
  sqlite3_close(db);
  return result;
}

std::vector<int> backedUpCoins(const TestSaveFolder& folder) {
  return {coinsIn(folder / "save.db.bak1"), coinsIn(folder / "save.db.bak2"), coinsIn(folder / "save.db.bak3"),
          coinsIn(folder / "save.db.bak4")};
}

TEST(SaveBackups, TheLastThreeGoodStartsAreKeptNewestFirst) {
  TestSaveFolder folder;
  QuietLog log;
  for (int run = 1; run <= 5; ++run) startAndPlay(folder.path(), true, coins(run * 10));
  EXPECT_EQ(backedUpCoins(folder), (std::vector<int>{40, 30, 20, -1}));
  // Starting again and again without playing keeps the older backups.
  startAndPlay(folder.path(), true, [](Store&) {});
  startAndPlay(folder.path(), true, [](Store&) {});
  EXPECT_EQ(backedUpCoins(folder), (std::vector<int>{50, 40, 30, -1}));
  EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST(SaveBackups, AStartThatNeverReachesItsFirstSceneLeavesTheBackupsAsTheyWere) {
  TestSaveFolder folder;
  QuietLog log;
  startAndPlay(folder.path(), true, coins(10));
  startAndPlay(folder.path(), true, coins(20));
  const std::string newest = readBytes(folder / "save.db.bak1");
  const std::string older = readBytes(folder / "save.db.bak2");
  for (int failedStart = 0; failedStart < 4; ++failedStart) startAndPlay(folder.path(), false, coins(99));
  EXPECT_EQ(readBytes(folder / "save.db.bak1"), newest);
  EXPECT_EQ(readBytes(folder / "save.db.bak2"), older);
  EXPECT_FALSE(fs::exists(folder / "save.db.bak3"));
}

// One flipped byte in a text value passes every check of the file, yet stops the game at every
// start: only rolling back to a start that went well gets the player going again.
TEST(SaveBackups, ASaveThatStopsEveryStartIsRolledBackOneBackupAtATime) {
  TestSaveFolder folder;
  QuietLog log;
  startAndPlay(folder.path(), true, coins(100));
  startAndPlay(folder.path(), true, [](Store& store) { store.setString("saveLanguage", "En"); });
  startAndPlay(folder.path(), true, [](Store& store) {
    store.setString("saveLanguage", "Dn");
    store.setInt("saveMyCoin", 150);
  });
  const std::vector<int> backups = backedUpCoins(folder);
  {
    // The next start fails before its first scene.
    auto store = openStore(folder.path());
    store->setInt("saveMyLevel", 9);  // written by the failing start, never committed
    ASSERT_TRUE(store->rollBackToBackup());
    EXPECT_EQ(store->getString("saveLanguage"), "En");
    EXPECT_EQ(store->getInt("saveMyCoin"), 100);
    EXPECT_FALSE(store->hasKey("saveMyLevel"));
    EXPECT_FALSE(store->hasPendingChanges());
  }
  EXPECT_EQ(backedUpCoins(folder), backups) << "rolling back leaves the backups as they were";
  const auto undone = keptFiles(folder.path(), "save.db.rolled-back-");
  ASSERT_EQ(undone.size(), 1u);
  EXPECT_EQ(coinsIn(undone[0]), 150) << "the undone save is kept";

  // The rolled-back save stops the game too (the trouble lies elsewhere): a later start goes one
  // further back each time, and never round to a newer save.
  {
    auto store = openStore(folder.path());
    EXPECT_EQ(store->getString("saveLanguage"), "En");
    ASSERT_TRUE(store->rollBackToBackup());
    EXPECT_FALSE(store->hasKey("saveLanguage"));
    EXPECT_EQ(store->getInt("saveMyCoin"), 100);
    ASSERT_TRUE(store->rollBackToBackup());
    EXPECT_FALSE(store->hasKey("saveMyCoin")) << "the first start's new game";
  }
  auto store = openStore(folder.path());
  EXPECT_FALSE(store->hasKey("saveMyCoin"));
  EXPECT_FALSE(store->rollBackToBackup()) << "nothing older is left";
  EXPECT_FALSE(store->hasKey("saveMyCoin"));
}

// --- nothing reached through a link is changed ------------------------------------------------

struct LinkCase {
  const char* name;
  const char* linked;  // the name in the save folder that is a link; nullptr: the folder itself
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

const LinkCase kLinkCases[] = {
    {"Save", "save.db"},
    {"Wal", "save.db-wal"},
    {"Shm", "save.db-shm"},
    {"NewestBackup", "save.db.bak1"},
    {"OldestBackup", "save.db.bak3"},
    {"Folder", nullptr},
};

class SaveLinks : public ::testing::TestWithParam<LinkCase> {
 protected:
  static unsigned modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  }

  TestSaveFolder root;
  QuietLog log;
};

TEST_P(SaveLinks, AreRefusedAndTheirTargetsStayAsTheyWere) {
  const fs::path folder = root / "moonpurr";
  const fs::path outside = root / "elsewhere";
  fs::create_directory(outside);
  // The target is a good save with some progress, so that opening it would change it.
  const fs::path target = outside / "save.db";
  {
    auto store = openStore(outside);
    store->setInt("saveMyCoin", 5);
  }
  fs::permissions(target, fs::perms(0644), fs::perm_options::replace);
  fs::permissions(outside, fs::perms(0755), fs::perm_options::replace);
  if (GetParam().linked) {
    fs::create_directory(folder);
    for (int run = 1; run <= 3; ++run) startAndPlay(folder, true, coins(run));
    fs::remove(folder / GetParam().linked);
    fs::create_symlink(target, folder / GetParam().linked);
  } else {
    fs::create_directory_symlink(outside, folder);
    createSaveFolder(folder);
  }
  const std::string bytes = readBytes(target);

  try {
    SqliteStoreBackend::open(folder);
    ADD_FAILURE() << "a save folder with a link in it was opened";
  } catch (const StoreOpenError& e) {
    EXPECT_EQ(e.trouble(), StoreTrouble::SaveIsLink) << e.what();
    EXPECT_EQ(describe(e.trouble()), "the save file is a link");
  }
  EXPECT_EQ(readBytes(target), bytes);
  EXPECT_EQ(modeOf(target), 0644u);
  EXPECT_EQ(modeOf(outside), 0755u);
  EXPECT_FALSE(fs::exists(outside / "save.db-wal"));
}

INSTANTIATE_TEST_SUITE_P(Links, SaveLinks, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, AFolderThatCannotBeWrittenIsToldApart) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  TestSaveFolder folder;
  QuietLog log;
  fs::permissions(folder.path(), fs::perms(0500), fs::perm_options::replace);
  try {
    SqliteStoreBackend::open(folder.path());
    ADD_FAILURE() << "a save was made in a folder that cannot be written";
  } catch (const StoreOpenError& e) {
    EXPECT_EQ(e.trouble(), StoreTrouble::FolderNotWritable) << e.what();
  }
  fs::permissions(folder.path(), fs::perms(0700), fs::perm_options::replace);
}

// --- the player's files are private -----------------------------------------------------------

class SaveFileModes : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::umask(0); }
  void TearDown() override { ::umask(previous_); }

  static unsigned mode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
  }

 private:
  mode_t previous_ = 0;
};

TEST_F(SaveFileModes, SaveBackupAndWalAreThePlayersAloneWhateverTheUmask) {
  TestSaveFolder folder;
  QuietLog log;
  {
    auto store = openStore(folder.path());
    store->setInt("saveMyCoin", 1);
    store->commitFrame();
    store->markStartedWell();
    EXPECT_EQ(mode(folder / "save.db"), 0600u);
    EXPECT_EQ(mode(folder / "save.db-wal"), 0600u);
    EXPECT_EQ(mode(folder / "save.db.bak1"), 0600u);
  }
  // A file made readable by someone else is closed up again.
  fs::permissions(folder / "save.db", fs::perms(0644), fs::perm_options::replace);
  openStore(folder.path());
  EXPECT_EQ(mode(folder / "save.db"), 0600u);
}

// --- a disk that refuses a commit -------------------------------------------------------------

// The process may write no file beyond `bytes` while this lives: the disk is "full" for any
// commit that must grow the save's WAL. Nothing may print while it is in force.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousSignal_;
};

TEST(SqliteStore, ACommitTheDiskRefusesIsRetriedWithNothingLost) {
  TestSaveFolder folder;
  QuietLog log;
  auto store = openStore(folder.path());
  store->setInt("saveMyCoin", 1);
  ASSERT_TRUE(store->commitFrame());
  const auto largest = std::max(fs::file_size(folder / "save.db"), fs::file_size(folder / "save.db-wal"));

  bool firstCommit = true;
  bool secondCommit = true;
  {
    FileSizeLimit full(largest);
    store->setInt("saveMyCoin", 2);
    store->setString("saveBigLetter", std::string(200000, 'z'));
    firstCommit = store->commitFrame();
    store->setInt("saveMyLevel", 3);
    secondCommit = store->commitFrame();
    EXPECT_NE(store->trouble(), StoreTrouble::None) << "the player can be told the game is not saved";
  }
  EXPECT_FALSE(firstCommit);
  EXPECT_FALSE(secondCommit);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(store->hasPendingChanges());
  EXPECT_EQ(store->getInt("saveMyCoin"), 2);

  EXPECT_TRUE(store->commitFrame());
  EXPECT_EQ(store->trouble(), StoreTrouble::None);
  store.reset();
  store = openStore(folder.path());
  EXPECT_EQ(store->getInt("saveMyCoin"), 2);
  EXPECT_EQ(store->getInt("saveMyLevel"), 3);
  EXPECT_EQ(store->getString("saveBigLetter").size(), 200000u);
  EXPECT_FALSE(store->takeRecoveryNotice());
}

// A disk that fills up on demand: while `full` is set every write fails with SQLITE_FULL, as the
// unix VFS reports a write refused for want of space. It wraps the default VFS and takes its
// place while it lives, so the store's own connection writes through it.
class FullDisk {
 public:
  FullDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "moonpurr-full-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &FullDisk::open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { sqlite3_vfs_unregister(&vfs_); }

  bool full = false;

 private:
  struct File {
    sqlite3_file base;
    FullDisk* disk;
    sqlite3_file* real;
  };
  static File* of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
  static sqlite3_file* real(sqlite3_file* f) { return of(f)->real; }
  static const sqlite3_io_methods* io(sqlite3_file* f) { return real(f)->pMethods; }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FullDisk*>(vfs->pAppData);
    File* f = of(file);
    f->disk = disk;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int code = disk->real_->xOpen(disk->real_, name, f->real, flags, outFlags);
    f->base.pMethods = code == SQLITE_OK ? &kMethods : nullptr;
    return code;
  }

  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return io(f)->xClose(real(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) { return io(f)->xRead(real(f), b, n, at); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        return of(f)->disk->full ? SQLITE_FULL : io(f)->xWrite(real(f), b, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return io(f)->xTruncate(real(f), size); },
      [](sqlite3_file* f, int flags) { return io(f)->xSync(real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) { return io(f)->xFileSize(real(f), size); },
      [](sqlite3_file* f, int level) { return io(f)->xLock(real(f), level); },
      [](sqlite3_file* f, int level) { return io(f)->xUnlock(real(f), level); },
      [](sqlite3_file* f, int* out) { return io(f)->xCheckReservedLock(real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return io(f)->xFileControl(real(f), op, arg); },
      [](sqlite3_file* f) { return io(f)->xSectorSize(real(f)); },
      [](sqlite3_file* f) { return io(f)->xDeviceCharacteristics(real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return io(f)->xShmMap(real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) { return io(f)->xShmLock(real(f), offset, n, flags); },
      [](sqlite3_file* f) { io(f)->xShmBarrier(real(f)); },
      [](sqlite3_file* f, int remove) { return io(f)->xShmUnmap(real(f), remove); },
      [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return io(f)->xFetch(real(f), at, n, out); },
      [](sqlite3_file* f, sqlite3_int64 at, void* p) { return io(f)->xUnfetch(real(f), at, p); },
  };

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

TEST(SqliteStore, AFullDiskIsToldToThePlayerUntilASaveGoesThrough) {
  TestSaveFolder folder;
  QuietLog log;
  FullDisk disk;
  auto store = openStore(folder.path());
  store->setInt("saveMyCoin", 1);
  ASSERT_TRUE(store->commitFrame());

  disk.full = true;
  store->setInt("saveMyCoin", 2);
  EXPECT_FALSE(store->commitFrame());
  EXPECT_EQ(store->trouble(), StoreTrouble::DiskFull);
  EXPECT_FALSE(store->commitFrame());
  EXPECT_EQ(store->trouble(), StoreTrouble::DiskFull);

  disk.full = false;
  EXPECT_TRUE(store->commitFrame());
  EXPECT_EQ(store->trouble(), StoreTrouble::None);
  store.reset();
  EXPECT_EQ(openStore(folder.path())->getInt("saveMyCoin"), 2);
}

}  // namespace
}  // namespace engine
