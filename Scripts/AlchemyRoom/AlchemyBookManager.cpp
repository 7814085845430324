/*
 * Runs the witch pot and the book that feeds it. The pot has three saved steps, idle, brewing and
 * finished; a method that moves it writes the new step to the store and then calls SetWitchPot,
 * which shows the room to match. Btn_Confirm starts a brew, Timer or a watched ad ends it through
 * CompleteMaking, and Btn_GetFurniture hands over the piece and returns the pot to idle. The
 * chosen piece is saved with the brew, so it can be collected after the room has been left and
 * entered again.
 */
#include "Scripts/AlchemyRoom/AlchemyBookManager.h"

#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// Stands for a piece without a cat animation. Btn_GetFurniture compares with this exact word, so
// the table's animation column has to use it too.
constexpr const char* kNoAnimation = "none";
// Put before the table's image name: WI_Alchemy_MagicMirror becomes
// Icon/Furniture/I_WI_Alchemy_MagicMirror.
constexpr const char* kFurnitureIcon = "Icon/Furniture/I_";

// Gives the fallback for a position past the end, so in a list of 3 an i of 3 returns it. A
// negative index cast to size_t turns into a huge number and ends up there as well.
template <class T>
T at(const std::vector<T>& list, std::size_t i, T fallback) {
  return i < list.size() ? list[i] : fallback;
}

}  // namespace

void AlchemyBookManager::awake() {
  if (!instance) instance = this;
  // Needed before start, where DataFurniture builds the name column from it.
  strLanguage = SavedLanguage();
  // An ad watched on the brew finishes it. The kept ad manager asks the live book at that moment,
  // so an ad earned after the room was left finishes nothing that is gone.
  AdsManager::completeMaking = [] {
    if (auto* book = instance.get()) book->CompleteMaking();
  };
}

void AlchemyBookManager::start() {
  maxTime = countdown.MaxTime();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
  setActive(panelAlchemyBook, false);
  setText(textTitle, systemText(kTitleText));
  setText(textConfirm, systemText(kConfirmText));
  setText(textMakingTime, makingTime);
  // Fills the lists that SetAlchemyBook walks next, so these two calls cannot change places.
  DataFurniture();
  SetAlchemyBook();
  SetWitchPot();
  // Granny Spider speaks before the book opens for the first time.
  if (SavedFlag(savekey::WitchPot) == 0) {
    // SetWitchPot has just shown this button for an idle pot, so the lock has to be applied after
    // it.
    setActive(btnOpenAlchemyBook, false);
    setActive(btn_AlchemyRoom_Locked, true);
  } else {
    setActive(btn_AlchemyRoom_Locked, false);
  }
}

void AlchemyBookManager::fixedUpdate() {
  // Waits for the dialogue begun by Btn_AlchemyRoomUnlock to end, then shows the book button once.
  // Clearing the check keeps later steps from showing it again during a brew.
  if (checkDialogueOngoing && !DialogueManager::boolDialogueOngoing) {
    checkDialogueOngoing = false;
    setActive(btnOpenAlchemyBook, true);
  }
  if (timerActive) Timer();
}

// Fills four parallel lists in which one position describes one piece, so a row must add to all of
// them or to none. They are emptied first, so a second call does not list the pieces twice.
void AlchemyBookManager::DataFurniture() {
  intList_FurnitureId.clear();
  strList_FurnitureIcon.clear();
  strList_FurnitureName.clear();
  strList_CatAnimation.clear();
  const std::string nameColumn = "name_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/Furniture")) {
    // Skipped rows leave no gap: if the second alchemy piece is the sixth row of the table, it is
    // still entry 1. Entry numbers are therefore neither row numbers nor ids.
    if (row["alchemy"].asInt() != 1) continue;
    intList_FurnitureId.push_back(row["id"].asInt());
    strList_FurnitureIcon.push_back(row["image"].asString());
    strList_FurnitureName.push_back(row[nameColumn].asString());
    strList_CatAnimation.push_back(row["animation"].asString());
  }
}

