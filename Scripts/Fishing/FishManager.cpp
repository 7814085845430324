/*
 * Runs the pond as a loop of sequences. StartFishingSetting() clears the last catch and starts
 * FishingWait(), which casts, waits, shows the bite and offers the catch button for a limited
 * time. A tap sets touchGetFish and starts FishingSuccess(); without one, FishingWait() goes on to
 * FishingFail(). Either ending calls StartFishingSetting() again. The fish lists are filled in
 * awake(), before a catch can draw from them, and start() decides from the save which buttons the
 * player sees.
 */
#include "Scripts/Fishing/FishManager.h"

#include "Scripts/Fishing/FishDraw.h"
#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/PutIntoBagManager.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"

namespace {

// The outline that keeps "Tap now!" readable over the water: 109, 76, 68, the scene's brown.
const engine::Color kTouchOutline = engine::Color::fromBytes(109, 76, 68, 255);
constexpr float kTouchOutlineWidth = 0.5f;
constexpr double kTouchMessageStep = 0.3;
// The bite shows a moment before the catch button comes, and the fish reaches the bag a second
// after it is shown.
constexpr double kBiteSeconds = 1.0;
constexpr double kPullSeconds = 1.0;
constexpr double kBagDelaySeconds = 1.0;

// The upper bound is exclusive, so the result is a valid position: a list of 4 gives 0 to 3.
int drawIndex(std::size_t size) { return engine::random().range(0, static_cast<int>(size)); }

// A fish with no saved count is held 0 times, so SteerNormalFish() treats it as still to be
// collected.
int heldCount(int id) { return SavedClamped(savekey::MyInventoryCount(id), 0); }

}  // namespace

void FishManager::awake() {
  // The first manager to wake stays the shared instance; a later one does not replace it.
  if (!instance) instance = this;
  SettingForFishing();
}

// Each rarity has an id list and an image list filled in step, so one position names the same fish
// in both; a push to one without the other would pair ids with wrong pictures. The lists are
// emptied first so that another call does not double them. Rows of another category or an unknown
// rarity are left out.
void FishManager::SettingForFishing() {
  intList_FishId_Normal.clear();
  strList_FishImage_Normal.clear();
  intList_FishId_Rare.clear();
  strList_FishImage_Rare.clear();
  intList_FishId_Epic.clear();
  strList_FishImage_Epic.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["category"].asString() != "Fish") continue;
    const std::string rarity = row["rarity"].asString();
    if (rarity == "normal") {
      intList_FishId_Normal.push_back(row["id"].asInt());
      strList_FishImage_Normal.push_back(row["image"].asString());
    } else if (rarity == "rare") {
      intList_FishId_Rare.push_back(row["id"].asInt());
      strList_FishImage_Rare.push_back(row["image"].asString());
    } else if (rarity == "epic") {
      intList_FishId_Epic.push_back(row["id"].asInt());
      strList_FishImage_Epic.push_back(row["image"].asString());
    }
  }
}

void FishManager::start() {
  HideFish();
  setActive(btnUnclokDialogue, false);
  setActive(btnTouchGetFish, false);
  setActive(imageTouch, false);
  setActive(imageItemCount, false);
  for (const auto& pose : catListFishing) setActive(pose, false);
  setActive(catIdle, true);
  LariIdle();
  strTouchMessage = systemText(kTouchMessageText);

  // StartFishing() saves the Fishing flag, so once the player has fished, the buttons depend on
  // Lari's saved talk. If it is done, the net and the start button show; if not, only the button
  // that opens the talk does.
  if (store().getInt(savekey::Fishing) == 0) {
    // The first visit: the start button as the scene has it, nothing else to tap.
    setActive(btnFishingNet, false);
  } else if (store().getInt(savekey::NpcDialogue(strNpcName)) != 0) {
    setActive(btnFishingNet, true);
    setActive(btnStartFishing, true);
    setActive(btnUnclokDialogue, false);
  } else {
    setActive(btnFishingNet, false);
    setActive(btnStartFishing, false);
    setActive(btnUnclokDialogue, true);
  }
  setActive(bgFishingNight, store().getInt(savekey::WeatherNight) != 0);
}

void FishManager::fixedUpdate() {
  // Waits for the talk opened by Btn_Unlockialogue_Lari() to end. The flag is cleared before the
  // rest so that the buttons and the ads panel are brought up once, not at every fixed step.
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  checkDialogueOngoing = false;
  setActive(btnFishingNet, true);
  setActive(btnStartFishing, true);
  Btn_OpenAds();
  AdsManager::boolDontClose = true;
}

void FishManager::Btn_Unlockialogue_Lari() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "FishingLocked");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  // The potions are saved with the talk: a player who leaves the pond before the talk ends keeps
  // them, since the talk is already counted and never comes back.
  TutorialItem(kTutorialPotions);
  checkDialogueOngoing = true;
  setActive(btnUnclokDialogue, false);
}

