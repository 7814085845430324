/*
 * Drives one crop field from a saved open flag and a saved countdown stamp. At scene start these
 * choose between locked, growing and ripe; while timerActive is set, each fixed step reads the
 * elapsed time again and ripens the crop once it runs out. The harvest panel works out the
 * payment, and confirming it pays the coins, stamps a new start and returns to growing. The unlock
 * magic saves the flag first, then plays a timed sequence that leaves the field ripe.
 */
#include "Scripts/WitchFarm/CropsManager.h"

#include <algorithm>
#include <cstdint>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Presentation/TutorialManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/CropStages.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void CropsManager::awake() {
  if (!instance) instance = this;
}

void CropsManager::start() {
  // Taken once and reused by each Timer() call, so it has to be set before SetStart(), which may
  // already call Timer().
  maxTime = countdown.MaxTime();
  setActive(panelGetGrops, false);
  setActive(btnConfirm_Ads, false);
  setActive(witch_Magic_Crops, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  // 0 in a new game: an odd value reads as the field not yet woken by magic.
  if (SavedFlag(savekey::Crops01) == 0) {
    LockCrops();
  } else {
    SetStart();
  }
}

void CropsManager::fixedUpdate() {
  if (timerActive) Timer();
}

void CropsManager::LockCrops() {
  timerActive = false;
  setActive(imageTimer, false);
  setActive(btnGetCrops, false);
  setActive(btn_CropsLocked, true);
  setActive(effectCrops, false);
  ShowCrops(CropStages::kBare);
}

void CropsManager::SetStart() {
  setActive(btn_CropsLocked, false);
  setActive(effectCrops, false);
  // A field opened but never harvested has no growth under way: it is ripe.
  if (!countdown.Elapsed()) {
    Harvest_Complete();
    return;
  }
  // Growing is shown first so that Timer() can overrule it: a growth that ended while the game was
  // closed turns ripe at once. In the other order the ripe crop would be covered until the next
  // fixed step.
  Harvest_Wait();
  Timer();
}

void CropsManager::ShowCrops(int cropsLv) { CropStages::Show(crops, cropsLv); }

void CropsManager::Harvest_Wait() {
  timerActive = true;
  CropStages::ShowGrowing(imageTimer, btnGetCrops, crops);
}

// Clearing timerActive ends the polling. The saved stamp stays, and a later scene start works out
// ripeness from it afresh.
void CropsManager::Harvest_Complete() {
  timerActive = false;
  CropStages::ShowRipe(imageTimer, btnGetCrops, crops);
}

void CropsManager::ResetTime() {
  totalSeconds = 0;
  countdown.Begin();
}

bool CropsManager::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

// The left test comes first and skips ShowRemaining() when no elapsed time could be read, so a
// leftover totalSeconds is not counted. With a length of 7200 and 10 elapsed, 7190 seconds remain
// and the field stays as it is.
void CropsManager::Timer() {
  // A stamp gone or unreadable is a growth that never began: the crop is ripe.
  if (!TimeSetting() || Countdown::ShowRemaining(textTimer, maxTime, totalSeconds, world().deltaTime())) {
    Harvest_Complete();
  }
}

int CropsManager::BonusCoin(int level, int perCoin, int maxCoin) {
  // The product is taken in 64 bits because a large level could overflow an int before the cap
  // applies. With the default values level 10 gives 500, and level 250 gives 12,500, cut to
  // 10,000.
  return static_cast<int>(std::min<std::int64_t>(maxCoin, static_cast<std::int64_t>(perCoin) * level));
}

void CropsManager::GetCrops() {
  const std::string coinWord = systemText(kCoinWordText);
  setText(textConfirm, systemText(kConfirmText));
  setText(textConfirmAds, systemText(kDoubleConfirmText) + " x2");
  setText(textMessage, systemText(kMessageText));
  const std::string bonusLabel = systemText(kBonusLabelText);

  setText(textReward01, NumberFormat::N0(defaultCoin) + " " + coinWord);
  // Stored when the panel opens and paid from there by the confirm handlers, so the sum paid is
  // the sum shown.
  bonusCoin = BonusCoin(store().getInt(savekey::MyLevel), perCoin, maxCoin);
  setText(textReward02,
          "+ " + NumberFormat::N0(bonusCoin) + " " + coinWord + "<color=#7D6251> (" + bonusLabel + ")</color>");
  setActive(panelGetGrops, true);
  // Harvest() clears this again; another way of closing the panel would have to clear it too.
  UITouch::boolUIOn = true;
}

void CropsManager::Btn_Confirm_GetReward() { Harvest(defaultCoin + bonusCoin); }

// Doubling comes after the cap: at level 250 this is 2 * (2000 + 10,000) = 24,000.
void CropsManager::Btn_Confirm_GetReward_Ads() { Harvest(2 * (defaultCoin + bonusCoin)); }

void CropsManager::Harvest(int coins) {
  UITouch::boolUIOn = false;
  setActive(panelGetGrops, false);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Coin", coins);
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Coin", coins);
  // The witch's field starts the countdown before it shows the growing crop: a growth time of a
  // second or less reads as ripe here and grows again until the next step ripens it.
  ResetTime();
  Timer();
  Harvest_Wait();
}

void CropsManager::OpenUsingMagic() {
  setActive(btn_CropsLocked, false);
  setActive(witch_Magic_Crops, true);
  setActive(hamsterScene01, true);
  if (auto* farm = WitchFarmManager::instance.get()) farm->Menu_Hide();
  // Saved before the show: a game closed in the middle finds the field open and, with no
  // growth under way, ripe.
  store().setInt(savekey::Crops01, 1);
  startSequence(WaitUnlockMap());
}

// The crop shows as growing 5 seconds after the magic starts (4 + 1) and as ripe after 6. No stamp
// is written here: the first growth begins with the first harvest.
engine::Sequence CropsManager::WaitUnlockMap() {
  co_await engine::seconds(kEffectSeconds);
  setActive(effectCrops, true);
  co_await engine::seconds(kStageSeconds);
  ShowCrops(CropStages::kGrowing);
  co_await engine::seconds(kStageSeconds);
  // ShowCrops() alone would change only the picture; this also brings up the harvest button.
  Harvest_Complete();
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic(kCountdown);
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(effectCrops, false);
  setActive(witch_Magic_Crops, false);
  if (auto* farm = WitchFarmManager::instance.get()) farm->Menu_Show();
  co_await engine::seconds(kMenuButtonsSeconds);
  if (auto* menu = MenuManager::instance.get()) menu->ControlMenuBtn();
  if (auto* tutorial = TutorialManager::instance.get()) tutorial->SetTutorial(kTutorialAfterMagic);
}

// The strings are separate from the C++ names, so renaming a member does not rename its string.
// The crops list is used by position: bare, growing, ripe.
ENGINE_CLASS(CropsManager) {
  c.field("crops", &CropsManager::crops);
  c.field("btn_CropsLocked", &CropsManager::btn_CropsLocked);
  c.field("effectCrops", &CropsManager::effectCrops);
  c.field("btnGetCrops", &CropsManager::btnGetCrops);
  c.field("imageTimer", &CropsManager::imageTimer);
  c.field("textTimer", &CropsManager::textTimer);
  c.field("panelGetGrops", &CropsManager::panelGetGrops);
  c.field("textMessage", &CropsManager::textMessage);
  c.field("textReward01", &CropsManager::textReward01);
  c.field("textReward02", &CropsManager::textReward02);
  c.field("textConfirmAds", &CropsManager::textConfirmAds);
  c.field("textConfirm", &CropsManager::textConfirm);
  c.field("btnConfirm_Ads", &CropsManager::btnConfirm_Ads);
  c.field("iconAds", &CropsManager::iconAds);
  c.field("witch_Magic_Crops", &CropsManager::witch_Magic_Crops);
  c.field("hamsterScene01", &CropsManager::hamsterScene01);
  c.field("hamsterScene02", &CropsManager::hamsterScene02);
  c.field("defaultCoin", &CropsManager::defaultCoin);
  c.field("perCoin", &CropsManager::perCoin);
  c.field("maxCoin", &CropsManager::maxCoin);
  c.field("bonusCoin", &CropsManager::bonusCoin);
  c.field("maxTime", &CropsManager::maxTime);
  c.field("totalSeconds", &CropsManager::totalSeconds);
  c.field("timerActive", &CropsManager::timerActive);
  c.handler("OpenUsingMagic", &CropsManager::OpenUsingMagic);
  c.handler("GetCrops", &CropsManager::GetCrops);
  c.handler("Btn_Confirm_GetReward", &CropsManager::Btn_Confirm_GetReward);
  c.handler("Btn_Confirm_GetReward_Ads", &CropsManager::Btn_Confirm_GetReward_Ads);
  c.liveInstance(&CropsManager::instance);
}