void AlchemyBookManager::SetAlchemyBook() {
  // Everything is hidden first, so buttons without a piece stay hidden: with 10 buttons and 8
  // pieces, the last two never show.
  for (const auto& entry : btnList_Furniture) setActive(entry, false);
  HideList(imageList_Pointed);
  HideList(imageList_Complete);
  // The content check holds the table to the book's entries; pieces beyond them are not listed.
  for (std::size_t i = 0; i < intList_FurnitureId.size() && i < btnList_Furniture.size(); ++i) {
    if (!btnList_Furniture[i]) continue;
    // The tag carries the entry number, and Btn_ShowFurniture reads it back from the tapped
    // button.
    btnList_Furniture[i]->gameObject().setTag(std::to_string(i));
    setActive(btnList_Furniture[i], true);
    // Checked apart from the buttons, as the image list may be shorter or have empty places.
    if (i < imageList_Furniture.size() && imageList_Furniture[i]) {
      imageList_Furniture[i]->sprite = kFurnitureIcon + strList_FurnitureIcon[i];
    }
  }
}

// Shows the room for the step found in the store, so callers must save the step before calling.
// Each known step sets the same six objects and timerActive, so nothing remains of the step
// before; an object added to one case needs a line in the other two.
void AlchemyBookManager::SetWitchPot() {
  witchPotStep = store().getInt(savekey::WitchPotActive);
  const std::string icon = store().getString(savekey::MakingFurnitureIcon);
  switch (witchPotStep) {
    case kIdle:
      setActive(imageTimer, false);
      setActive(bgMakingFurniture, false);
      setActive(imageWitchPotActiveCat, false);
      setActive(btnGetFurniture, false);
      setActive(btnOpenAlchemyBook, true);
      setActive(imageWitchIdle, true);
      timerActive = false;
      break;
    case kBrewing:
      setActive(imageTimer, true);
      setActive(bgMakingFurniture, true);
      setActive(imageWitchPotActiveCat, true);
      setActive(btnGetFurniture, false);
      setActive(btnOpenAlchemyBook, false);
      setActive(imageWitchIdle, false);
      if (imageMakingFurniture) imageMakingFurniture->sprite = kFurnitureIcon + icon;
      // Also resumes the countdown when the room is entered in the middle of a brew, since start
      // comes through here.
      timerActive = true;
      HideList(effectList_ActivePot);
      startSequence(ShowEffect());
      break;
    case kFinished:
      setActive(imageTimer, false);
      setActive(bgMakingFurniture, false);
      setActive(imageWitchPotActiveCat, false);
      setActive(btnGetFurniture, true);
      setActive(btnOpenAlchemyBook, false);
      setActive(imageWitchIdle, true);
      if (imageGetFurniture) imageGetFurniture->sprite = kFurnitureIcon + icon;
      timerActive = false;
      break;
    default:
      // A step the pot does not know leaves the room as it stands.
      break;
  }
}

// Shows the first effect at once and each further one kEffectSeconds after the last, so four
// effects take three waits.
engine::Sequence AlchemyBookManager::ShowEffect() {
  for (std::size_t i = 0; i < effectList_ActivePot.size(); ++i) {
    if (i > 0) co_await engine::seconds(kEffectSeconds);
    setActive(effectList_ActivePot[i], true);
  }
}

void AlchemyBookManager::HideList(const std::vector<engine::Ref<engine::GameObject>>& listName) {
  for (const auto& object : listName) setActive(object, false);
}

// Shows the one object at num and hides the others. A num outside the list, such as -1, hides them
// all.
void AlchemyBookManager::ShowItem(const std::vector<engine::Ref<engine::GameObject>>& listName, int num) {
  for (std::size_t i = 0; i < listName.size(); ++i) setActive(listName[i], static_cast<int>(i) == num);
}

// An entry without a piece counts as not owned, so SetCompleteFurniture can walk a list of marks
// longer than the list of pieces.
bool AlchemyBookManager::Owned(std::size_t entry) const {
  return entry < intList_FurnitureId.size() && store().getInt(savekey::MyCollection(intList_FurnitureId[entry])) != 0;
}

void AlchemyBookManager::SetCompleteFurniture() {
  for (std::size_t i = 0; i < imageList_Complete.size(); ++i) setActive(imageList_Complete[i], Owned(i));
}

void AlchemyBookManager::Btn_AlchemyRoomUnlock() {
  if (auto* dialogue = DialogueManager::instance.get()) dialogue->ShowDialogue("Spider", "AlchemyRoomLocked");
  setActive(btn_AlchemyRoom_Locked, false);
  // Saved straight away, so leaving the room during the dialogue does not bring the lock back.
  store().setInt(savekey::WitchPot, 1);
  checkDialogueOngoing = true;
}

