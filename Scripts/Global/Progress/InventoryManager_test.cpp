// The bag: what it lists, what selling takes and pays, and the quantity picker that repeats
// while held. A picker that runs away or stops short sells the wrong amount.

#include "Scripts/Global/Progress/InventoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/InventoryList.h"
#include "Scripts/Global/Progress/PutIntoBagManager.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

// Objects are looked up by these paths in the main screen, so moving one in the hierarchy means
// changing its path here.
constexpr const char* kBag = "MainMenu/PanelInventory";
constexpr const char* kSell = "MainMenu/PanelSellItem";
constexpr const char* kSellCount = "MainMenu/PanelSellItem/Window/Picker/TextSellCount";
constexpr const char* kSellPrice = "MainMenu/PanelSellItem/Window/Price/TextSellPrice";
constexpr const char* kPlus = "MainMenu/PanelSellItem/Window/Picker/BtnPlus";
constexpr const char* kMinus = "MainMenu/PanelSellItem/Window/Picker/BtnMinus";
constexpr const char* kConfirm = "MainMenu/PanelSellItem/Window/BtnSellConfirm";

constexpr int kPotion = 100101;
constexpr int kToy = 100201;          // list position 0, sells for 5
constexpr int kCrucianCarp = 100302;  // list position 2, sells for 8

// Each test gets a new fixture and so a new game world. Saved counts are written with hold()
// before launch, and bag() is usable only once the launch has created the manager.
class InventoryTest : public ::testing::Test {
 protected:
  // Writes the store directly instead of going through AddItem, so the item is not marked as
  // obtained.
  void hold(int itemId, int count) { game.store.setInt(savekey::MyInventoryCount(itemId), count); }
  int held(int itemId) { return game.store.getInt(savekey::MyInventoryCount(itemId)); }
  InventoryManager& bag() { return *InventoryManager::instance; }
  engine::GameObject& slot(int position) { return *bag().bgItemList.at(static_cast<std::size_t>(position)); }
  std::vector<int> shownSlots() {
    std::vector<int> out;
    for (std::size_t p = 0; p < bag().bgItemList.size(); ++p) {
      // A slot under an inactive parent is left out even if it is switched on itself, so the bag
      // has to be open for this list to mean anything.
      if (bag().bgItemList[p]->activeInHierarchy()) out.push_back(static_cast<int>(p));
    }
    return out;
  }
  void openSellWindow(int position) {
    bag().OpenInventory();
    // Goes through the slot's own button, so the path from a slot to DataSellItem is exercised as
    // well.
    engine::tapButton(*slot(position).getComponent<engine::Button>());
  }

  MainScreenTestWorld game;
};

TEST_F(InventoryTest, TheBagListsTheHeldItemsAndNeverThePotion) {
  hold(kPotion, 5);
  hold(kToy, 2);
  // Large enough to need a thousands separator, checked below as "1,200".
  hold(kCrucianCarp, 1200);
  game.launch();
  int nonPotionRows = 0;
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) nonPotionRows += row["kind"].asString() != "potion";
  // An assertion that stops the test, because the slots read below rely on the two sizes matching.
  ASSERT_EQ(bag().bgItemList.size(), static_cast<std::size_t>(nonPotionRows));
  EXPECT_EQ(InventoryManager::intList_ItemId.front(), kToy);

  EXPECT_TRUE(game.tap("MainMenu/UIMenu/MenuRow/btnInventory"));
  EXPECT_TRUE(game.shown(kBag));
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_EQ(game.text("MainMenu/PanelInventory/Window/TextTitle"), "Bag");
  // Position 1 is not held and stays hidden; the carp keeps slot 2 instead of moving up.
  EXPECT_EQ(shownSlots(), (std::vector<int>{0, 2}));
  const InventoryList& carp = *slot(2).getComponent<InventoryList>();
  EXPECT_EQ(carp.imageIcon->sprite, "Icon/Inventory/I_FI_CrucianCarp");
  EXPECT_EQ(carp.textItemCount->text, "1,200");
  EXPECT_EQ(carp.textItemPrice->text, "8");

  EXPECT_TRUE(game.tap("MainMenu/PanelInventory/Window/BtnClose"));
  EXPECT_FALSE(game.shown(kBag));
  EXPECT_FALSE(UITouch::boolUIOn);
}

TEST_F(InventoryTest, SellingTheWholeStockPaysAndRemovesTheSlotAtOnce) {
  hold(kToy, 1);
  hold(kCrucianCarp, 3);
  game.launch();
  openSellWindow(2);
  EXPECT_TRUE(game.shown(kSell));
  EXPECT_EQ(game.text("MainMenu/PanelSellItem/Window/TextItemName"), "Crucian Carp");
  EXPECT_EQ(game.text(kSellCount), "<color=#707D1D>1</color> / 3");
  EXPECT_EQ(game.text(kSellPrice), "8");
  // One tap more than the stock can use, and then another: the count goes 1, 2, 3 and stays, which
  // makes the price 3 x 8 = 24.
  for (int i = 0; i < 4; ++i) game.tap(kPlus);
  EXPECT_EQ(game.text(kSellCount), "<color=#707D1D>3</color> / 3");
  EXPECT_EQ(game.text(kSellPrice), "24");

  EXPECT_TRUE(game.tap(kConfirm));
  EXPECT_EQ(held(kCrucianCarp), 0);
  // The 10000 coins the test world starts with, plus the 24 from the sale.
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 10024);
  EXPECT_FALSE(game.shown(kSell));
  EXPECT_TRUE(game.shown(kBag));
  EXPECT_EQ(shownSlots(), std::vector<int>{0});
}

