// The dialogue window: a page that types too fast or too slow, a go-on button that comes early
// (skipping a page) or never (a stuck player), or a window that leaves the input gate set would
// all be felt at the first meeting with a neighbour.

#include "Scripts/Global/Town/DialogueManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "tests/support/TownTestWorld.h"

namespace {

class DialogueTest : public ::testing::Test {
 protected:
  DialogueTest() {
    game.store.setString(savekey::Language, "En");
    game.resources.add("CSV/Dialogue.csv",
                       "id,npc,where,dialogue_En\n"
                       "1,Owl,Ten,Abcdefghij\n"
                       "2,Owl,Trailing,Hi/\n"
                       "3,Owl,Twice,First\n"
                       "4,Owl,Twice,Second\n"
                       "5,Stranger,Hello,Who goes there\n"
                       "6,Owl,Korean,\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94\n");
    game.resources.add("CSV/NpcList.csv", "npc,npcName_En\nOwl,Mr. Owl\nFox,Ms. Fox\n");
    game.scenes["Place"] = [](engine::World& w) {
      using namespace towntest;
      engine::GameObject& root = object(w, "Dialogue");
      root.addComponent<UITouch>();
      auto& manager = root.addComponent<DialogueManager>();
      engine::GameObject& panel = object(w, "Panel", &root);
      manager.panelDialogue = &panel;
      manager.imageNpc = &object(w, "Portrait", &panel).addComponent<engine::Image>();
      manager.textName = &text(w, "Name", &panel);
      manager.textDialogue = &text(w, "Text", &panel);
      manager.btnNextDialogue = &button(w, "GoOn", &panel).gameObject();
    };
    game.open("Place");
    game.frames(1);
  }

  DialogueManager& dialogue() { return *DialogueManager::instance; }
  const std::string& shown() { return dialogue().textDialogue->text; }
  bool goOnShown() { return dialogue().btnNextDialogue->activeSelf(); }
  // Types the current page out and waits for its go-on button.
  void finishPage() {
    for (int i = 0; i < 600 && !goOnShown(); ++i) game.frames(1);
  }

  TownTestWorld game;
};

TEST_F(DialogueTest, ATenCharacterPageIsCompleteAfterTenStepsAndOffersGoOnOneStepLater) {
  dialogue().ShowDialogue("Owl", "Ten");
  EXPECT_TRUE(DialogueManager::boolDialogueOngoing);
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_TRUE(dialogue().panelDialogue->activeSelf());
  EXPECT_EQ(shown(), "");

  game.frames(17);  // 0.283 s: nine characters are due
  EXPECT_EQ(shown(), "Abcdefghi");
  game.frames(1);  // 0.300 s
  EXPECT_EQ(shown(), "Abcdefghij");
  EXPECT_FALSE(goOnShown());
  game.frames(1);  // 0.317 s
  EXPECT_FALSE(goOnShown());
  game.frames(1);  // 0.333 s: the step after the complete page
  EXPECT_TRUE(goOnShown());
  EXPECT_EQ(dialogue().dialogueNum, 1);
}

TEST_F(DialogueTest, AKoreanPageTypesOneSyllableAStep) {
  dialogue().ShowDialogue("Owl", "Korean");
  game.frames(4);  // 0.067 s: two syllables
  EXPECT_EQ(shown(), "\xEC\x95\x88\xEB\x85\x95");
  game.frames(5);  // 0.150 s: all five
  EXPECT_EQ(shown(), "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94");
}

TEST_F(DialogueTest, AnEmptyPieceIsAnEmptyPageThatStillWaitsForGoOn) {
  dialogue().ShowDialogue("Owl", "Trailing");
  ASSERT_EQ(dialogue().strDialogueList.size(), 2u);
  finishPage();
  EXPECT_EQ(shown(), "Hi");

  dialogue().Btn_NextDialogue();
  EXPECT_FALSE(goOnShown());
  EXPECT_EQ(shown(), "");
  game.frames(2);  // 0.033 s
  EXPECT_TRUE(goOnShown());
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(DialogueManager::boolDialogueOngoing);
}

TEST_F(DialogueTest, GoOnAfterTheLastPageClosesAndClearsTheGateInTheSameTap) {
  dialogue().ShowDialogue("Owl", "Ten");
  finishPage();
  dialogue().Btn_NextDialogue();
  EXPECT_FALSE(DialogueManager::boolDialogueOngoing);
  EXPECT_FALSE(UITouch::boolUIOn);
  EXPECT_FALSE(dialogue().panelDialogue->activeSelf());
}

TEST_F(DialogueTest, TheLastMatchingRowSpeaksAndAnUnknownPairRepeatsTheScenesLastDialogue) {
  dialogue().ShowDialogue("Owl", "Twice");
  finishPage();
  EXPECT_EQ(shown(), "Second");
  EXPECT_EQ(dialogue().textName->text, "Mr. Owl");
  EXPECT_EQ(dialogue().imageNpc->sprite, "Npc_Dialogue/Owl");

  // A neighbour missing from the list keeps the last portrait and name, and a pair the table
  // lacks the last text.
  dialogue().ShowDialogue("Stranger", "Nowhere");
  finishPage();
  EXPECT_EQ(shown(), "Second");
  EXPECT_EQ(dialogue().textName->text, "Mr. Owl");
  EXPECT_EQ(dialogue().imageNpc->sprite, "Npc_Dialogue/Owl");
}

TEST_F(DialogueTest, ADialogueAskedForOverAnotherTypesAloneFromItsStart) {
  dialogue().ShowDialogue("Owl", "Ten");
  game.frames(6);
  dialogue().ShowDialogue("Owl", "Twice");
  EXPECT_EQ(shown(), "");
  game.frames(60);
  EXPECT_EQ(shown(), "Second");
  EXPECT_EQ(dialogue().dialogueNum, 1);
}

TEST_F(DialogueTest, EachTalkAddsOneToTheNeighboursCounter) {
  for (int i = 0; i < 3; ++i) dialogue().SaveNpcDialogue("Owl");
  EXPECT_EQ(game.store.getInt(savekey::NpcDialogue("Owl")), 3);
  EXPECT_EQ(game.store.getInt(savekey::NpcDialogue("Fox")), 0);
}

TEST_F(DialogueTest, ASceneAlwaysOpensWithNoDialogueGoingOn) {
  dialogue().ShowDialogue("Owl", "Ten");
  game.open("Place");
  EXPECT_FALSE(DialogueManager::boolDialogueOngoing);
  game.frames(1);
  EXPECT_FALSE(DialogueManager::instance->panelDialogue->activeSelf());
}

}  // namespace
