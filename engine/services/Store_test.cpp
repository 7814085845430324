// The store's rules as the game sees them: defaults, one type per key, delete all, and what
// reaches the backend at the end of a frame, including when the backend cannot write.

#include "engine/services/Store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// What a backend has committed, shared between the backends of successive "runs of the game".
struct Disk {
  std::map<std::string, StoreValue, std::less<>> rows;
  std::vector<StoreBatch> batches;  // copies of the batches, with their values resolved
  std::vector<std::map<std::string, StoreValue, std::less<>>> committedValues;
  int failuresToCome = 0;
  std::map<std::string, StoreValue, std::less<>> backup;  // what the last good start held
};

class DiskBackend : public StoreBackend {
 public:
  explicit DiskBackend(Disk& disk) : disk_(disk) {}
  std::vector<Row> loadAll() override { return {disk_.rows.begin(), disk_.rows.end()}; }
  bool commit(const StoreBatch& batch, StoreCommitFailure& failure) override {
    if (disk_.failuresToCome > 0) {
      --disk_.failuresToCome;
      failure = {StoreTrouble::DiskFull, "disk full"};
      return false;
    }
    if (batch.clearAll) disk_.rows.clear();
    std::map<std::string, StoreValue, std::less<>> values;
    for (const StoreChange& change : batch.changes) {
      values[std::string(change.key)] = *change.value;
      if (std::holds_alternative<std::monostate>(*change.value)) {
        disk_.rows.erase(std::string(change.key));
      } else {
        disk_.rows[std::string(change.key)] = *change.value;
      }
    }
    disk_.batches.push_back({batch.clearAll, {}});
    disk_.committedValues.push_back(std::move(values));
    return true;
  }
  bool keepAsBackup() override {
    disk_.backup = disk_.rows;
    return true;
  }
  std::optional<std::vector<Row>> rollBack() override {
    disk_.rows = disk_.backup;
    return std::vector<Row>(disk_.rows.begin(), disk_.rows.end());
  }

 private:
  Disk& disk_;
};

struct Reads {
  std::int32_t i;
  float f;
  std::string s;
  bool has;
  bool operator==(const Reads&) const = default;
};

void PrintTo(const Reads& r, std::ostream* os) {
  *os << "{int " << r.i << ", real " << r.f << ", string \"" << r.s << "\", " << (r.has ? "present" : "absent") << "}";
}

Reads readAll(const Store& store, std::string_view key) {
  return {store.getInt(key), store.getFloat(key), store.getString(key), store.hasKey(key)};
}

// Each step is one frame's writes.
struct TypeCase {
  const char* name;
  std::vector<std::function<void(Store&)>> steps;
  Reads expected;
};

class StoreTypes : public ::testing::TestWithParam<TypeCase> {};

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

const TypeCase kTypeCases[] = {
    {"Missing", {}, {0, 0.0f, "", false}},
    {"Int", {[](Store& s) { s.setInt("saveK", 42); }}, {42, 0.0f, "", true}},
    {"SmallestInt", {[](Store& s) { s.setInt("saveK", kMinInt); }}, {kMinInt, 0.0f, "", true}},
    {"Real", {[](Store& s) { s.setFloat("saveK", 2.5f); }}, {0, 2.5f, "", true}},
    {"String", {[](Store& s) { s.setString("saveK", "Ko"); }}, {0, 0.0f, "Ko", true}},
    // An empty string is a value: "saveLanguage" = "" is not the same as no language chosen.
    {"EmptyString", {[](Store& s) { s.setString("saveK", ""); }}, {0, 0.0f, "", true}},
    {"IntThenReal",
     {[](Store& s) { s.setInt("saveK", 3); }, [](Store& s) { s.setFloat("saveK", 1.5f); }},
     {0, 1.5f, "", true}},
    {"StringThenInt",
     {[](Store& s) { s.setString("saveK", "x"); }, [](Store& s) { s.setInt("saveK", 7); }},
     {7, 0.0f, "", true}},
    {"RealThenString",
     {[](Store& s) { s.setFloat("saveK", 0.5f); }, [](Store& s) { s.setString("saveK", "y"); }},
     {0, 0.0f, "y", true}},
    {"Deleted", {[](Store& s) { s.setInt("saveK", 5); }, [](Store& s) { s.deleteKey("saveK"); }}, {0, 0.0f, "", false}},
    {"DeletedThenWritten",
     {[](Store& s) { s.setInt("saveK", 5); }, [](Store& s) { s.deleteKey("saveK"); },
      [](Store& s) { s.setString("saveK", "back"); }},
     {0, 0.0f, "back", true}},
};