// Opens the book without a selection and works out the owned marks afresh, so a piece received
// since the last opening is marked.
void AlchemyBookManager::Btn_OpenAlchemyBook() {
  UITouch::boolUIOn = true;
  setActive(panelAlchemyBook, true);
  setActive(panelFurnitureDetail, false);
  HideList(imageList_Pointed);
  SetCompleteFurniture();
}

void AlchemyBookManager::Btn_CloseAlchemyBook() {
  setActive(panelAlchemyBook, false);
  UITouch::boolUIOn = false;
}

void AlchemyBookManager::Btn_ShowFurniture() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int entry = tagIndex(*tapped);
  // Rejects a tag that names no piece before it is used as a position; with 12 pieces only 0 to 11
  // pass.
  if (entry < 0 || static_cast<std::size_t>(entry) >= intList_FurnitureId.size()) return;
  index = entry;
  const auto i = static_cast<std::size_t>(index);
  setActive(panelFurnitureDetail, true);
  if (imageFurniture) imageFurniture->sprite = kFurnitureIcon + strList_FurnitureIcon[i];
  setText(textFurnitureName, strList_FurnitureName[i]);
  ShowItem(imageList_Pointed, index);
  // A piece she owns cannot be brewed again.
  const bool owned = Owned(i);
  // Exactly one of the two is shown: the confirm button for a new piece or the mark for an owned
  // one.
  setActive(btnConfirm, !owned);
  setActive(imageComplete, owned);
}

// Saves all that Btn_GetFurniture will need, so collecting the piece does not depend on index or
// the lists of this visit.
void AlchemyBookManager::Btn_Confirm() {
  const auto i = static_cast<std::size_t>(index);
  store().setInt(savekey::MakingFurnitureId, at(intList_FurnitureId, i, 0));
  store().setString(savekey::MakingFurnitureIcon, at(strList_FurnitureIcon, i, std::string()));
  // Saved as text in the language of this visit, so the reward shows this name even if the
  // language changes during the brew.
  store().setString(savekey::MakingFurnitureName, at(strList_FurnitureName, i, std::string()));
  store().setString(savekey::MakingCatAnimation, at(strList_CatAnimation, i, std::string(kNoAnimation)));
  store().setInt(savekey::WitchPotActive, kBrewing);
  // Comes after the icon and the step are saved, because it reads both back from the store.
  SetWitchPot();
  Btn_CloseAlchemyBook();
  // SetWitchPot has already switched the timer on, but Timer runs only from fixedUpdate, so the
  // countdown has begun anew before the first check.
  ResetTime();
}

void AlchemyBookManager::ResetTime() {
  totalSeconds = 0;
  countdown.Begin();
  timerActive = true;
}

bool AlchemyBookManager::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

// Keeps waiting as long as ShowRemaining returns true. It is called only after a successful read,
// so the text is never drawn from an elapsed time that could not be read.
void AlchemyBookManager::Timer() {
  // A brew whose stamp cannot be read is done: no player waits for ever on it.
  if (TimeSetting() && !Countdown::ShowRemaining(textTimer, maxTime, totalSeconds, world().deltaTime())) return;
  // Optional: without a StartSceneManager the brew finishes all the same.
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
  CompleteMaking();
}

// Shared by the timer and the ad callback, so both endings leave the room alike. SetWitchPot
// switches timerActive off, which keeps Timer from finishing the same brew twice.
void AlchemyBookManager::CompleteMaking() {
  store().setInt(savekey::WitchPotActive, kFinished);
  SetWitchPot();
}

void AlchemyBookManager::Btn_GetFurniture() {
  const int id = SavedTableId(savekey::MakingFurnitureId, "CSV/Furniture");
  const std::string name = store().getString(savekey::MakingFurnitureName);
  const std::string icon = store().getString(savekey::MakingFurnitureIcon);
  std::string animation = store().getString(savekey::MakingCatAnimation);
  // Without this an empty value would differ from kNoAnimation and pass for an animation in the
  // comparison below.
  if (animation.empty()) animation = kNoAnimation;
  // An id of 0 marks nothing as owned, yet the reward window still opens and the pot still returns
  // to idle, so the player is not stuck at the finished step.
  if (id != 0) store().setInt(savekey::MyCollection(id), 1);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Furniture");
  store().setInt(savekey::EditRoom_New, 0);
  // A piece that brings a cat animation shows that animation's reward once the window closes;
  // only a plain piece offers placing it straight away.
  RewardManager::strCatAnimation = animation;
  if (auto* reward = RewardManager::instance.get())
    reward->OpenItemReward("Furniture", icon, name, animation == kNoAnimation);
  // Comes after the saved piece has been read and handed over. The saved id, icon, name and
  // animation remain until the next Btn_Confirm overwrites them.
  store().setInt(savekey::WitchPotActive, kIdle);
  SetWitchPot();
}

