// A relaunch is a new process: nothing of the last run may survive in memory but what the
// services hold. These tests hold the one place that makes it so.

#include "apps/runtime/GameRuntime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/GameSettings.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "engine/core/Registry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/MemoryResources.h"
#include "tests/support/FrameTestWorld.h"

namespace {

namespace fs = std::filesystem;

struct ClassStatic {
  std::string owner;
  std::string member;
  std::string where;
};

// Every mutable class-wide field declared in the game's headers ("static inline T name ...;"),
// with the class it belongs to. Constants (constexpr, const) are not state.
std::vector<ClassStatic> gameClassStatics() {
  static const std::regex classHead(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
  static const std::regex member(
      R"(^\s*(?:static\s+inline|inline\s+static)\s+(?!constexpr\b)(?!const\b)[^=;{(]*?[\s*&>](\w+)\s*(?:=[^;]*|\{[^;]*\})?;)");
  std::vector<ClassStatic> found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(MOONPURR_SOURCE_DIR) / "Scripts")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::string owner;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, classHead)) owner = m[1];
      if (std::regex_search(line, m, member)) {
        found.push_back(
            {owner, m[1], fs::relative(entry.path(), MOONPURR_SOURCE_DIR).string() + ":" + std::to_string(n)});
      }
    }
  }
  return found;
}

TEST(ProcessStatics, EveryMutableClassStaticOfTheGameGoesBackToItsStartOnARelaunch) {
  const std::vector<ClassStatic> statics = gameClassStatics();
  // The scan itself must see the game's statics, or the check proves nothing.
  ASSERT_GT(statics.size(), 40u);
  for (const ClassStatic& s : statics) {
    EXPECT_TRUE(engine::Registry::global().resetsStatic(s.owner, s.member))
        << s.where << ": " << s.owner << "::" << s.member
        << " lives for the whole process but a relaunch does not reset it; register it in the class's "
           "ENGINE_CLASS block (staticValue, processStatic or liveInstance)";
  }
}

// Counts how often the game reads each text.
class CountingResources : public engine::MemoryResources {
 public:
  const std::string& text(std::string_view path) override {
    ++reads;
    return MemoryResources::text(path);
  }
  int reads = 0;
};

struct NoScenes : engine::SceneSource {
  void build(engine::World&, std::string_view) override {}
};

TEST(ProcessStatics, ARelaunchReadsEveryTableAgain) {
  NoScenes scenes;
  auto owned = std::make_unique<CountingResources>();
  CountingResources& resources = *owned;
  resources.add("CSV/Pet.csv", "name,price\nCow,100\n");
  app::GameRuntime game(app::GameServices::forTest(std::move(owned)), &scenes);
  game.launch("");
  CSVReader::Read("CSV/Pet");
  CSVReader::Read("CSV/Pet");
  EXPECT_EQ(resources.reads, 1) << "a table is read once per run";
  game.launch("");
  CSVReader::Read("CSV/Pet");
  EXPECT_EQ(resources.reads, 2);
}

TEST(ProcessStatics, TheServicesAreTheGamesOnlyWhileItRuns) {
  {
    FrameTestWorld game;
    EXPECT_EQ(&engine::store(), &game.store);
  }
  EXPECT_THROW(engine::store(), std::logic_error) << "a finished run leaves no store behind";
}

// The shipped settings keep the developer panel shut; --dev opens it in every mode, and a test's
// own content (no settings file) still reads every setting the game asks for.
TEST(GameServicesSettings, TheDeveloperOptionOpensThePanel) {
  for (const bool developer : {false, true}) {
    app::GameOptions options;
    options.resourcesDir = MOONPURR_RESOURCES_DIR;
    options.developer = developer;
    const auto services = app::GameServices::make(options, app::ServiceKind::Scripted);
    EXPECT_EQ(services->view().settings->flag(gamesetting::DeveloperPanel), developer);
  }
  const auto own = app::GameServices::forTest(std::make_unique<engine::MemoryResources>());
  EXPECT_FALSE(own->view().settings->flag(gamesetting::DeveloperPanel));
  EXPECT_EQ(own->view().settings->text(gamesetting::RewardedAdUnit), "");
}

}  // namespace

namespace {

// The shipped scenes, except that a start breaks while the save holds "saveStartBreaks": a save
// that stops the game at every start.
class BreakingScenes : public engine::SceneSource {
 public:
  explicit BreakingScenes(engine::Resources& resources) : loader_(resources) {
    loader_.setRowCounter(&CSVReader::CountRows);
  }
  void build(engine::World& world, std::string_view scene) override {
    if (engine::store().getInt("saveStartBreaks") == 1) throw std::runtime_error("the room cannot be built");
    loader_.build(world, scene);
  }

 private:
  engine::SceneLoader loader_;
};

TEST(SavedGameRecovery, AStartThatBreaksGoesBackToTheLastGoodStartAndSaysSo) {
  const fs::path folder = fs::temp_directory_path() / ("moonpurr-recovery-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  app::GameOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  options.saveDir = folder.string();
  auto services = app::GameServices::make(options, app::ServiceKind::Scripted);
  BreakingScenes scenes(services->resources());
  app::GameRuntime game(std::move(services), &scenes);
  engine::Store& store = game.services().store();
  const auto pastTheTitle = [] { TitleManager::boolTitleMode = false; };
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) game.world().frame(engine::kFrameAt60);
  };

  store.setString("saveLanguage", "En");
  game.launch("WitchRoom", pastTheTitle);
  frames(app::SaveKeeper::kSettleFrames + 1);
  store.setInt("saveStartBreaks", 1);
  frames(1);
  game.end();

  game.launchRecovering("WitchRoom", pastTheTitle);
  EXPECT_FALSE(store.hasKey("saveStartBreaks"));
  frames(2);
  ASSERT_TRUE(SystemMessage::instance);
  EXPECT_TRUE(SystemMessage::instance->panelSystemMessage->activeSelf());
  EXPECT_EQ(SystemMessage::instance->textSystemMessage->text,
            "Your saved game could not start, so it goes on\nfrom the last time it started well.");
  game.end();
  fs::remove_all(folder);
}

// A second copy of the game cannot have the save: it plays from memory, and the player hears why
// as soon as she is past the title.
TEST(SavedGameRecovery, ASecondCopyTellsThePlayerItIsNotSaving) {
  const fs::path folder = fs::temp_directory_path() / ("moonpurr-second-copy-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  app::GameOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  options.saveDir = folder.string();
  const auto first = app::GameServices::make(options, app::ServiceKind::Scripted);
  app::GameRuntime second(app::GameServices::make(options, app::ServiceKind::Scripted));
  EXPECT_EQ(second.services().store().trouble(), engine::StoreTrouble::AnotherCopyRunning);
  engine::Store& store = second.services().store();
  store.setString("saveLanguage", "En");
  // Today's reset already ran: the room opens past the title.
  store.setString("saveExitGameDate", "2024-01-01");
  store.setInt("saveExitDay", 1);
  second.launch("WitchRoom", [] { TitleManager::boolTitleMode = false; });
  for (int i = 0; i < app::SaveKeeper::kSettleFrames; ++i) second.world().frame(engine::kFrameAt60);
  ASSERT_TRUE(SystemMessage::instance);
  EXPECT_TRUE(SystemMessage::instance->panelSystemMessage->activeSelf());
  EXPECT_EQ(SystemMessage::instance->textSystemMessage->text,
            "The game is already open in another window.\nNothing you do now will be saved.");
  second.end();
  fs::remove_all(folder);
}

}  // namespace
