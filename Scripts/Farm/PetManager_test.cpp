// A pet's production as the player meets it: the gauge fills with the countdown, the product
// pops up once the countdown is over (rarely the rare one, with its sparkle), the pet calls out
// in its own voice, and the count shown after a collection is the one from before it.

#include "Scripts/Farm/PetManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Farm/FarmManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "engine/services/LocalTime.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::button;
using towntest::object;
using towntest::text;

// Has to equal the maxTime column of the pet table below, since the stamps and the expected gauge
// widths are worked out from it.
constexpr int kProductionSeconds = 600;

// Builds a farm with a single pet on a controlled clock, store and random source. A test first
// calls Own(), then sets a stamp or forces a draw if it needs one, and calls OpenFarm() last,
// because the pet reads all of these as it starts. With no stamp saved, the product is on offer as
// soon as the farm opens.
class PetManagerTest : public ::testing::Test {
 protected:
  PetManagerTest() {
    // The goods run in pairs: the pet with id n gives 100599 + 2n normally and the next id as its
    // rare product, so pet 2 gives 100603 or 100604.
    game.resources.add("CSV/Pet.csv",
                       "id,maxTime,cost,image,name_En,getItemNormal,getItemRare\n"
                       "1,600,3000,Pet_Hen,Hen,100601,100602\n2,600,5000,Pet_Silkie,Silkie,100603,100604\n"
                       "3,600,8000,Pet_Cow,Cow,100605,100606\n4,600,9000,Pet_Jersey,Jersey,100607,100608\n"
                       "5,600,9000,Pet_Sheep,Sheep,100609,100610\n6,600,9000,Pet_Black,Black,100611,100612\n");
    std::string inventory = "id,name_En,image,kind,sellPrice\n";
    // One row for each of the twelve goods named in the pet table. The image is FA_ plus the id,
    // which is where the expected icon paths come from.
    for (int id = 100601; id <= 100612; ++id) {
      inventory += std::to_string(id) + ",Good,FA_" + std::to_string(id) + ",farm,10\n";
    }
    game.resources.add("CSV/Inventory.csv", inventory);
    game.store.setString(savekey::Language, "En");
    game.store.setInt(savekey::Farm, 1);
    // The builder runs when the scene is opened and reads petIndex then, so Own() has no effect on
    // the tag if called later.
    game.scenes["Farm"] = [this](engine::World& w) {
      engine::GameObject& managers = object(w, "Managers");
      managers.addComponent<FarmManager>();
      managers.addComponent<AudioManager>();
      managers.addComponent<InventoryManager>();
      // Only the pet under test is in the scene: the others would draw from the same random source.
      engine::GameObject& spot = object(w, "Pet");
      spot.setTag(std::to_string(petIndex));
      auto& pet = spot.addComponent<PetManager>();
      pet.bgGage = &object(w, "BgGage", &spot);
      pet.imageGage = &object(w, "ImageGage", pet.bgGage.get());
      // ShowGage() leaves an object without a rect alone, and gaugeWidth() reads the rect
      // unchecked.
      pet.imageGage->ensureRect();
      pet.btnGetItem = &button(w, "BtnGetItem", &spot, true);
      pet.imageEffect = &object(w, "Sparkle", &pet.btnGetItem->gameObject());
      pet.imageItemCount = &object(w, "Count", &spot);
      pet.textItemCount = &text(w, "CountText", pet.imageItemCount.get());
    };
  }

  // Indexes count from 0 and the table's ids from 1, so pet index 4 is saved under id 5.
  void Own(int index) {
    petIndex = index;
    game.store.setInt(savekey::FarmPet(index + 1), 1);
  }
  // Back-dates the start of the cycle instead of moving the clock. The key depends on petIndex, so
  // Own() has to come first.
  void StartedSecondsAgo(int seconds) {
    game.store.setString(savekey::ResetTime(savekey::FarmPetCountdown(petIndex + 1)),
                         engine::formatStamp(engine::addSeconds(game.clock.now(), -seconds)));
  }
  void OpenFarm() {
    game.open("Farm");
    game.frames(1);
  }

  PetManager& pet() { return *game.world->findComponent<PetManager>(true); }
  // Both conditions matter: for a second after a tap the button is still active while it shrinks,
  // but it can no longer be tapped.
  bool offered() { return pet().btnGetItem->gameObject().activeSelf() && pet().btnGetItem->interactable; }
  float gaugeWidth() { return pet().imageGage->rect()->sizeDelta.x; }

  TownTestWorld game;
  int petIndex = 0;
};

