/*
 * Drives a field that is locked, waiting for its magic, growing or ripe. start() picks the state
 * from two saved flags and the countdown's start stamp, where a missing stamp means ripe. While
 * the crop grows, fixedUpdate() polls Timer(), which turns it ripe when the time is up; GetCrops()
 * fills the bag and begins the next countdown. The stamp carries growth across visits, while
 * timerActive merely gates the poll.
 */
#include "Scripts/TownHall/TownHallCrops.h"

#include <string>

#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/PutIntoBagManager.h"
#include "Scripts/Global/Town/UnlockMagicFrame.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/CropStages.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

// The ad purpose that ripens this field, on the shared ad cool-down.
constexpr int kAdsPurpose = 2;
constexpr const char* kAdsCountdown = "AdsAll";

}  // namespace

// The first field to wake takes the instance; a later one leaves it alone while it is set.
void TownHallCrops::awake() {
  if (!instance) instance = this;
}

// Hides what belongs to a harvest or to the magic, then enters one state. timerActive is static
// and can still be true from an earlier visit, so each of the three branches has to set it anew.
void TownHallCrops::start() {
  maxTime = countdown.MaxTime();
  if (textCropsCount) {
    textCropsCount->text = std::to_string(addCropsCount);
    textCropsCount->outlineWidth = 0.5f;
    textCropsCount->outlineColor = engine::Color::fromBytes(109, 76, 68, 255);
  }
  setActive(imageCropsCount, false);
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  GetOpenLevel(kUnlockCode);
  // Both flags are 0 in a new game: an odd value reads as the field not yet offered or woken.
  if (SavedFlag(savekey::UnlockCrops02) == 0) {
    LockedCrops();
  } else if (SavedFlag(savekey::Crops02) == 0) {
    HideCrops();
    setActive(btn_OpenUsingMagic, true);
  } else {
    SetStart();
  }
}

void TownHallCrops::fixedUpdate() {
  if (timerActive) Timer();
}

// The scan runs to the end of the table, so the last matching row wins. With no match openLevel
// keeps its 0.
void TownHallCrops::GetOpenLevel(const char* openCode) {
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    if (row["saveCode"].asString() == openCode) openLevel = row["lv"].asInt();
  }
}

void TownHallCrops::LockedCrops() {
  HideCrops();
  setActive(btn_OpenUsingMagic, false);
}

// Shared by the locked field and the one awaiting its magic. It leaves the magic button alone, so
// the caller has to set that afterwards.
void TownHallCrops::HideCrops() {
  timerActive = false;
  setActive(imageTimer, false);
  setActive(btnGetCrops, false);
  ShowCrops(CropStages::kBare);
}

void TownHallCrops::SetStart() {
  setActive(btn_OpenUsingMagic, false);
  // Opened and never harvested, or ripened by an ad (which deletes the stamp): ripe.
  if (!countdown.Elapsed()) {
    Harvest_Complete();
    return;
  }
  // Harvest_Wait() must come before Timer(). A crop that finished while the player was away is
  // turned ripe by Timer() in this same call; the other way round it would be put back to growing.
  Harvest_Wait();
  Timer();
}

void TownHallCrops::ShowCrops(int cropsLv) { CropStages::Show(crops, cropsLv); }

void TownHallCrops::Harvest_Wait() {
  timerActive = true;
  CropStages::ShowGrowing(imageTimer, btnGetCrops, crops);
}

// Also called from outside when an ad ripens the field. It does not touch the stamp: one that has
// run its full time reads as ripe on the next visit anyway.
void TownHallCrops::Harvest_Complete() {
  timerActive = false;
  CropStages::ShowRipe(imageTimer, btnGetCrops, crops);
}

void TownHallCrops::ResetTime() {
  totalSeconds = 0;
  countdown.Begin();
}

bool TownHallCrops::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

// Also called directly by SetStart() and GetCrops(), so the remaining time is right before the
// first poll. The left test runs first because ShowRemaining() needs the totalSeconds it fills in.
void TownHallCrops::Timer() {
  // A stamp gone (the ad deletes it) or unreadable: the crop is ripe.
  if (!TimeSetting() || Countdown::ShowRemaining(textTimer, maxTime, totalSeconds, world().deltaTime())) {
    Harvest_Complete();
  }
}

