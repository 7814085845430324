// The main menu: a button shows only once its flag is set and never under another row's flag;
// its label is also the title of the window it opens.

#include "Scripts/Global/Presentation/MenuManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

// The buttons are reached through MenuManager::instance, so a test must launch the game before it
// calls shownButtons.
class MenuTest : public ::testing::Test {
 protected:
  // Names come back in list order, so the comparisons check order as well as visibility.
  // activeSelf is the button's own switch, whatever its parents' state.
  std::vector<std::string> shownButtons() {
    std::vector<std::string> out;
    for (const auto& button : MenuManager::instance->btnList_Menu) {
      if (button->activeSelf()) out.push_back(button->name());
    }
    return out;
  }

  MainScreenTestWorld game;
};

TEST_F(MenuTest, AButtonShowsOnceItsFlagIsSetWhenTheSceneIsCreated) {
  game.launch();
  // The six buttons a fresh store already unlocks.
  const std::vector<std::string> newGame = {"btnInventory",  "btnMap",     "btnAchievement",
                                            "btnCollection", "btnCatalog", "btnOption"};
  EXPECT_EQ(shownButtons(), newGame);
  EXPECT_EQ(game.text("MainMenu/UIMenu/MenuRow/btnInventory/TextBtnInventory"), "Bag");
  EXPECT_EQ(game.text("MainMenu/UIMenu/MenuRow/btnMap/TextBtnMap"), "Town Map");
  // btnCraft is still hidden here, yet its label is set: awake writes labels without looking at
  // the flags.
  EXPECT_EQ(game.text("MainMenu/UIMenu/MenuRow/btnCraft/TextBtnCraft"), "Crafting");

  game.store.setInt(savekey::WorkShop, 1);
  // A value of 2 shows that any flag above 0 unlocks, not just 1.
  game.store.setInt(savekey::Crops01, 2);
  // Changing the store alone shows nothing new; the flags are read again when relaunch creates the
  // scene.
  EXPECT_EQ(shownButtons(), newGame);
  game.relaunch();
  EXPECT_EQ(shownButtons(), (std::vector<std::string>{"btnInventory", "btnCraft", "btnMap", "btnDailyMissions",
                                                      "btnAchievement", "btnCollection", "btnCatalog", "btnOption"}));
}

// A scene whose buttons are out of step with the table shows neither of the swapped buttons.
TEST_F(MenuTest, AButtonNamedForAnotherRowStaysHidden) {
  game.launch();
  auto& buttons = MenuManager::instance->btnList_Menu;
  // Slots 0 and 2 now hold each other's buttons, while slot 1 still matches its row and serves as
  // the control.
  std::swap(buttons[0], buttons[2]);
  // ControlMenuBtn never hides a button, so those shown at launch would otherwise stay on and
  // spoil the check.
  for (const auto& button : buttons) button->setActive(false);
  game.store.setInt(savekey::WorkShop, 1);
  MenuManager::instance->ControlMenuBtn();
  EXPECT_FALSE(buttons[0]->activeSelf());
  EXPECT_FALSE(buttons[2]->activeSelf());
  EXPECT_TRUE(buttons[1]->activeSelf());
}

TEST_F(MenuTest, ALabelLookUpThatFindsNothingKeepsTheLastLabel) {
  // Set before launch, because the menu reads the language once, in awake.
  game.store.setString(savekey::Language, "Ko");
  game.launch();
  MenuManager::instance->GetBtnName("Achievement");
  EXPECT_EQ(MenuManager::strBtnName, "업적");
  MenuManager::instance->GetBtnName("NoSuchButton");
  EXPECT_EQ(MenuManager::strBtnName, "업적");
}

TEST_F(MenuTest, TheMoreButtonTogglesItsPanel) {
  game.launch();
  EXPECT_FALSE(game.shown("MainMenu/UIMenu/ImageBtnMore"));
  // The first tap opens the panel and the second closes it, which checks that boolShowMore keeps
  // step with what is shown.
  ASSERT_TRUE(game.tap("MainMenu/UIMenu/BtnShowMore"));
  EXPECT_TRUE(game.shown("MainMenu/UIMenu/ImageBtnMore"));
  ASSERT_TRUE(game.tap("MainMenu/UIMenu/BtnShowMore"));
  EXPECT_FALSE(game.shown("MainMenu/UIMenu/ImageBtnMore"));
}

}  // namespace