// The potion is found by its picture name rather than by id, and each row with that picture is
// given `count` times. Without an inventory nothing is given.
void FishManager::TutorialItem(int count) {
  auto* inventory = InventoryManager::instance.get();
  if (!inventory) return;
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["image"].asString() == "PO_Witch") inventory->AddItem(row["id"].asInt(), count);
  }
}

void FishManager::Btn_OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanelAds(kAdsPurpose, kAdsCountdown);
}

void FishManager::Btn_IconAnimationOff() {
  if (!btnFishingNet) return;
  // The animator is stopped before the scale is reset; a running one could write its own scale
  // over it, and stopping it alone would leave the icon at whatever size it had reached.
  if (auto* animator = btnFishingNet->getComponent<engine::Animator>()) animator->enabled = false;
  btnFishingNet->transform().localScale = {1.0f, 1.0f, 1.0f};
}

void FishManager::StartFishing() {
  StartFishingSetting();
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
  store().setInt(savekey::Fishing, 1);
}

// Shared by the first cast and by both endings of a catch. touchGetFish has to be cleared before
// the new sequence starts, or the last tap would count for the next bite and a miss would end the
// loop without casting again.
void FishManager::StartFishingSetting() {
  touchGetFish = false;
  setActive(effect, false);
  setActive(btnStartFishing, false);
  setActive(imageItemCount, false);
  setActive(catIdle, false);
  HideFish();
  startSequence(FishingWait());
}

// Exactly one pose shows at a time, and a number outside the list hides them all.
void FishManager::ShowCatPose(int pose) {
  for (std::size_t i = 0; i < catListFishing.size(); ++i) {
    setActive(catListFishing[i], static_cast<int>(i) == pose);
  }
}

void FishManager::LariIdle() {
  setActive(lariIdle, true);
  setActive(lariClap, false);
}

void FishManager::LariClap() {
  setActive(lariClap, true);
  setActive(lariIdle, false);
}

void FishManager::HideFish() {
  setActive(imageFish, false);
  setActive(effect, false);
  setActive(effect_RareFish, false);
}

void FishManager::HideCatFace() {
  setActive(catFaceSuccess, false);
  setActive(catFaceFail, false);
}

engine::Sequence FishManager::FishingWait() {
  ShowCatPose(kPoseCasting);
  co_await engine::seconds(throwTime);

  LariIdle();
  ShowCatPose(kPoseWaiting);
  // fishingCount goes up by one with each catch and a miss leaves it alone, so three more catches
  // add three times fishingSpeed to the wait.
  waitTime = fishingSpeed * static_cast<float>(fishingCount);
  co_await engine::seconds(waitTime);

  ShowCatPose(kPoseBite);
  setActive(imageTouch, true);
  // Clears the words left from the last bite, since ShowTouchMessage() fills the texts one after
  // another.
  HideTouchMessage();
  // Not awaited: the words appear 0.3 seconds apart while this sequence goes on to the catch
  // button.
  startSequence(ShowTouchMessage());
  co_await engine::seconds(kBiteSeconds);

  setActive(btnTouchGetFish, true);
  // The time the player has to tap. The wait runs its full length even after a tap, so
  // touchGetFish must still be set when it ends: kPullSeconds plus upTime has to outlast what is
  // left of pullTime, because FishingSuccess() then clears the flag for the next cast.
  co_await engine::seconds(pullTime);

  setActive(btnTouchGetFish, false);
  setActive(imageTouch, false);
  // A catch runs its own sequence, which casts again when the fish is in the bag.
  if (touchGetFish) co_return;
  co_await startSequence(FishingFail());
}

engine::Sequence FishManager::ShowTouchMessage() {
  for (const auto& text : textList_Touch) {
    if (text) {
      text->text = "<b>" + strTouchMessage + "</b>";
      text->outlineWidth = kTouchOutlineWidth;
      text->outlineColor = kTouchOutline;
    }
    co_await engine::seconds(kTouchMessageStep);
  }
}

void FishManager::HideTouchMessage() {
  for (const auto& text : textList_Touch) setText(text, "");
}

void FishManager::BtnTouchGetFish() {
  touchGetFish = true;
  startSequence(FishingSuccess());
}

// The button is hidden first so that one bite cannot be tapped twice. The fish is drawn and saved
// before the first wait, so leaving the pond during the animation does not lose it. The next cast
// starts only after the cat's happy face has been shown for upTime.
engine::Sequence FishManager::FishingSuccess() {
  setActive(btnTouchGetFish, false);
  setActive(imageTouch, false);
  ShowCatPose(kPosePulling);
  HideCatFace();
  ShowGetFish();
  if (auto* audio = AudioManager::instance.get()) audio->PlayGetSound();
  LariClap();
  co_await engine::seconds(kPullSeconds);

  setActive(catFaceSuccess, true);
  co_await engine::seconds(upTime);

  StartFishingSetting();
}