TEST_F(PetManagerTest, TheGaugeFillsWithTheCountdownAndTheProductComesWhenItIsFull) {
  Own(0);
  // Half of 600 seconds at 80 / 600 units a second gives the width of 40 expected below.
  StartedSecondsAgo(kProductionSeconds / 2);
  OpenFarm();
  EXPECT_FLOAT_EQ(gaugeWidth(), 40.0f);
  EXPECT_FLOAT_EQ(pet().imageGage->rect()->sizeDelta.y, 12.0f);
  EXPECT_TRUE(pet().bgGage->activeSelf());
  EXPECT_FALSE(offered());

  // The stamp is changed with the farm open. The running timer reads the elapsed time again at
  // each fixed step, so it picks this up without a reload.
  StartedSecondsAgo(kProductionSeconds - 1);
  game.frames(2);
  EXPECT_FALSE(offered()) << "one second short of the full gauge";
  EXPECT_FLOAT_EQ(gaugeWidth(), 80.0f * 599.0f / 600.0f);
  game.run(1.0);
  EXPECT_FALSE(offered()) << "the whole production time, not yet passed";
  EXPECT_FLOAT_EQ(gaugeWidth(), 80.0f);
  game.run(1.0);
  EXPECT_TRUE(offered());
  EXPECT_FALSE(pet().bgGage->activeSelf());
  EXPECT_FALSE(pet().timerActive);
}

TEST_F(PetManagerTest, AStampThatCannotBeReadOffersTheProduct) {
  Own(0);
  // The text does not parse as a time, so Elapsed() has no value and start() goes straight to the
  // offer.
  game.store.setString(savekey::ResetTime(savekey::FarmPetCountdown(1)), "yesterday-ish");
  OpenFarm();
  EXPECT_TRUE(offered());
}

struct DrawCase {
  const char* label;
  int draw;
  int itemId;
  const char* icon;
  bool sparkle;
};

class PetManagerDraw : public PetManagerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PetManagerDraw, OneDrawInEightyFiveGivesTheRareProduct) {
  const DrawCase& c = GetParam();
  Own(1);
  // Forced before the farm opens, because an unstamped pet draws its product during start().
  game.random.force(c.draw);
  OpenFarm();
  ASSERT_TRUE(offered());
  EXPECT_EQ(pet().itemId, c.itemId);
  EXPECT_EQ(pet().btnGetItem->image->sprite, c.icon);
  EXPECT_EQ(pet().imageEffect->activeSelf(), c.sparkle);
  // Shows that the pet really used up the forced draw, so the result above did not come from some
  // other number.
  EXPECT_EQ(game.random.forcedLeft(), 0u);
}

// The draws sit on the edges of the range: 0 is the only rare one, 1 is the first normal one and
// 84 the last value that can be drawn.
INSTANTIATE_TEST_SUITE_P(Draws, PetManagerDraw,
                         ::testing::Values(DrawCase{"zero_rare", 0, 100604, "Icon/Inventory/I_FA_100604", true},
                                           DrawCase{"one_normal", 1, 100603, "Icon/Inventory/I_FA_100603", false},
                                           DrawCase{"last_normal", 84, 100603, "Icon/Inventory/I_FA_100603", false}),
                         testsupport::ByLabel{});

struct VoiceCase {
  const char* label;
  int index;
  const char* clip;
};

class PetManagerVoice : public PetManagerTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(PetManagerVoice, EachPetCallsOutInItsOwnVoiceWhenItsProductIsReady) {
  const VoiceCase& c = GetParam();
  Own(c.index);
  OpenFarm();
  ASSERT_TRUE(offered());
  // Comparing the whole list also fails if the call is played twice or another clip sounds with
  // it.
  EXPECT_EQ(game.audio.clips(), std::vector<std::string>{c.clip});
}

// Both pets of each kind are listed, since the voice comes from index / 2: 0 and 1 give 0, 2 and 3
// give 1, 4 and 5 give 2.
INSTANTIATE_TEST_SUITE_P(Pets, PetManagerVoice,
                         ::testing::Values(VoiceCase{"hen", 0, "chicken"}, VoiceCase{"silkie", 1, "chicken"},
                                           VoiceCase{"cow", 2, "cow"}, VoiceCase{"jersey", 3, "cow"},
                                           VoiceCase{"sheep", 4, "sheep"}, VoiceCase{"black_sheep", 5, "sheep"}),
                         testsupport::ByLabel{});

TEST_F(PetManagerTest, ACollectionShowsTheCountFromBeforeAndStartsTheNextCycle) {
  Own(0);
  game.store.setInt(savekey::MyInventoryCount(100601), 4);
  // Any draw but 0 gives the normal product, so the item collected is certain to be 100601, whose
  // count is set above.
  game.random.force(7);
  OpenFarm();
  ASSERT_TRUE(offered());
  pet().BtnGetItem();
  EXPECT_EQ(pet().textItemCount->text, "4");
  EXPECT_EQ(game.store.getInt(savekey::MyInventoryCount(100601)), 5);
  EXPECT_EQ(game.store.getString(savekey::ResetTime(savekey::FarmPetCountdown(1))),
            engine::formatStamp(game.clock.now()));
  EXPECT_FALSE(pet().btnGetItem->interactable) << "collected once";
  // No frame has run since the tap, so this width was drawn by BtnGetItem() itself.
  EXPECT_FLOAT_EQ(gaugeWidth(), 0.0f);
  EXPECT_TRUE(pet().bgGage->activeSelf());
  EXPECT_TRUE(pet().timerActive);
  // Just past kCollectedSeconds. The new cycle is still running, so the button is hidden along
  // with the count.
  game.run(1.1);
  EXPECT_FALSE(pet().btnGetItem->gameObject().activeSelf());
  EXPECT_FALSE(pet().imageItemCount->activeSelf());
}

}  // namespace