TEST_P(StoreTypes, ReadsAsWrittenOrAsTheTypesDefault) {
  Store store;
  for (const auto& step : GetParam().steps) step(store);
  EXPECT_EQ(readAll(store, "saveK"), GetParam().expected);
  EXPECT_EQ(readAll(store, "saveOther"), (Reads{0, 0.0f, "", false}));
}

// The same after the game is started again, whether the writes shared a frame or not.
TEST_P(StoreTypes, ReadsTheSameAfterARestart) {
  for (bool frameEach : {false, true}) {
    SCOPED_TRACE(frameEach ? "a frame for each write" : "all writes in one frame");
    Disk disk;
    {
      Store store(std::make_unique<DiskBackend>(disk));
      for (const auto& step : GetParam().steps) {
        step(store);
        if (frameEach) store.commitFrame();
      }
    }
    Store restarted(std::make_unique<DiskBackend>(disk));
    EXPECT_EQ(readAll(restarted, "saveK"), GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreTypes, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

void writeProgress(Store& store) {
  store.setInt("saveMyCoin", 12000);
  store.setInt("saveMyInventoryCount100101", 3);
  store.setFloat("saveMainCamSize", 5.5f);
  store.setString("saveLanguage", "En");
  store.setString("saveForest3ResetTime", "2024-05-01 10:00:00");
}

const char* const kProgressKeys[] = {"saveMyCoin",   "saveMyInventoryCount100101", "saveMainCamSize",
                                     "saveLanguage", "saveForest3ResetTime",       "saveNeverWritten"};

TEST(StoreDeleteAll, EveryKeyReadsAsOnAFirstInstall) {
  Disk disk;
  Store fresh;
  {
    Store store(std::make_unique<DiskBackend>(disk));
    writeProgress(store);
    store.commitFrame();
    store.setInt("saveMyLevel", 4);  // not committed yet when the reset comes
    store.deleteAll();
    for (const char* key : kProgressKeys) EXPECT_EQ(readAll(store, key), readAll(fresh, key)) << key;
    EXPECT_EQ(readAll(store, "saveMyLevel"), readAll(fresh, "saveMyLevel"));
  }
  EXPECT_TRUE(disk.rows.empty());
  Store restarted(std::make_unique<DiskBackend>(disk));
  for (const char* key : kProgressKeys) EXPECT_EQ(readAll(restarted, key), readAll(fresh, key)) << key;
}

// The admin reset clears everything and writes the new-game defaults in the same tap: both must
// reach the disk as one commit, or a crash between them would leave a game with no defaults.
TEST(StoreDeleteAll, ClearAndTheWritesAfterItAreOneCommit) {
  Disk disk;
  Store store(std::make_unique<DiskBackend>(disk));
  writeProgress(store);
  store.commitFrame();
  store.deleteAll();
  store.setInt("saveMyCoin", 10000);
  store.commitFrame();
  ASSERT_EQ(disk.batches.size(), 2u);
  EXPECT_TRUE(disk.batches[1].clearAll);
  EXPECT_EQ(disk.committedValues[1].size(), 1u);
  EXPECT_EQ(disk.rows.size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(disk.rows.at("saveMyCoin")), 10000);
}

// The developer panel's wipe quits a second later; whatever the open scene writes in that second
// (a countdown's stamp, a cheat tapped again) must not reach the disk, or the next start would
// find a half-made game instead of a first install. A new run writes again.
TEST(StoreDeleteAll, ASealedWipeCommitsTheClearAndNothingWrittenAfterIt) {
  Disk disk;
  Store store(std::make_unique<DiskBackend>(disk));
  writeProgress(store);
  store.commitFrame();
  store.deleteAllAndSeal();
  store.setInt("saveMyCoin", 10000);
  store.setString("saveLanguage", "En");
  store.setFloat("saveSpeed", 1.5f);
  EXPECT_FALSE(store.hasKey("saveMyCoin"));
  EXPECT_TRUE(store.sealed());
  store.commitFrame();
  ASSERT_EQ(disk.batches.size(), 2u);
  EXPECT_TRUE(disk.batches[1].clearAll);
  EXPECT_TRUE(disk.rows.empty());

  store.unseal();
  store.setInt("saveMyCoin", 10000);
  store.commitFrame();
  EXPECT_EQ(disk.rows.size(), 1u);
}

// Keeps the errors logged while it lives; declared before the store, so that it still listens
// when the store flushes at its end.
class ErrorLog {
 public:
  ErrorLog() {
    previous_ = setLogSink([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) lines.emplace_back(message);
    });
  }
  ~ErrorLog() { setLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

class StoreCommits : public ::testing::Test {
 protected:
  Disk disk;
  ErrorLog log;
  std::vector<std::string>& errors = log.lines;
  Store store{std::make_unique<DiskBackend>(disk)};
};

TEST_F(StoreCommits, AFramesWritesGoOutTogetherAndUnchangedWritesNotAtAll) {
  store.setInt("saveMyCoin", 1);
  store.setInt("saveMyCoin", 2);
  store.setString("saveLanguage", "En");
  store.deleteKey("saveNeverWritten");
  EXPECT_TRUE(store.commitFrame());
  ASSERT_EQ(disk.committedValues.size(), 1u);
  EXPECT_EQ(disk.committedValues[0].size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(disk.committedValues[0].at("saveMyCoin")), 2);

  // The weather rewrites its flag every step; that alone must not write the file every frame.
  store.setInt("saveMyCoin", 2);
  store.setString("saveLanguage", "En");
  store.deleteKey("saveNeverWritten");
  EXPECT_FALSE(store.hasPendingChanges());
  EXPECT_TRUE(store.commitFrame());
  EXPECT_EQ(disk.committedValues.size(), 1u);
}

TEST_F(StoreCommits, AFailedCommitIsRetriedAndLosesNothing) {
  store.setInt("saveMyCoin", 500);
  store.setString("saveGone", "soon deleted");
  store.commitFrame();
  disk.failuresToCome = 3;

  store.setInt("saveMyCoin", 600);
  EXPECT_FALSE(store.commitFrame());
  store.deleteKey("saveGone");
  store.setFloat("saveMainCamPosX", 1.25f);
  EXPECT_FALSE(store.commitFrame());
  store.setInt("saveMyCoin", 700);
  EXPECT_FALSE(store.commitFrame());
  // The game plays on from memory meanwhile.
  EXPECT_EQ(store.getInt("saveMyCoin"), 700);
  EXPECT_FALSE(store.hasKey("saveGone"));
  EXPECT_EQ(errors.size(), 1u) << "a run of failures is logged once";

  EXPECT_TRUE(store.commitFrame());
  EXPECT_EQ(std::get<std::int32_t>(disk.rows.at("saveMyCoin")), 700);
  EXPECT_EQ(std::get<float>(disk.rows.at("saveMainCamPosX")), 1.25f);
  EXPECT_FALSE(disk.rows.contains("saveGone"));
  EXPECT_FALSE(store.hasPendingChanges());

  // A later, separate failure is news again.
  disk.failuresToCome = 1;
  store.setInt("saveMyCoin", 800);
  EXPECT_FALSE(store.commitFrame());
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(StoreCommits, AResetDuringFailuresStillClearsTheDisk) {
  store.setInt("saveMyCoin", 500);
  store.commitFrame();
  disk.failuresToCome = 1;
  store.deleteAll();
  store.setInt("saveMyLevel", 1);
  EXPECT_FALSE(store.commitFrame());
  EXPECT_TRUE(store.commitFrame());
  EXPECT_FALSE(disk.rows.contains("saveMyCoin"));
  EXPECT_EQ(std::get<std::int32_t>(disk.rows.at("saveMyLevel")), 1);
}

TEST_F(StoreCommits, WhatTheLastCommitCannotWriteIsReportedLost) {
  disk.failuresToCome = 1000;
  store.setInt("saveMyCoin", 1);
  store.flush();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("lost"), std::string::npos) << errors[1];
  disk.failuresToCome = 0;
}

// The player can be told why the game is not being saved: for as long as the commits fail, and
// for the whole run when the save could not be opened.
TEST_F(StoreCommits, TheTroubleLastsAsLongAsTheCommitsFail) {
  EXPECT_EQ(store.trouble(), StoreTrouble::None);
  disk.failuresToCome = 2;
  store.setInt("saveMyCoin", 1);
  EXPECT_FALSE(store.commitFrame());
  EXPECT_EQ(store.trouble(), StoreTrouble::DiskFull);
  EXPECT_FALSE(store.commitFrame());
  EXPECT_EQ(store.trouble(), StoreTrouble::DiskFull);
  EXPECT_TRUE(store.commitFrame());
  EXPECT_EQ(store.trouble(), StoreTrouble::None);

  Store unsaved(StoreTrouble::AnotherCopyRunning);
  unsaved.setInt("saveMyCoin", 1);
  EXPECT_TRUE(unsaved.commitFrame());
  EXPECT_EQ(unsaved.trouble(), StoreTrouble::AnotherCopyRunning);
  EXPECT_FALSE(unsaved.markStartedWell());
  EXPECT_FALSE(unsaved.rollBackToBackup());
  EXPECT_EQ(unsaved.getInt("saveMyCoin"), 1);
}

// Rolling back undoes the failed start's progress in memory too, including what it had not yet
// committed, and leaves nothing to be written over the backup's progress.
TEST_F(StoreCommits, ARollBackReplacesTheProgressInMemory) {
  store.setInt("saveMyCoin", 100);
  store.setString("saveLanguage", "En");
  store.commitFrame();
  ASSERT_TRUE(store.markStartedWell());
  store.setString("saveLanguage", "Dn");
  store.setInt("saveMyLevel", 2);
  store.commitFrame();
  store.setInt("saveMyCoin", 5);
  disk.failuresToCome = 1;
  EXPECT_FALSE(store.commitFrame());

  ASSERT_TRUE(store.rollBackToBackup());
  EXPECT_EQ(store.getString("saveLanguage"), "En");
  EXPECT_EQ(store.getInt("saveMyCoin"), 100);
  EXPECT_FALSE(store.hasKey("saveMyLevel"));
  EXPECT_FALSE(store.hasPendingChanges());
  EXPECT_EQ(store.trouble(), StoreTrouble::None);
  const std::size_t batches = disk.batches.size();
  EXPECT_TRUE(store.commitFrame());
  EXPECT_EQ(disk.batches.size(), batches);
}

// The driver checks and dumps keys with their types; a deleted key not yet committed is gone.
TEST(StoreInspection, ShowsLiveKeysInOrderWithTheirTypes) {
  Store store;
  store.setInt("saveB", 1);
  store.setString("saveA", "x");
  store.setFloat("saveC", 0.5f);
  store.commitFrame();
  store.deleteKey("saveC");
  const std::vector<StoreBackend::Row> expected = {{"saveA", std::string("x")}, {"saveB", 1}};
  EXPECT_EQ(store.entries(), expected);
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(store.peek("saveB")));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(store.peek("saveC")));
}

TEST(StoreFrames, TheEndOfEachFrameCommitsWithoutAnExplicitSave) {
  Disk disk;
  {
    Store store(std::make_unique<DiskBackend>(disk));
    World world;
    world.addFrameListener(&store);
    store.setInt("saveMyCoin", 10);
    world.frame(kFrameAt60);
    EXPECT_EQ(disk.batches.size(), 1u);
    store.setInt("saveMyCoin", 20);
    world.removeFrameListener(&store);
  }
  // The last change, made after the last frame, is written at exit.
  EXPECT_EQ(std::get<std::int32_t>(disk.rows.at("saveMyCoin")), 20);
  EXPECT_EQ(disk.batches.size(), 2u);
}

}  // namespace
}  // namespace engine
