/*
 * Runs the farm scene from saved progress: awake fills the class-wide pet lists, start shows
 * either the broken or the repaired farm, and SetDialogueBtn picks the button that fits the saved
 * talk count. The talk buttons leave a flag that fixedUpdate watches, so the next button appears
 * once the talk is over. The magic button saves the repair and then plays it as a timed sequence.
 * On a repaired farm start deals the pets onto slots, and each owned pet then walks in two
 * sequences that keep starting one another. The pet index ties together the spots, pictures,
 * animators and table lists, so their order must agree.
 */
#include "Scripts/Farm/FarmManager.h"

#include <algorithm>

#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "Scripts/Global/Town/UnlockMagicFrame.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"

namespace {

// The ad offer of farm goods, on the cool-down shared by every goods offer.
constexpr int kAdsPurpose = 5;
constexpr const char* kAdsCountdown = "AdsAll";
// With the default moveX of 0.1 and moveSpeed of 0.3, one walk covers 10 * 0.1 = 1 unit in 10 *
// 0.3 = 3 seconds.
constexpr int kStepsPerWalk = 10;
// The z of every slot. Step changes only x, so a pet keeps this depth while it walks.
constexpr float kSlotDepth = 90.0f;
// Values of the animator's "AniStep" parameter, which picks the standing or the walking clip.
constexpr int kAniStand = 1;
constexpr int kAniWalk = 2;
// Seconds of the magic before the sparkle, then before the farm is repaired.
constexpr double kEffectSeconds = 4.0;
constexpr double kRepairSeconds = 2.0;

// Lucy's talks step the farm open.
enum FarmStage { kLockedTalk = 0, kMagic = 1, kUnlockTalk = 2, kOpen = 3 };

// Null both for an empty reference and for an object without an animator, so callers need a single
// check.
engine::Animator* animatorOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->getComponent<engine::Animator>() : nullptr;
}

// The repair plays from its first frame: showing the picture anew restarts its clip.
void playRepair(const engine::Ref<engine::GameObject>& broken) {
  engine::Animator* repair = animatorOf(broken);
  if (!repair) return;
  repair->enabled = true;
  broken->setActive(false);
  broken->setActive(true);
}

}  // namespace

// The order matters: DataItemIcon matches against the product ids that DataPetId collects, and the
// store rows need strLanguage to choose their name column. Once the saved store flag is set, the
// store rows are not read again.
void FarmManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  DataPetId();
  DataItemIcon();
  if (store().getInt(savekey::FarmStore) == 0) DataFarmStoreInfomation();
}

void FarmManager::start() {
  setActive(witchMagic, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  setActive(btn_OpenAds, false);
  setActive(imageEffect, false);
  if (store().getInt(savekey::Farm) == 1) {
    setActive(bgFarmBroken, false);
    // The order is drawn over the spots' own count, so each spot gets one place in it. ShowPet
    // needs this order, and the positions must be set before ShowSavedPet starts the walks,
    // because a walk moves a pet on from wherever it stands.
    randSpotList = CreateUnDuplicateRandom(0, static_cast<int>(petSpot.size()));
    ShowPet();
    // Hides every spot first, so that only the pets ShowSavedPet finds owned are left visible.
    HideOrShowList(petSpot, false);
    ShowSavedPet();
  } else {
    // Keeps the repair clip from running while the farm is still broken; playRepair enables the
    // animator again when the magic gets that far.
    if (engine::Animator* repair = animatorOf(bgFarmBroken)) repair->enabled = false;
    setActive(bgFarmBroken, true);
    HideOrShowList(petSpot, false);
  }
  SetDialogueBtn();
  setActive(bgFarmNight, store().getInt(savekey::WeatherNight) != 0);
}

// Moves to the next stage's button only after the talk has closed. The flag is cleared first, so
// the buttons are refreshed once for each talk.
void FarmManager::fixedUpdate() {
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  checkDialogueOngoing = false;
  SetDialogueBtn();
}

// Shows the one button that belongs to the saved talk count, for example 1 shows the magic button
// and hides both talk buttons. A count outside 0 to 3 leaves the buttons as they are. The store
// and ad buttons come up only at stage 3.
void FarmManager::SetDialogueBtn() {
  const int talks = store().getInt(savekey::NpcDialogue(strNpcName));
  if (talks > kOpen || talks < kLockedTalk) return;
  setActive(btnOpenDialogue_Locekd, talks == kLockedTalk);
  setActive(btn_OpenUsingMagic, talks == kMagic);
  setActive(btnOpenDialogue_Unlock, talks == kUnlockTalk);
  if (talks == kOpen) {
    SetStore();
  } else {
    setActive(btn_OpenStore, false);
  }
}

// The saved flag is 0 while pets are left to buy; FarmStore::HideFarmStore sets it to 1 after the
// last one. Exactly one of the two buttons is shown.
void FarmManager::SetStore() {
  const bool storeOpen = store().getInt(savekey::FarmStore) == 0;
  setActive(btn_OpenStore, storeOpen);
  setActive(btn_OpenAds, !storeOpen);
}

void FarmManager::Btn_OpenDialogue_Locked() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "FarmLocked");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  // The button goes away at once, and SetDialogueBtn decides what replaces it. If there is no
  // dialogue manager the count has not moved, so the same button returns.
  setActive(btnOpenDialogue_Locekd, false);
  checkDialogueOngoing = true;
}

