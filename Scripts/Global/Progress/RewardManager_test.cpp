// The reward window: the player must see what they got, and its follow-ups (the cat animation of
// a furniture piece, the mine's way out, the owed level-up window) must come in their order.

#include "Scripts/Global/Progress/RewardManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/WitchRoom/EditRoomManager.h"
#include "Scripts/WitchRoom/FurnitureManager.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

constexpr const char* kPanel = "RewardWindow/PanelReward";
constexpr const char* kIcon = "RewardWindow/PanelReward/Window/ImageIcon";
constexpr const char* kName = "RewardWindow/PanelReward/Window/TextRewardName";
constexpr const char* kMessage = "RewardWindow/PanelReward/Window/TextRewardMessage";
constexpr const char* kConfirm = "RewardWindow/PanelReward/Window/Buttons/BtnConfirm";
constexpr const char* kPlace = "RewardWindow/PanelReward/Window/Buttons/BtnConfirm_Place";
// A Claire animation that comes with one of her pieces.
constexpr const char* kAnimation = "Claire_Swing_Dozing";
constexpr int kAnimationId = 300102;

class RewardTest : public ::testing::Test {
 protected:
  RewardTest() { game.launch(); }

  RewardManager& reward() { return *RewardManager::instance; }
  int moneyLayer() { return game.object("MyMoney").getComponent<engine::Canvas>()->sortingOrder; }
  const std::string& icon() { return game.object(kIcon).getComponent<engine::Image>()->sprite; }
  void openFurnitureWithAnimation() {
    RewardManager::strCatAnimation = kAnimation;
    reward().OpenItemReward("Furniture", "WI_Claire_FlowerSwing", "Flower Swing", true);
  }

  MainScreenTestWorld game;
};

TEST_F(RewardTest, EachKindOfRewardShowsItsIconNameMessageAndSound) {
  struct Case {
    const char* what;
    std::function<void(RewardManager&)> open;
    const char* icon;
    const char* name;
    const char* message;
    bool place;
    bool raisesMoney;
    const char* sound;
  };
  const std::vector<Case> cases = {
      {"coins", [](RewardManager& r) { r.OpenMoneyReward("Coin", 1500); }, "Icon/icon_Coin01", "1,500 Coins",
       "You got a reward!", false, true, "success"},
      {"cash", [](RewardManager& r) { r.OpenMoneyReward("Cash", 20); }, "Icon/icon_Cash03", "20 Moonstones",
       "You got a reward!", false, true, "success"},
      {"a room skin", [](RewardManager& r) { r.OpenItemReward("RoomSkin", "Floor02", "Oak Floor", true); },
       "Icon/RoomSkin/I_Floor02", "Oak Floor", "Ta-da! Look what you got!", true, false, "cat"},
      {"a pet", [](RewardManager& r) { r.OpenItemReward("Pet", "Hen", "Hen", false); }, "Icon/Pet/I_Hen", "Hen",
       "Ta-da! Look what you got!", false, false, "cat"},
      {"a gift", [](RewardManager& r) { r.OpenGiftReward("PU_FishCookie", "Fish Cookie"); },
       "Icon/Inventory/I_PU_FishCookie", "Fish Cookie", "A gift has arrived!", false, false, "cat"},
      {"a home gift", [](RewardManager& r) { r.OpenHomeGiftReward(1200); }, "Icon/icon_Cash03", "1,200 Moonstones",
       "A gift has arrived!", false, true, "success"},
      {"toys", [](RewardManager& r) { r.OpenToyReward(3); }, "Icon/icon_Toy", "Toy Mouse x3", "You got a reward!",
       false, false, "cat"},
  };
  for (const Case& c : cases) {
    game.audio.clear();
    c.open(reward());
    EXPECT_TRUE(game.shown(kPanel)) << c.what;
    EXPECT_EQ(icon(), c.icon) << c.what;
    EXPECT_EQ(game.text(kName), c.name) << c.what;
    EXPECT_EQ(game.text(kMessage), c.message) << c.what;
    EXPECT_EQ(game.shown(kPlace), c.place) << c.what;
    EXPECT_EQ(moneyLayer(), c.raisesMoney ? 11 : 0) << c.what;
    EXPECT_TRUE(UITouch::boolUIOn) << c.what;
    game.run(0.35);
    EXPECT_EQ(game.audio.clips(), std::vector<std::string>{c.sound}) << c.what;

    EXPECT_TRUE(game.tap(kConfirm));
    EXPECT_FALSE(game.shown(kPanel)) << c.what;
    EXPECT_EQ(moneyLayer(), 0) << c.what;
    EXPECT_FALSE(UITouch::boolUIOn) << c.what;
  }
}

