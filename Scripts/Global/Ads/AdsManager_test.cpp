// The goods basket of the fishing, forest and farm offers, whatever the category holds against
// the window's slots: every normal good once up to the slots there are, the slots left over
// hidden through the reveal, and the rare slots drawn from the rare goods. And the witch pot's
// offer, which the alchemy room opens with the ad alone: it ignores the level and pays through
// the hook the alchemy book sets, on its own cool-down.

#include "Scripts/Global/Ads/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;

// The cases below place the number of normal goods under, at and over this slot count, so changing
// it means choosing new case numbers too.
constexpr int kSlots = 3;

// `paid` has to be the smaller of `normalGoods` and `kSlots`: four goods against three slots pay
// three.
struct BasketCase {
  const char* label;
  // Goods take the ids from 100301 upward, so ten is the most that fits before the rare good's
  // 100311.
  int normalGoods;
  // The normal goods paid, and the slots that show once the reveal is over.
  int paid;
};

class AdsBasketTest : public ::testing::TestWithParam<BasketCase> {
 protected:
  // Tables and saved values go in before the scene opens, so the managers find them however early
  // they read them. Widgets that the basket checks do not need, such as the offer's texts and
  // buttons, stay unset.
  AdsBasketTest() {
    std::string inventory =
        "id,name_En,image,category,kind,rarity,sellPrice\n100101,Witch Potion,PO_Witch,Potion,potion,rare,0\n";
    // Two goods give the rows 100301 with image FI_0 and 100302 with image FI_1, so the row number
    // can be read back from the sprite.
    for (int i = 0; i < GetParam().normalGoods; ++i) {
      inventory += std::to_string(100301 + i) + ",Fish,FI_" + std::to_string(i) + ",Fish,fish,normal,5\n";
    }
    // With a single rare fish the draw has one possible result, which lets the test name the exact
    // sprite and id.
    inventory += "100311,Koi,FI_Koi,Fish,fish,rare,50\n";
    game.resources.add("CSV/Inventory.csv", inventory);
    game.resources.add("CSV/AdsMessage.csv", "message_En\nOrders\nFish\n");
    game.store.setString(savekey::Language, "En");
    // One potion in the bag lets the test pay for the offer without waiting for an ad.
    game.store.setInt(savekey::MyInventoryCount(AdsManager::potionId), 1);
    game.scenes["Fishing"] = [](engine::World& w) {
      engine::GameObject& managers = object(w, "Managers");
      managers.addComponent<UITouch>();
      managers.addComponent<InventoryManager>();
      engine::GameObject& root = object(w, "Ads");
      auto& ads = root.addComponent<AdsManager>();
      ads.panelAds = &object(w, "PanelAds", &root);
      ads.panelGetItem = &object(w, "PanelGetItem", &root);
      ads.btnConfirm_GetItem = &object(w, "BtnConfirm_GetItem", ads.panelGetItem.get());
      for (int i = 0; i < kSlots; ++i) {
        auto& slot = object(w, "ItemNormal" + std::to_string(i), ads.panelGetItem.get()).addComponent<engine::Image>();
        ads.itemList_Normal.emplace_back(&slot);
        // Each slot is registered twice, as an image in its own list and as an object in the list
        // of all slots, where the rare one comes last.
        ads.itemList_All.emplace_back(&slot.gameObject());
      }
      auto& rare = object(w, "ItemRare", ads.panelGetItem.get()).addComponent<engine::Image>();
      ads.itemList_Rare.emplace_back(&rare);
      ads.itemList_All.emplace_back(&rare.gameObject());
    };
    game.open("Fishing");
    game.frames(1);
  }

  TownTestWorld game;
};

TEST_P(AdsBasketTest, PaysEachNormalGoodOnceAndHidesTheSlotsLeftOver) {
  AdsManager& ads = *AdsManager::instance;
  ads.OpenPanelAds(AdsManager::kPurposeFish, "AdsAll");
  ads.Btn_ConfirmPotion();
  // Lets the payout and the reveal play out, because the checks below describe the window at rest.
  game.run(3.0);

  const int paid = GetParam().paid;
  for (int i = 0; i < kSlots; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    EXPECT_EQ(ads.itemList_Normal[i]->gameObject().activeSelf(), i < paid);
    if (i < paid) {
      EXPECT_EQ(ads.itemList_Normal[i]->sprite, "Icon/Inventory/I_FI_" + std::to_string(i));
    }
  }
  // This walks the goods, not the slots: with four goods, 100304 has no slot and must stay at 0.
  // Expecting exactly 1 for the others also catches a good paid twice.
  for (int i = 0; i < GetParam().normalGoods; ++i) {
    EXPECT_EQ(game.store.getInt(savekey::MyInventoryCount(100301 + i)), i < paid ? 1 : 0) << "good " << i;
  }
  EXPECT_TRUE(ads.itemList_Rare[0]->gameObject().activeSelf());
  EXPECT_EQ(ads.itemList_Rare[0]->sprite, "Icon/Inventory/I_FI_Koi");
  EXPECT_EQ(game.store.getInt(savekey::MyInventoryCount(100311)), 1);
  EXPECT_TRUE(ads.btnConfirm_GetItem->activeSelf());
  EXPECT_TRUE(UITouch::boolUIOn) << "the basket holds the input gate until it closes";
}