// Uses the same pulling pose and timing as a catch, so the player learns of the miss only when the
// face appears. Nothing is drawn or counted here.
engine::Sequence FishManager::FishingFail() {
  ShowCatPose(kPosePulling);
  HideCatFace();
  co_await engine::seconds(kPullSeconds);

  setActive(catFaceFail, true);
  co_await engine::seconds(upTime);

  StartFishingSetting();
}

// Sets fishId and fishImage for ShowGetFish(). Each rarity's list needs at least one fish, because
// at() throws on an empty one.
void FishManager::RandomFish() {
  const int draw = engine::random().range(0, kFishDrawRange);
  switch (RarityOfFishDraw(draw)) {
    case FishRarity::Epic: {
      SharkEvent();
      const auto r = static_cast<std::size_t>(drawIndex(intList_FishId_Epic.size()));
      fishId = intList_FishId_Epic.at(r);
      fishImage = strList_FishImage_Epic.at(r);
      setActive(effect_RareFish, true);
      break;
    }
    case FishRarity::Rare: {
      const auto r = static_cast<std::size_t>(drawIndex(intList_FishId_Rare.size()));
      fishId = intList_FishId_Rare.at(r);
      fishImage = strList_FishImage_Rare.at(r);
      setActive(effect_RareFish, true);
      break;
    }
    case FishRarity::Normal: {
      setActive(effect_RareFish, false);
      const auto drawn = static_cast<std::size_t>(drawIndex(intList_FishId_Normal.size()));
      // The bag is counted before this catch is added. For a new player the last fish in the table
      // is therefore chosen at 0 and again at 1 held, and at 2 the choice moves to the one before
      // it.
      const std::size_t r = SteerNormalFish(intList_FishId_Normal, drawn, heldCount);
      fishId = intList_FishId_Normal.at(r);
      fishImage = strList_FishImage_Normal.at(r);
      break;
    }
  }
}

void FishManager::SharkEvent() {
  if (auto* dialogue = DialogueManager::instance.get()) dialogue->ShowDialogue(strNpcName, "FishingEvent");
}

void FishManager::ShowGetFish() {
  // Has to come first: the picture, the inventory and the count below all use the fish it chooses.
  RandomFish();
  if (imageFish) {
    imageFish->sprite = "Obj_Fish/" + fishImage;
    imageFish->gameObject().setActive(true);
  }
  if (auto* inventory = InventoryManager::instance.get()) inventory->AddItem(fishId, 1);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Fishing");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayFishing");
  ++fishingCount;
  setActive(effect, true);
  setActive(imageItemCount, true);
  // Read after AddItem(), so the number shown includes the fish just caught.
  setText(textItemCount, NumberFormat::N0(heldCount(fishId)));
  startSequence(DelayPutIntoBag());
}

engine::Sequence FishManager::DelayPutIntoBag() {
  co_await engine::seconds(kBagDelaySeconds);
  // fishId is read after the delay, not when the sequence starts. It still names this catch, since
  // the next one needs the pull, another cast and another bite first, and the pull and bite alone
  // take two seconds.
  if (auto* bag = PutIntoBagManager::instance.get()) bag->ShowPutIntoIcon(fishId);
}

// The fish lists are not registered, because SettingForFishing() rebuilds them from the inventory
// table on each awake().
ENGINE_CLASS(FishManager) {
  c.field("bgFishingNight", &FishManager::bgFishingNight);
  c.field("btnUnclokDialogue", &FishManager::btnUnclokDialogue);
  c.field("btnFishingNet", &FishManager::btnFishingNet);
  c.field("btnStartFishing", &FishManager::btnStartFishing);
  c.field("btnTouchGetFish", &FishManager::btnTouchGetFish);
  c.field("catIdle", &FishManager::catIdle);
  c.field("lariIdle", &FishManager::lariIdle);
  c.field("lariClap", &FishManager::lariClap);
  c.field("catListFishing", &FishManager::catListFishing);
  c.field("imageFish", &FishManager::imageFish);
  c.field("effect", &FishManager::effect);
  c.field("effect_RareFish", &FishManager::effect_RareFish);
  c.field("catFaceSuccess", &FishManager::catFaceSuccess);
  c.field("catFaceFail", &FishManager::catFaceFail);
  c.field("imageItemCount", &FishManager::imageItemCount);
  c.field("textItemCount", &FishManager::textItemCount);
  c.field("imageTouch", &FishManager::imageTouch);
  c.field("textList_Touch", &FishManager::textList_Touch);
  c.handler("StartFishing", &FishManager::StartFishing);
  c.handler("BtnTouchGetFish", &FishManager::BtnTouchGetFish);
  c.handler("Btn_Unlockialogue_Lari", &FishManager::Btn_Unlockialogue_Lari);
  c.handler("Btn_OpenAds", &FishManager::Btn_OpenAds);
  c.handler("Btn_IconAnimationOff", &FishManager::Btn_IconAnimationOff);
  c.staticValue("strNpcName", &FishManager::strNpcName);
  c.liveInstance(&FishManager::instance);
}
