// First-time hints: a hint that comes back after a relaunch nags the player every visit; one
// that a close button leaves behind keeps the input gate shut.

#include "Scripts/Global/Presentation/TutorialManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "tests/support/TownTestWorld.h"

namespace {

// Every test starts from an English save and a room with four panels, one for each row of the
// small table below.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() {
    game.store.setString(savekey::Language, "En");
    // Each cell is unique, so a wrong row or language column shows in the text: row 3 reads
    // "Field" in En and "Ko3" in Ko.
    game.resources.add("CSV/Tutorial.csv", "message_Ko,message_En\nKo0,Decorate\nKo1,Drag\nKo2,Cats\nKo3,Field\n");
    game.scenes["Room"] = [](engine::World& w) {
      using namespace towntest;
      engine::GameObject& root = object(w, "Tutorial");
      root.addComponent<UITouch>();
      auto& manager = root.addComponent<TutorialManager>();
      for (int i = 0; i < 4; ++i) {
        engine::GameObject& panel = object(w, "Panel", &root);
        manager.tutorialList.emplace_back(&panel);
        manager.textList_TutorialMessage.emplace_back(&text(w, "Text", &panel));
      }
    };
    game.open("Room");
    game.frames(1);
  }

  // Looked up afresh on each call, because opening the room again after a relaunch builds a new
  // manager.
  TutorialManager& tutorials() { return *TutorialManager::instance; }
  bool up(int id) { return tutorials().tutorialList[static_cast<std::size_t>(id)]->activeSelf(); }

  TownTestWorld game;
};

TEST_F(TutorialTest, PanelsStartHiddenAndTaggedByTheirId) {
  for (int id = 0; id < 4; ++id) {
    EXPECT_FALSE(up(id));
    EXPECT_EQ(tutorials().tutorialList[static_cast<std::size_t>(id)]->tag(), std::to_string(id));
  }
}

TEST_F(TutorialTest, AHintShowsOnceAndCountsAsSeenTheMomentItShows) {
  tutorials().SetTutorial(3);
  EXPECT_TRUE(up(3));
  EXPECT_EQ(tutorials().textList_TutorialMessage[3]->text, "Field");
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_EQ(game.store.getInt(savekey::Tutorial(3)), 1);

  // The game is closed with the hint on screen and started again.
  game.relaunch();
  game.open("Room");
  game.frames(1);
  // The flag saved before the relaunch makes SetTutorial return before it reaches ShowTutorial, so
  // neither the panel nor the input flag changes.
  tutorials().SetTutorial(3);
  EXPECT_FALSE(up(3));
  EXPECT_FALSE(UITouch::boolUIOn);
}

TEST_F(TutorialTest, ShowTutorialShowsASeenHintAgain) {
  // With this flag set SetTutorial(1) would do nothing; ShowTutorial does not read it.
  game.store.setInt(savekey::Tutorial(1), 1);
  tutorials().ShowTutorial(1);
  EXPECT_TRUE(up(1));
  EXPECT_EQ(tutorials().textList_TutorialMessage[1]->text, "Drag");
}

TEST_F(TutorialTest, OneCloseButtonPutsAwayEveryHintAndClearsTheGate) {
  tutorials().SetTutorial(0);
  tutorials().SetTutorial(1);
  EXPECT_TRUE(up(0));
  EXPECT_TRUE(up(1));
  // Both hints share one input flag, so it may drop only because this call hides every panel
  // together.
  tutorials().Btn_CloseTutorial();
  EXPECT_FALSE(up(0));
  EXPECT_FALSE(up(1));
  EXPECT_FALSE(UITouch::boolUIOn);
}

}  // namespace
