// A game killed at any moment keeps the progress of the end of some frame. A child process plays
// frame after frame, acknowledging each committed frame through a pipe, and is killed with
// SIGKILL at a random moment; the save must then open without recovery and hold exactly the
// last acknowledged frame's state or the next one's (committed, but killed before it could say).
// Each round continues the same save, so later rounds also start from a killed game's WAL, and
// each start keeps a backup, so some kills land while the backups are written and renamed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SqliteStoreBackend.h"
#include "engine/platform/sqlite/TestSaveFolder.h"
#include "engine/services/Store.h"

namespace engine {
namespace {

constexpr int kRounds = 30;
constexpr int kMaxKillDelayMicroseconds = 20000;
// The child says so once the save is open; frames are numbered from 1.
constexpr int kOpened = 0;

std::string slotKey(int n) { return "saveSlot" + std::to_string(n); }
std::string realKey(int n) { return "saveReal" + std::to_string(n); }
std::string textKey(int n) { return "saveText" + std::to_string(n); }

// One frame of play: several keys of every type, a read-modify-write that would show a frame
// applied twice or half, deletes, type changes, multi-page strings, and now and then a reset.
// The state after frame f is a function of f alone, as long as frames run in order.
void playFrame(Store& store, int frame) {
  if (frame % 97 == 0) store.deleteAll();
  store.setInt("saveFrame", frame);
  store.setInt("saveMyCoin", store.getInt("saveMyCoin") + 7);
  store.setInt(slotKey(frame % 40), frame);
  store.deleteKey(slotKey((frame * 7 + 3) % 40));
  store.setFloat(realKey(frame % 9), static_cast<float>(frame) * 0.25f);
  store.setString(textKey(frame % 5), std::string(frame % 11 == 0 ? 6000 : 40, static_cast<char>('a' + frame % 26)));
  switch (frame % 3) {
    case 0:
      store.setInt("saveMixed", frame);
      break;
    case 1:
      store.setFloat("saveMixed", static_cast<float>(frame));
      break;
    default:
      store.setString("saveMixed", std::to_string(frame));
      break;
  }
}

std::vector<std::string> everyKey() {
  std::vector<std::string> keys = {"saveFrame", "saveMyCoin", "saveMixed"};
  for (int i = 0; i < 40; ++i) keys.push_back(slotKey(i));
  for (int i = 0; i < 9; ++i) keys.push_back(realKey(i));
  for (int i = 0; i < 5; ++i) keys.push_back(textKey(i));
  return keys;
}

// Runs in the child; never returns.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, int acknowledge) {
  setLogSink([](LogLevel, std::string_view) {});
  try {
    Store store(SqliteStoreBackend::open(folder));
    // The first scene is reached: kills counted from the start may land while the backups turn over.
    store.markStartedWell();
    if (::write(acknowledge, &kOpened, sizeof kOpened) != sizeof kOpened) ::_exit(4);
    for (int frame = store.getInt("saveFrame") + 1;; ++frame) {
      playFrame(store, frame);
      if (!store.commitFrame()) ::_exit(3);
      if (::write(acknowledge, &frame, sizeof frame) != sizeof frame) ::_exit(4);
    }
  } catch (...) {
    ::_exit(2);
  }
}

unsigned baseSeed() {
  if (const char* fixed = std::getenv("MOONPURR_CRASH_SEED"))
    return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
  return std::random_device{}();
}

TEST(StoreCrash, AKilledGameKeepsTheLastFrameItCommitted) {
  savetest::TestSaveFolder folder;
  Store model;  // the expected state, played forward in memory
  int modelFrame = 0;
  int lastAcknowledged = 0;
  int killedBeforeAcknowledging = 0;
  const unsigned base = baseSeed();

  for (int round = 0; round < kRounds; ++round) {
    const unsigned seed = base + static_cast<unsigned>(round);
    std::mt19937 random(seed);
    const int killAfter = std::uniform_int_distribution<int>(0, kMaxKillDelayMicroseconds)(random);
    // Every third kill counts from the child's start, so it may land while the save is opened,
    // checked and backed up; the others land while frames are played.
    const bool fromStart = round % 3 == 0;
    std::printf("[ crash    ] round %d seed %u: kill %d us after the %s\n", round, seed, killAfter,
                fromStart ? "start" : "save opened");
    SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed) +
                 " (MOONPURR_CRASH_SEED=" + std::to_string(base) + " replays the run)");
    std::fflush(stdout);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      playUntilKilled(folder.path(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    int frame = 0;
    const bool opened = fromStart || ::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame;
    ::usleep(static_cast<useconds_t>(killAfter));
    ::kill(child, SIGKILL);
    while (::read(pipeEnds[0], &frame, sizeof frame) == sizeof frame) {
      if (frame != kOpened) lastAcknowledged = frame;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(opened && WIFSIGNALED(status)) << "the child stopped by itself with code " << WEXITSTATUS(status);

    std::vector<std::string> warnings;
    LogSink previous = setLogSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
    {
      Store saved(SqliteStoreBackend::open(folder.path()));
      EXPECT_FALSE(saved.takeRecoveryNotice()) << "the killed game's save needed recovery";
      const int savedFrame = saved.getInt("saveFrame");
      ASSERT_TRUE(savedFrame == lastAcknowledged || savedFrame == lastAcknowledged + 1)
          << "saved frame " << savedFrame << ", last acknowledged " << lastAcknowledged;
      ASSERT_GE(savedFrame, modelFrame);
      while (modelFrame < savedFrame) playFrame(model, ++modelFrame);
      for (const std::string& key : everyKey()) {
        EXPECT_EQ(saved.hasKey(key), model.hasKey(key)) << key;
        EXPECT_EQ(saved.getInt(key), model.getInt(key)) << key;
        EXPECT_EQ(saved.getFloat(key), model.getFloat(key)) << key;
        EXPECT_EQ(saved.getString(key), model.getString(key)) << key;
      }
      killedBeforeAcknowledging += savedFrame == lastAcknowledged + 1;
      lastAcknowledged = savedFrame;
    }
    setLogSink(previous);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
  std::printf("[ crash    ] %d rounds, %d frames committed in all, %d kills between a commit and its acknowledgement\n",
              kRounds, lastAcknowledged, killedBeforeAcknowledging);
}

}  // namespace
}  // namespace engine