// Only opens the ad panel. The brew itself is finished through the completeMaking callback set in
// awake.
void AlchemyBookManager::Btn_OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanel_OnlyAds(kAdsPurpose, kAdsCountdown);
}

// strBeforeScene is static, so it can be set before this room's object exists.
void AlchemyBookManager::GoToBackScene() {
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(strBeforeScene);
}

// Registers the pot's working state, such as witchPotStep and timerActive, beside the scene
// objects. The string names are separate from the C++ names, so renaming a member does not rename
// its entry.
ENGINE_CLASS(AlchemyBookManager) {
  c.field("btn_AlchemyRoom_Locked", &AlchemyBookManager::btn_AlchemyRoom_Locked);
  c.field("imageTimer", &AlchemyBookManager::imageTimer);
  c.field("textTimer", &AlchemyBookManager::textTimer);
  c.field("bgMakingFurniture", &AlchemyBookManager::bgMakingFurniture);
  c.field("imageMakingFurniture", &AlchemyBookManager::imageMakingFurniture);
  c.field("btnGetFurniture", &AlchemyBookManager::btnGetFurniture);
  c.field("imageGetFurniture", &AlchemyBookManager::imageGetFurniture);
  c.field("btnOpenAlchemyBook", &AlchemyBookManager::btnOpenAlchemyBook);
  c.field("imageWitchPotActiveCat", &AlchemyBookManager::imageWitchPotActiveCat);
  c.field("imageWitchIdle", &AlchemyBookManager::imageWitchIdle);
  c.field("effectList_ActivePot", &AlchemyBookManager::effectList_ActivePot);
  c.field("panelAlchemyBook", &AlchemyBookManager::panelAlchemyBook);
  c.field("textTitle", &AlchemyBookManager::textTitle);
  c.field("textConfirm", &AlchemyBookManager::textConfirm);
  c.field("panelFurnitureDetail", &AlchemyBookManager::panelFurnitureDetail);
  c.field("imageFurniture", &AlchemyBookManager::imageFurniture);
  c.field("textFurnitureName", &AlchemyBookManager::textFurnitureName);
  c.field("textMakingTime", &AlchemyBookManager::textMakingTime);
  c.field("btnConfirm", &AlchemyBookManager::btnConfirm);
  c.field("imageComplete", &AlchemyBookManager::imageComplete);
  c.field("btnList_Furniture", &AlchemyBookManager::btnList_Furniture);
  c.field("imageList_Furniture", &AlchemyBookManager::imageList_Furniture);
  c.field("imageList_Pointed", &AlchemyBookManager::imageList_Pointed);
  c.field("imageList_Complete", &AlchemyBookManager::imageList_Complete);
  c.field("witchPotStep", &AlchemyBookManager::witchPotStep);
  c.field("index", &AlchemyBookManager::index);
  c.field("makingTime", &AlchemyBookManager::makingTime);
  c.field("maxTime", &AlchemyBookManager::maxTime);
  c.field("totalSeconds", &AlchemyBookManager::totalSeconds);
  c.field("timerActive", &AlchemyBookManager::timerActive);
  c.field("checkDialogueOngoing", &AlchemyBookManager::checkDialogueOngoing);
  c.field("strLanguage", &AlchemyBookManager::strLanguage);
  c.handler("Btn_AlchemyRoomUnlock", &AlchemyBookManager::Btn_AlchemyRoomUnlock);
  c.handler("Btn_OpenAlchemyBook", &AlchemyBookManager::Btn_OpenAlchemyBook);
  c.handler("Btn_CloseAlchemyBook", &AlchemyBookManager::Btn_CloseAlchemyBook);
  c.handler("Btn_ShowFurniture", &AlchemyBookManager::Btn_ShowFurniture);
  c.handler("Btn_Confirm", &AlchemyBookManager::Btn_Confirm);
  c.handler("Btn_GetFurniture", &AlchemyBookManager::Btn_GetFurniture);
  c.handler("Btn_OpenAds", &AlchemyBookManager::Btn_OpenAds);
  c.handler("GoToBackScene", &AlchemyBookManager::GoToBackScene);
  c.staticValue("strBeforeScene", &AlchemyBookManager::strBeforeScene);
  c.liveInstance(&AlchemyBookManager::instance);
}
