// The town hall's board icon bobs to call the player to fresh orders. Scripts see the door and
// the board; the icon's animation is checked here: on with no order cycle begun, still while the
// cycle runs (its last second included), on again one second later, and at rest once tapped.

#include "Scripts/TownHall/TownHallManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "tests/support/TownTestWorld.h"

namespace {

// Builds a small hall scene with a door, a board with an animated icon and a dialogue window. The
// saved values must be set before open(), because the hall reads them in start.
class TownHallTest : public ::testing::Test {
 protected:
  TownHallTest() {
    game.store.setString(savekey::Language, "En");
    // A cycle of 600 seconds puts the boundary between ages 600 and 601.
    game.store.setInt(savekey::MaxTime("Order"), 600);
    // The npc and where columns match the two arguments that the door's handler passes to
    // ShowDialogue.
    game.resources.add("CSV/Dialogue.csv", "id,npc,where,dialogue_En\n1,Elder,TownHallLocked,Hi\n");
    game.resources.add("CSV/NpcList.csv", "npc,npcName_En\nElder,Town Elder\n");
    game.scenes["Hall"] = [](engine::World& w) {
      using namespace towntest;
      engine::GameObject& root = object(w, "Hall");
      auto& hall = root.addComponent<TownHallManager>();
      hall.btnTownHallLocked = &button(w, "Door", &root).gameObject();
      engine::GameObject& board = button(w, "Board", &root).gameObject();
      hall.btnOrderBoard = &board;
      engine::GameObject& icon = object(w, "Icon", &board);
      icon.addComponent<engine::Animator>();
      hall.imageOrderBoardIcon = &icon;
      engine::GameObject& talk = object(w, "Dialogue");
      auto& dialogue = talk.addComponent<DialogueManager>();
      dialogue.panelDialogue = &object(w, "Panel", &talk);
      dialogue.btnNextDialogue = &button(w, "GoOn", &talk).gameObject();
    };
  }

  void open() {
    game.open("Hall");
    game.frames(1);
  }
  TownHallManager& hall() { return *TownHallManager::instance; }
  bool iconBobs() { return towntest::animating(*hall().imageOrderBoardIcon); }
  // Stamps the present moment and then moves the clock forward, so ordersBegan(600) followed by
  // open() gives a cycle that is 600 seconds old.
  void ordersBegan(int secondsAgo) {
    game.store.setString(savekey::ResetTime("Order"), game.clock.stamp());
    game.clock.jump(secondsAgo);
  }

  TownTestWorld game;
};

TEST_F(TownHallTest, TheIconBobsWhenNoOrderCycleHasBegun) {
  game.store.setInt(savekey::NpcDialogue("Elder"), 1);
  open();
  EXPECT_TRUE(iconBobs());
}

// An age equal to the maximum does not count as passed yet.
TEST_F(TownHallTest, TheIconRestsThroughTheCycleItsLastSecondIncluded) {
  game.store.setInt(savekey::NpcDialogue("Elder"), 1);
  ordersBegan(600);
  open();
  EXPECT_FALSE(iconBobs());
}

TEST_F(TownHallTest, TheIconBobsOneSecondAfterTheCycleEnds) {
  game.store.setInt(savekey::NpcDialogue("Elder"), 1);
  ordersBegan(601);
  open();
  EXPECT_TRUE(iconBobs());
}

// The elder has not been met here, and the cycle is only 10 of its 600 seconds old, so the bobbing
// at the end can come only from the dialogue path and not from the countdown.
TEST_F(TownHallTest, TheElderOpensTheBoardWithItsIconBobbing) {
  ordersBegan(10);
  open();
  EXPECT_FALSE(iconBobs());
  hall().Btn_TownHall_Locked();
  // Several frames pass with the window open to show that the board waits for the close and not
  // for a delay.
  game.frames(5);
  EXPECT_FALSE(hall().btnOrderBoard->activeSelf());
  DialogueManager::instance->CloseDialogue();
  game.frames(2);
  EXPECT_TRUE(hall().btnOrderBoard->activeSelf());
  EXPECT_TRUE(iconBobs());
}

TEST_F(TownHallTest, TappingTheBoardPutsItsIconAtRestAtNormalSize) {
  game.store.setInt(savekey::NpcDialogue("Elder"), 1);
  open();
  // An uneven scale stands for an animation stopped midway, so the final check fails if the
  // handler only disables the animator.
  hall().imageOrderBoardIcon->transform().localScale = {1.2f, 1.2f, 1.0f};
  hall().Btn_IconAnimationOff();
  EXPECT_FALSE(iconBobs());
  EXPECT_EQ(hall().imageOrderBoardIcon->transform().localScale, (engine::Vec3{1.0f, 1.0f, 1.0f}));
}

}  // namespace