void FarmManager::Btn_OpenDialogue_Unlock() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "FarmUnlock");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  setActive(btnOpenDialogue_Unlock, false);
  checkDialogueOngoing = true;
}

void FarmManager::Btn_OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanelAds(kAdsPurpose, kAdsCountdown);
}

void FarmManager::OpenUsingMagic() {
  // Hidden before anything else, so a second tap cannot start the show twice.
  setActive(btn_OpenUsingMagic, false);
  HideFrameForUnlockMagic(mainCam);
  setActive(witchMagic, true);
  setActive(hamsterScene01, true);
  // Saved before the show: a game closed in the middle finds the farm repaired and Lucy waiting
  // to thank the witch.
  store().setInt(savekey::Farm, 1);
  if (auto* dialogue = DialogueManager::instance.get()) dialogue->SaveNpcDialogue(strNpcName);
  startSequence(WaitUnlockMap());
}

// Counted from the tap, the sparkle comes at 4 seconds and the repair clip at 4 + 2 = 6 seconds,
// together with the banner. The frame hidden by OpenUsingMagic returns only after the banner's
// closing time, and the button for the next talk comes last, so it cannot appear during the show.
engine::Sequence FarmManager::WaitUnlockMap() {
  co_await engine::seconds(kEffectSeconds);
  setActive(imageEffect, true);
  co_await engine::seconds(kRepairSeconds);
  playRepair(bgFarmBroken);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic("Farm");
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  ShowFrameAfterUnlockMagic(mainCam);
  SetDialogueBtn();
}

// Returns each number from min to max - 1 once. With draws 2, 2, 0, 2, 5, 1, 0, 3, 3, 4 for the
// range 0 to 6, the repeats are thrown away and the result is 2, 0, 5, 1, 3, 4. The inner loop can
// end because at every draw at least one number is still unused. When max is not above min the
// result is empty.
std::vector<int> FarmManager::CreateUnDuplicateRandom(int min, int max) {
  std::vector<int> order;
  for (int i = min; i < max; ++i) {
    int drawn = 0;
    do {
      drawn = engine::random().range(min, max);
    } while (std::find(order.begin(), order.end(), drawn) != order.end());
    order.push_back(drawn);
  }
  return order;
}

void FarmManager::AddPos() {
  petPosList = {{-2.3f, 0.0f, kSlotDepth},  {4.8f, -0.98f, kSlotDepth},  {-5.1f, -1.64f, kSlotDepth},
                {2.8f, -0.24f, kSlotDepth}, {1.26f, -1.37f, kSlotDepth}, {-1.85f, -1.78f, kSlotDepth}};
}