// Takes the crop as ripe without testing it. The bag, the icon and the sound are each skipped if
// their manager is absent, but the new countdown begins regardless.
void TownHallCrops::GetCrops() {
  if (auto* bag = InventoryManager::instance.get()) bag->AddItem(kCropsId, addCropsCount);
  if (auto* icon = PutIntoBagManager::instance.get()) icon->ShowPutIntoIcon(kCropsId);
  // The countdown runs last here, so a growth time of a second or less is ripe again at once.
  ResetTime();
  Harvest_Wait();
  Timer();
  setActive(imageCropsCount, true);
  startSequence(FalseImageCropsCount());
  if (auto* audio = AudioManager::instance.get()) audio->PlayGetSound();
}

engine::Sequence TownHallCrops::FalseImageCropsCount() {
  co_await engine::seconds(kCropsCountSeconds);
  setActive(imageCropsCount, false);
}

void TownHallCrops::OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanelAds(kAdsPurpose, kAdsCountdown);
}

// Begins no countdown. Without a stamp SetStart() reads the field as ripe, so the first harvest
// needs no waiting.
void TownHallCrops::OpenUsingMagic() {
  setActive(btn_OpenUsingMagic, false);
  setActive(uiTownHall, false);
  HideFrameForUnlockMagic(mainCam);
  setActive(witchMagic, true);
  setActive(hamsterScene01, true);
  // Saved before the show: a game closed in the middle finds the field open and ripe.
  store().setInt(savekey::Crops02, 1);
  startSequence(WaitUnlockMap());
}

// Counted from the tap, the effect appears at 4 seconds, the growing crop at 5, and the ripe crop
// with the second hamster scene and the banner at 6. The hall's menus and camera return after
// magicClosingTime more, undoing what OpenUsingMagic() hid.
engine::Sequence TownHallCrops::WaitUnlockMap() {
  co_await engine::seconds(kEffectSeconds);
  setActive(imageEffect, true);
  co_await engine::seconds(kStageSeconds);
  ShowCrops(CropStages::kGrowing);
  co_await engine::seconds(kStageSeconds);
  Harvest_Complete();
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic(kCountdown);
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  ShowFrameAfterUnlockMagic(mainCam);
  setActive(uiTownHall, true);
}

ENGINE_CLASS(TownHallCrops) {
  c.field("btn_OpenUsingMagic", &TownHallCrops::btn_OpenUsingMagic);
  c.field("imageEffect", &TownHallCrops::imageEffect);
  c.field("crops", &TownHallCrops::crops);
  c.field("btnGetCrops", &TownHallCrops::btnGetCrops);
  c.field("imageTimer", &TownHallCrops::imageTimer);
  c.field("textTimer", &TownHallCrops::textTimer);
  c.field("imageCropsCount", &TownHallCrops::imageCropsCount);
  c.field("textCropsCount", &TownHallCrops::textCropsCount);
  c.field("uiTownHall", &TownHallCrops::uiTownHall);
  c.field("mainCam", &TownHallCrops::mainCam);
  c.field("witchMagic", &TownHallCrops::witchMagic);
  c.field("hamsterScene01", &TownHallCrops::hamsterScene01);
  c.field("hamsterScene02", &TownHallCrops::hamsterScene02);
  c.field("addCropsCount", &TownHallCrops::addCropsCount);
  c.field("maxTime", &TownHallCrops::maxTime);
  c.field("totalSeconds", &TownHallCrops::totalSeconds);
  c.field("openLevel", &TownHallCrops::openLevel);
  // The three player actions are registered by name; Harvest_Complete() is public but is called
  // from code, so it is not among them.
  c.handler("OpenUsingMagic", &TownHallCrops::OpenUsingMagic);
  c.handler("GetCrops", &TownHallCrops::GetCrops);
  c.handler("OpenAds", &TownHallCrops::OpenAds);
  c.staticValue("timerActive", &TownHallCrops::timerActive);
  c.liveInstance(&TownHallCrops::instance);
}
