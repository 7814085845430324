// Numbered texts: the text a player reads for a given id, in the chosen language.

#include "Scripts/Global/Frame/SystemTextManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/FrameTestWorld.h"

namespace {

class SystemTextManagerTest : public ::testing::Test {
 protected:
  SystemTextManagerTest() {
    // Id 1628 appears twice, with another id between its rows, so the duplicate test covers rows
    // that are not neighbours.
    game.resources.add("CSV/SystemMessage.csv",
                       "id,message_Ko,message_En\n"
                       "201,ko-ok,OK\n"
                       "1628,ko-first,Tap to start\n"
                       "301,ko-coins,Coins\n"
                       "1628,ko-second,Tap anywhere\n");
    game.scenes["Room"] = [](engine::World& w) { w.createObject("Texts").addComponent<SystemTextManager>(); };
  }

  // Returns the shared static text, so an id that is not found gives the result of the look-up
  // before it.
  std::string lookUp(int id) {
    SystemTextManager::instance->DataText(id);
    return SystemTextManager::stringSystemMessage;
  }

  FrameTestWorld game;
};

TEST_F(SystemTextManagerTest, ReadsTheColumnOfTheSavedLanguage) {
  struct Case {
    const char* language;
    int id;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{"En", 201, "OK"}, {"Ko", 201, "ko-ok"}, {"Ko", 301, "ko-coins"}}) {
    game.store.setString(savekey::Language, c.language);
    // The manager reads the language in `awake`, so the setting must be stored before the room is
    // opened, and the room opened afresh for each case.
    game.open("Room");
    EXPECT_EQ(lookUp(c.id), c.text) << c.language << " " << c.id;
  }
}

TEST_F(SystemTextManagerTest, ALaterRowWithTheSameIdWins) {
  game.store.setString(savekey::Language, "En");
  game.open("Room");
  EXPECT_EQ(lookUp(1628), "Tap anywhere");
}

TEST_F(SystemTextManagerTest, AnIdTheTableLacksLeavesThePreviousText) {
  game.store.setString(savekey::Language, "En");
  game.open("Room");
  // This first look-up puts a known text in place; otherwise the unknown id would have only the
  // cleared string to leave behind.
  EXPECT_EQ(lookUp(301), "Coins");
  EXPECT_EQ(lookUp(9999), "Coins");
}

// The language is read once at creation: a change shows when the scene is loaded again.
TEST_F(SystemTextManagerTest, KeepsItsLanguageUntilTheSceneReloads) {
  game.store.setString(savekey::Language, "En");
  game.open("Room");
  game.store.setString(savekey::Language, "Ko");
  // The store already says "Ko" here, but the live manager still builds its column name from "En".
  EXPECT_EQ(lookUp(201), "OK");
  game.open("Room");
  EXPECT_EQ(lookUp(201), "ko-ok");
}

TEST_F(SystemTextManagerTest, EachNewManagerClearsTheLastText) {
  game.store.setString(savekey::Language, "En");
  game.open("Room");
  // Leaves "OK" in the static string, so the empty string found below can only come from the
  // second manager's `awake`.
  lookUp(201);
  game.open("Room");
  EXPECT_EQ(SystemTextManager::stringSystemMessage, "");
}

}  // namespace