// The list is read as slot to pet: an order starting 2, 0 puts pet 2 at x -2.3 and pet 0 at x 4.8.
// With more than six pets, those dealt after the sixth place keep the position the scene gave
// them.
void FarmManager::ShowPet() {
  AddPos();
  for (std::size_t k = 0; k < randSpotList.size() && k < petPosList.size(); ++k) {
    const auto pet = static_cast<std::size_t>(randSpotList[k]);
    if (pet < petSpot.size() && petSpot[pet]) petSpot[pet]->transform().localPosition = petPosList[k];
  }
}

void FarmManager::HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool boolean) {
  for (const auto& object : list) setActive(object, boolean);
}

// Each call starts a walk for every owned pet, and two walks on one pet would both move it, so
// call it once per visit. It stops at the shorter of the spot and id lists.
void FarmManager::ShowSavedPet() {
  for (std::size_t p = 0; p < petSpot.size() && p < intList_PetId.size(); ++p) {
    if (SavedFlag(savekey::FarmPet(intList_PetId[p])) != 1) continue;
    setActive(petSpot[p], true);
    startSequence(PetMoveRight(static_cast<int>(p)));
  }
}

void FarmManager::SetAniStep(int petNum, int step) {
  const auto p = static_cast<std::size_t>(petNum);
  if (p < petAni.size() && petAni[p]) petAni[p]->setInteger("AniStep", step);
}

void FarmManager::Face(int petNum, float facing) {
  const auto p = static_cast<std::size_t>(petNum);
  // The pictures look left; walking right mirrors them.
  if (p < petImage.size() && petImage[p]) petImage[p]->transform().localScale = {facing, 1.0f, 1.0f};
  SetAniStep(petNum, kAniWalk);
}

// Moves the spot while Face mirrors only the picture, so the sign of dx alone decides the
// direction.
void FarmManager::Step(int petNum, float dx) {
  const auto p = static_cast<std::size_t>(petNum);
  if (p < petSpot.size() && petSpot[p]) petSpot[p]->transform().localPosition.x += dx;
}

// Pauses, turns, walks ten steps and hands over to PetMoveLeft, which does the same the other way.
// Both use the same step count and moveX, so each pair of walks brings the pet back to its slot.
engine::Sequence FarmManager::PetMoveRight(int petNum) {
  SetAniStep(petNum, kAniStand);
  co_await engine::seconds(engine::random().range(randSecMin, randSecMax));
  Face(petNum, -1.0f);
  for (int i = 0; i < kStepsPerWalk; ++i) {
    Step(petNum, moveX);
    co_await engine::seconds(moveSpeed);
  }
  startSequence(PetMoveLeft(petNum));
}

engine::Sequence FarmManager::PetMoveLeft(int petNum) {
  SetAniStep(petNum, kAniStand);
  co_await engine::seconds(engine::random().range(randSecMin, randSecMax));
  Face(petNum, 1.0f);
  for (int i = 0; i < kStepsPerWalk; ++i) {
    Step(petNum, -moveX);
    co_await engine::seconds(moveSpeed);
  }
  startSequence(PetMoveRight(petNum));
}

void FarmManager::DataPetId() {
  // The lists are static and outlive the scene, so without clearing them each visit would append
  // the whole table again.
  intList_PetId.clear();
  intList_GetItemId_Normal.clear();
  intList_GetItemId_Rare.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Pet")) {
    const int id = row["id"].asInt();
    intList_PetId.push_back(id);
    intList_GetItemId_Normal.push_back(row["getItemNormal"].asInt());
    intList_GetItemId_Rare.push_back(row["getItemRare"].asInt());
    // Writes the table's duration under the key of this pet's countdown, renewed at every creation
    // so a changed table replaces the saved value.
    store().setInt(savekey::MaxTime(savekey::FarmPetCountdown(id)), row["maxTime"].asInt());
  }
}