// Two goods leave slot 2 hidden, three fill the window, and four leave the last good unpaid.
INSTANTIATE_TEST_SUITE_P(Goods, AdsBasketTest,
                         ::testing::Values(BasketCase{"FewerGoodsThanSlots", 2, 2},
                                           BasketCase{"AsManyGoodsAsSlots", 3, 3},
                                           BasketCase{"MoreGoodsThanSlots", 4, 3}),
                         testsupport::ByLabel{});

class AdsWitchPotTest : public ::testing::Test {
 protected:
  AdsWitchPotTest() {
    // The description is picked by purpose, so "Brew" stands at row 3, counted from 0 after the
    // header, to match `kPurposeWitchPot`.
    game.resources.add("CSV/AdsMessage.csv", "message_En\n0\n1\n2\nBrew\n");
    game.store.setString(savekey::Language, "En");
    game.store.setInt(savekey::MyLevel, 1);
    // Starting from three shows that the ad adds to the saved count: the test expects 4, not 1.
    game.store.setInt(savekey::TodayAds, 3);
    game.scenes["AlchemyRoom"] = [](engine::World& w) {
      object(w, "Managers").addComponent<UITouch>();
      engine::GameObject& root = object(w, "Ads");
      auto& ads = root.addComponent<AdsManager>();
      ads.panelAds = &object(w, "PanelAds", &root);
      // The ad option starts hidden and the potion option shown, the reverse of what the test
      // expects, so opening the offer has to switch both.
      ads.bgAds = &object(w, "BgAds", ads.panelAds.get(), false);
      ads.bgPotion = &object(w, "BgPotion", ads.panelAds.get());
      ads.btnConfirmAds = &towntest::button(w, "BtnConfirmAds", ads.bgAds.get());
      ads.textConfirmAds = &towntest::text(w, "TextConfirmAds", &ads.btnConfirmAds->gameObject());
      ads.textDescription = &towntest::text(w, "TextDescription", ads.panelAds.get());
      ads.panelBlack = &object(w, "PanelBlack", &root);
    };
    game.open("AlchemyRoom");
    game.frames(2);
  }

  TownTestWorld game;
};

TEST_F(AdsWitchPotTest, TheAdAloneFinishesTheBrewOnItsOwnCoolDown) {
  int brews = 0;
  // The hook is static and outlives the test, while the lambda holds a reference to the local
  // `brews`; it must be cleared before the test returns.
  AdsManager::completeMaking = [&brews] { ++brews; };
  AdsManager& ads = *AdsManager::instance;
  ads.OpenPanel_OnlyAds(AdsManager::kPurposeWitchPot, "AdsWitchPot");
  EXPECT_TRUE(ads.panelAds->activeSelf());
  EXPECT_TRUE(ads.bgAds->activeSelf()) << "no level rule for the brew";
  EXPECT_FALSE(ads.bgPotion->activeSelf());
  EXPECT_EQ(ads.textDescription->text, "Brew");
  ads.Btn_ConfirmAds();
  EXPECT_EQ(brews, 0) << "nothing is paid before the ad is watched";
  // The reward arrives during later frames, not inside the button call, hence the check for zero
  // brews just before.
  game.frames(3);
  EXPECT_EQ(brews, 1);
  EXPECT_EQ(game.store.getInt(savekey::TodayAds), 4);
  // The stamp must sit under the brew's own key alone; one under "AdsAll" would put the other
  // offers on cool-down as well.
  EXPECT_TRUE(game.store.hasKey(savekey::ResetTime("AdsWitchPot")));
  EXPECT_FALSE(game.store.hasKey(savekey::ResetTime("AdsAll")));
  EXPECT_FALSE(ads.panelBlack->activeSelf());
  // The EXPECT checks above do not leave the test when they fail, so this line is still reached;
  // an ASSERT in their place could skip it.
  AdsManager::completeMaking = nullptr;
}

}  // namespace