// A store-like window keeps the money display where it put it, through the reward's open and close.
TEST_F(RewardTest, AMoneyRewardOverAStoreLeavesTheMoneyDisplayAlone) {
  MyMoneyManager::instance->MyMoneySortingOrderUp();
  RewardManager::boolStoreMode = true;
  reward().OpenMoneyReward("Cash", 10);
  EXPECT_EQ(moneyLayer(), 11);
  MyMoneyManager::instance->MyMoneySortingOrderDown();
  reward().CloseReward();
  EXPECT_EQ(moneyLayer(), 0);
  MyMoneyManager::instance->MyMoneySortingOrderUp();
  reward().OpenMoneyReward("Cash", 10);
  reward().CloseReward();
  EXPECT_EQ(moneyLayer(), 11);
}

// The achievements window holds the gate; a reward over it must not let world touches through.
TEST_F(RewardTest, ClosingTheWindowGivesTheGateBackAsItFoundIt) {
  UITouch::boolUIOn = true;
  reward().OpenMoneyReward("Cash", 10);
  reward().CloseReward();
  EXPECT_TRUE(UITouch::boolUIOn);
}

TEST_F(RewardTest, AFurniturePieceWithoutAnAnimationShowsOneWindow) {
  reward().OpenItemReward("Furniture", "WI_001", "Chair", true);
  EXPECT_EQ(icon(), "Icon/Furniture/I_WI_001");
  reward().CloseReward();
  EXPECT_FALSE(game.shown(kPanel));
}

TEST_F(RewardTest, AFurniturePiecesAnimationIsOwnedWhenItsWindowOpensAndShownAfterIt) {
  openFurnitureWithAnimation();
  EXPECT_EQ(game.store.getInt(savekey::CatAnimation(kAnimation)), 1);
  EXPECT_EQ(game.store.getInt(savekey::MyCollection(kAnimationId)), 1);
  EXPECT_TRUE(game.store.hasKey(savekey::CatAnimationCategory_New("Claire")));
  EXPECT_EQ(game.store.getInt(savekey::CatAnimationCategory_New("Claire")), 0);
  EXPECT_TRUE(game.store.hasKey(savekey::EditCat_New));
  EXPECT_EQ(icon(), "Icon/Furniture/I_WI_Claire_FlowerSwing");

  game.run(0.35);
  game.audio.clear();
  reward().CloseReward();
  EXPECT_TRUE(game.shown(kPanel));
  EXPECT_EQ(icon(), std::string("Icon/CatAnimation/I_") + kAnimation);
  EXPECT_EQ(game.text(kName), "Claire");
  EXPECT_EQ(game.text(kMessage), "You got a new cat pose!");
  EXPECT_TRUE(game.shown(kPlace));
  EXPECT_EQ(RewardManager::strCatAnimation, "none");
  game.run(0.35);
  EXPECT_EQ(game.audio.clips(), std::vector<std::string>{"cat"});

  reward().CloseReward();
  EXPECT_FALSE(game.shown(kPanel));
}