TEST_F(InventoryTest, WithOneItemHeldThePickerStaysAtOne) {
  hold(kToy, 1);
  game.launch();
  openSellWindow(0);
  game.tap(kPlus);
  game.tap(kMinus);
  // Longer than the 0.7 s before a first repeat, so a repeat left by either tap would have had its
  // chance to break the limits.
  game.run(1.0);
  EXPECT_EQ(bag().sellItemCount, 1);
}

// A tap is one step, from its click; the repeat it starts ends with the release.
TEST_F(InventoryTest, AQuickTapOnPlusIsOneStep) {
  // Plenty of stock, so that a repeat running on after the tap would show in the count instead of
  // being stopped by the limit.
  hold(kToy, 50);
  game.launch();
  openSellWindow(0);
  game.tap(kPlus);
  game.run(2.0);
  EXPECT_EQ(bag().sellItemCount, 2);
}

TEST_F(InventoryTest, HoldingPlusRepeatsAfterAPauseEverFasterUpToTheStock) {
  hold(kToy, 100);
  game.launch();
  openSellWindow(0);
  // Calls the handler directly, so there is no click step and no release; the count starts from 1.
  bag().PointerDownPlus();
  std::vector<int> stepFrames;
  int last = bag().sellItemCount;
  // Ten seconds at 60 frames each. The run needs about 4: 0.5 s of pause, 2.1 s for the first
  // twenty steps, then 79 steps at one a frame.
  for (int frame = 1; frame <= 60 * 10; ++frame) {
    game.frames(1);
    if (bag().sellItemCount != last) {
      stepFrames.push_back(frame);
      last = bag().sellItemCount;
    }
  }
  EXPECT_EQ(bag().sellItemCount, 100);
  // From 1 to 100 takes 99 steps. Two steps in one frame would be recorded once and make the list
  // too short.
  ASSERT_EQ(stepFrames.size(), 99u);
  EXPECT_EQ(stepFrames[0], 42) << "0.5 s before repeating, then the first interval of 0.2 s";
  // 0.19 s and 0.18 s, in whole frames.
  EXPECT_EQ(stepFrames[1] - stepFrames[0], 12);
  // A wait ends on the first frame at or past its time: 0.19 s is 11.4 frames, so 12, and 0.18 s
  // is 10.8, so 11.
  EXPECT_EQ(stepFrames[2] - stepFrames[1], 11);
  // Compares each gap with the one before it, so it starts at the third step.
  for (std::size_t i = 2; i < stepFrames.size(); ++i) {
    EXPECT_LE(stepFrames[i] - stepFrames[i - 1], stepFrames[i - 1] - (i > 1 ? stepFrames[i - 2] : 0)) << i;
  }
  EXPECT_EQ(stepFrames.back() - stepFrames[stepFrames.size() - 2], 1) << "once the interval is spent, a step a frame";
}

// The release lets the step the picker is already waiting for happen, and nothing after it.
TEST_F(InventoryTest, ReleasingStopsTheRepeatAfterTheStepItWasWaitingFor) {
  hold(kToy, 100);
  game.launch();
  openSellWindow(0);
  // This first press leaves a sequence waiting. If the second press did not stop it, both would
  // step at about 0.7 s and the count would be 8, not 9.
  bag().PointerDownMinus();
  bag().PointerUp();
  // Set by hand because the count opens at 1, where minus has no room to step.
  bag().sellItemCount = 10;
  bag().PointerDownMinus();
  game.run(0.75);
  EXPECT_EQ(bag().sellItemCount, 9);
  bag().PointerUp();
  // The step due at 0.89 s still comes and gives 8; the flag is checked right after it, so no
  // further step follows.
  game.run(2.0);
  EXPECT_EQ(bag().sellItemCount, 8);
}

TEST_F(InventoryTest, AddingAnItemMarksItObtainedEvenWhenNoneArrive) {
  game.launch();
  bag().AddItem(kCrucianCarp, 0);
  EXPECT_EQ(game.store.getInt(savekey::MyCollection(100302)), 1);
  bag().AddItem(kCrucianCarp, 4);
  bag().LoseItem(kCrucianCarp, 1);
  // 0 + 4 - 1: the earlier call with 0 changed the mark but not the count.
  EXPECT_EQ(held(kCrucianCarp), 3);
}

TEST_F(InventoryTest, TheIntoTheBagIconReplaysWithTheCollectedGoodsIcon) {
  game.launch();
  const engine::Image& icon = *PutIntoBagManager::instance->imageItem;
  const engine::Animator& flight = *icon.gameObject().getComponent<engine::Animator>();
  EXPECT_FALSE(icon.gameObject().activeSelf());
  PutIntoBagManager::instance->ShowPutIntoIcon(kCrucianCarp);
  EXPECT_TRUE(icon.gameObject().activeInHierarchy());
  EXPECT_EQ(icon.sprite, "Icon/Inventory/I_FI_CrucianCarp");
  // Compared relative to this reading, so the test does not depend on how many restarts the first
  // showing made.
  const auto flights = flight.restarts();
  PutIntoBagManager::instance->ShowPutIntoIcon(kToy);
  EXPECT_EQ(flight.restarts(), flights + 1);
  EXPECT_EQ(icon.sprite, "Icon/Inventory/I_TO_ToyMouse");
  // An id with no item must leave both the running flight and the last icon untouched.
  PutIntoBagManager::instance->ShowPutIntoIcon(999999);
  EXPECT_EQ(flight.restarts(), flights + 1);
  EXPECT_EQ(icon.sprite, "Icon/Inventory/I_TO_ToyMouse");
}

}  // namespace