// Icons are added as inventory rows match, not by pet index. A product without an inventory row
// adds nothing, so later icons move up one place; a product shared by two pets is added twice in a
// row.
void FarmManager::DataItemIcon() {
  strList_GetItemIcon_Normal.clear();
  strList_GetItemIcon_Rare.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    const int id = row["id"].asInt();
    for (const int normal : intList_GetItemId_Normal) {
      if (normal == id) strList_GetItemIcon_Normal.push_back(row["image"].asString());
    }
    for (const int rare : intList_GetItemId_Rare) {
      if (rare == id) strList_GetItemIcon_Rare.push_back(row["image"].asString());
    }
  }
}

void FarmManager::DataFarmStoreInfomation() {
  intList_PetCost.clear();
  strList_PetIcon.clear();
  strList_PetName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Pet")) {
    intList_PetCost.push_back(row["cost"].asInt());
    strList_PetIcon.push_back(row["image"].asString());
    // The language is part of the column name: "En" reads name_En.
    strList_PetName.push_back(row["name_" + strLanguage].asString());
  }
}

// The strings are separate from the member names, odd spellings included, and the compiler does
// not compare them. petPosList, randSpotList and strLanguage are not listed; awake and start fill
// them.
ENGINE_CLASS(FarmManager) {
  c.field("petSpot", &FarmManager::petSpot);
  c.field("petImage", &FarmManager::petImage);
  c.field("petAni", &FarmManager::petAni);
  c.field("bgFarmBroken", &FarmManager::bgFarmBroken);
  c.field("bgFarmNight", &FarmManager::bgFarmNight);
  c.field("btn_OpenUsingMagic", &FarmManager::btn_OpenUsingMagic);
  c.field("btn_OpenAds", &FarmManager::btn_OpenAds);
  c.field("btn_OpenStore", &FarmManager::btn_OpenStore);
  c.field("btnOpenDialogue_Unlock", &FarmManager::btnOpenDialogue_Unlock);
  c.field("btnOpenDialogue_Locekd", &FarmManager::btnOpenDialogue_Locekd);
  c.field("imageEffect", &FarmManager::imageEffect);
  c.field("imageMark", &FarmManager::imageMark);
  c.field("mainCam", &FarmManager::mainCam);
  c.field("witchMagic", &FarmManager::witchMagic);
  c.field("hamsterScene01", &FarmManager::hamsterScene01);
  c.field("hamsterScene02", &FarmManager::hamsterScene02);
  c.field("moveX", &FarmManager::moveX);
  c.field("moveSpeed", &FarmManager::moveSpeed);
  c.field("randSecMin", &FarmManager::randSecMin);
  c.field("randSecMax", &FarmManager::randSecMax);
  c.field("strNpcName", &FarmManager::strNpcName);
  c.field("checkDialogueOngoing", &FarmManager::checkDialogueOngoing);
  c.handler("OpenUsingMagic", &FarmManager::OpenUsingMagic);
  c.handler("Btn_OpenDialogue_Locked", &FarmManager::Btn_OpenDialogue_Locked);
  c.handler("Btn_OpenDialogue_Unlock", &FarmManager::Btn_OpenDialogue_Unlock);
  c.handler("Btn_OpenAds", &FarmManager::Btn_OpenAds);
  c.processStatic("intList_PetId", &FarmManager::intList_PetId);
  c.processStatic("intList_GetItemId_Normal", &FarmManager::intList_GetItemId_Normal);
  c.processStatic("intList_GetItemId_Rare", &FarmManager::intList_GetItemId_Rare);
  c.processStatic("strList_GetItemIcon_Normal", &FarmManager::strList_GetItemIcon_Normal);
  c.processStatic("strList_GetItemIcon_Rare", &FarmManager::strList_GetItemIcon_Rare);
  c.processStatic("intList_PetCost", &FarmManager::intList_PetCost);
  c.processStatic("strList_PetIcon", &FarmManager::strList_PetIcon);
  c.processStatic("strList_PetName", &FarmManager::strList_PetName);
  c.liveInstance(&FarmManager::instance);
}