// Closing the game while the piece's window shows: the animation stays owned with the piece.
TEST_F(RewardTest, AnAnimationSurvivesARelaunchWhileThePiecesWindowShows) {
  openFurnitureWithAnimation();
  game.relaunch();
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_EQ(RewardManager::strCatAnimation, "none");
  EXPECT_EQ(game.store.getInt(savekey::CatAnimation(kAnimation)), 1);
  EXPECT_EQ(game.store.getInt(savekey::MyCollection(kAnimationId)), 1);
}

// The place button puts the piece it shows into the witch's room: from another place by going home
// first, at home at once. Either way the room editor is open with the piece at the view's centre,
// in front of what was placed before, selected, and the list closed so it can be carried.
TEST_F(RewardTest, ThePlaceButtonPutsTheShownPieceIntoTheRoom) {
  const auto placedAt = [this](const char* image) {
    return game.object(std::string("Room/Furniture/") + image).position();
  };
  game.store.setInt(savekey::MyCollection(200004), 1);
  game.store.setInt(savekey::MyCollection(200005), 1);
  reward().OpenItemReward("Furniture", "WI_004", "Bubbling Cauldron", true);
  ASSERT_TRUE(game.tap(kPlace));
  EXPECT_FALSE(game.shown(kPanel));
  game.run(1.0);
  ASSERT_EQ(game.world->activeSceneName(), "WitchRoom");
  EXPECT_TRUE(game.shown("Room/Furniture/WI_004"));
  EXPECT_NEAR(placedAt("WI_004").x, 1.73f, 1e-4f);
  EXPECT_NEAR(placedAt("WI_004").z, 5.4f - 10.1f, 1e-4f);
  EXPECT_EQ(game.store.getFloat(savekey::FurnitureScaleX("WI_004")), 1.0f);
  EXPECT_TRUE(game.shown("Canvas/EditRoom"));
  EXPECT_FALSE(game.shown("Canvas/EditRoom/ImageInventory"));
  EXPECT_TRUE(FurnitureManager::boolDelete);
  EXPECT_EQ(FurnitureManager::furnitureImage, "WI_004");
  EXPECT_EQ(EditRoomManager::strPlaceFromReward, "");

  reward().OpenItemReward("Furniture", "WI_005", "Pumpkin Lantern", true);
  ASSERT_TRUE(game.tap(kPlace));
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_TRUE(game.shown("Room/Furniture/WI_005"));
  EXPECT_NEAR(placedAt("WI_005").z, 5.4f - 10.2f, 1e-4f);
  EXPECT_EQ(FurnitureManager::furnitureImage, "WI_005");

  // A window that showed no piece places nothing: its place button only closes it.
  reward().OpenItemReward("Furniture", "WI_005", "Pumpkin Lantern", false);
  reward().OpenCatAnimationReward(kAnimation);
  ASSERT_TRUE(game.tap(kPlace));
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_EQ(FurnitureManager::furnitureImage, "WI_005");
}

TEST_F(RewardTest, ClosingACoinRewardOpensTheLevelUpItIsOwed) {
  game.store.setInt(savekey::MyExp, 40);
  game.relaunch();
  MyLevelManager::instance->AddExp(10);
  reward().OpenMoneyReward("Coin", 140);
  EXPECT_FALSE(game.shown("MainMenu/PanelLevelUp"));
  reward().CloseReward();
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_TRUE(game.shown("MainMenu/PanelLevelUp"));
  EXPECT_FALSE(MyLevelManager::boolLevelUp);
  // The money display comes back up for the level-up window's payment.
  EXPECT_EQ(moneyLayer(), 11);
}

TEST_F(RewardTest, ClosingAMineRewardReturnsFromTheMine) {
  RewardManager::boolMine = true;
  reward().OpenToyReward(2);
  reward().CloseReward();
  game.run(0.4);
  EXPECT_EQ(game.world->activeSceneName(), "WitchFarm");
}

}  // namespace
