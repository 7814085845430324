/*
 * Runs the forest scene around one saved flag, savekey::Bear, which decides whether taps on the
 * finds anger the bear or pick them. On creation it publishes itself and fills the shared item
 * lists, and at start it poses the bear, numbers the spots and only then switches them on, since
 * each ForestObj reads its number and draws from those lists as it wakes. From there control takes
 * one of two timed paths: a spot tapped too early calls ShowAngryBear, which ends in a notice,
 * while OpenUsingMagic saves the flag and plays the befriending show. Both paths disable the find
 * buttons first.
 */
#include "Scripts/Forest/ForestManager.h"

#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/SystemMessage.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Town/UnlockMagicFrame.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/Global/Town/WitchFieldManager.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world2d/WorldComponents.h"

namespace {

// The ad offer of forest goods, on the cool-down shared by every goods offer.
constexpr int kAdsPurpose = 4;
constexpr const char* kAdsCountdown = "AdsAll";
// "The bear is angry": closing it reloads the forest.
constexpr int kAngryBearText = 501;
// The title of the bear's unlock-level notice.
constexpr int kUnlockBearTitle = 502;

// The values are positions in the `bear` list, which ShowList compares with its loop index, so the
// order here must match the order of the objects in that list.
enum BearPose { kGuarding = 0, kFriendly = 1, kAngry = 2 };

// The close-up of the angry bear.
constexpr engine::Vec3 kBearCloseUp{-0.23f, 0.82f, -10.0f};
constexpr float kBearCloseUpSize = 2.0f;
// The two waits add up: the witch's face shows 2.5 seconds after the tap and the notice opens at
// 2.5 + 2.0 = 4.5 seconds.
constexpr double kAngryBeforeFace = 2.5;
constexpr double kFaceBeforeNotice = 2.0;

// Seconds of the magic before the sparkle, before the bear turns friendly, and before the banner.
constexpr double kEffectSeconds = 4.0;
// Each wait starts where the last one ended: sparkle at 4.0 seconds, friendly bear at 5.5, banner
// at 6.5.
constexpr double kBefriendSeconds = 1.5;
constexpr double kBannerSeconds = 1.0;

void curtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

void hideMoneyAndMenu() {
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoney_Hide();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
}

}  // namespace

// The lists must be filled before start() activates the spots, because a spot with no countdown
// saved draws its find from them at once.
void ForestManager::awake() {
  instance = this;
  DataIdListUp();
}

// ShowBear comes before the flag check because it sets only the pose and, for a friendly bear,
// hides both unlock buttons; the check then settles which button a guarded forest offers.
void ForestManager::start() {
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
  setActive(witchFaceFail, false);
  ShowBear();
  // Tags go on before the spots are shown: ForestObj::onEnable turns its tag into its index, and
  // an empty tag counts as spot 0. Swapped, untagged spots would all share spot 0's saved find and
  // countdown.
  SetTag(bgList_Item);
  HideOrShowList(bgList_Item, true);
  HideOrShowList(imageList_Arrow, false);
  if (SavedFlag(savekey::Bear) == 0) {
    GetOpenLevel(savekey::CodeOf(savekey::UnlockBear));
    // Reaching the level exactly is enough. With openLevel 5, a saved level of 4 shows the level
    // notice button and 5 shows the magic button.
    const bool belowLevel = SavedClamped(savekey::MyLevel, 0) < openLevel;
    setActive(btn_UnlockBear, belowLevel);
    setActive(btn_OpenUsingMagic, !belowLevel);
    // This choice is made once per visit, so the offer stays hidden after the magic until the
    // scene starts again.
    setActive(btn_OpenAds, false);
  } else {
    setActive(btn_OpenAds, true);
  }
  setActive(bgForestNight, store().getInt(savekey::WeatherNight) != 0);
}

// The lists are static and outlive the scene object, so they are cleared first; otherwise each
// visit would append the same rows again. Id and icon are pushed together because ForestObj uses
// one random position for both lists. Rows of another kind or rarity are left out.
void ForestManager::DataIdListUp() {
  intList_ItemId_Normal.clear();
  strList_ItemIcon_Normal.clear();
  intList_ItemId_Rare.clear();
  strList_ItemIcon_Rare.clear();
  intList_ItemId_Epic.clear();
  strList_ItemIcon_Epic.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    const std::string kind = row["kind"].asString();
    if (kind != "herb" && kind != "mushroom") continue;
    const std::string rarity = row["rarity"].asString();
    const int id = row["id"].asInt();
    const std::string icon = row["image"].asString();
    if (rarity == "normal") {
      intList_ItemId_Normal.push_back(id);
      strList_ItemIcon_Normal.push_back(icon);
    } else if (rarity == "rare") {
      intList_ItemId_Rare.push_back(id);
      strList_ItemIcon_Rare.push_back(icon);
    } else if (rarity == "epic") {
      intList_ItemId_Epic.push_back(id);
      strList_ItemIcon_Epic.push_back(icon);
    }
  }
}

void ForestManager::ShowBear() {
  bearStep = SavedFlag(savekey::Bear);
  if (bearStep == 1) {
    ShowList(bear, kFriendly);
    setActive(btn_OpenUsingMagic, false);
    setActive(btn_UnlockBear, false);
  } else {
    ShowList(bear, kGuarding);
  }
}

void ForestManager::SetTag(const std::vector<engine::Ref<engine::GameObject>>& listName) {
  for (std::size_t i = 0; i < listName.size(); ++i) {
    if (listName[i]) listName[i]->setTag(std::to_string(i));
  }
}

void ForestManager::HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& listName, bool boolean) {
  for (const auto& object : listName) setActive(object, boolean);
}

// A showNum outside the list hides every element.
void ForestManager::ShowList(const std::vector<engine::Ref<engine::GameObject>>& listName, int showNum) {
  for (std::size_t i = 0; i < listName.size(); ++i) setActive(listName[i], static_cast<int>(i) == showNum);
}

// The flag goes straight into `interactable`: false locks the buttons, true unlocks them.
void ForestManager::FalseItem(const std::vector<engine::Ref<engine::Button>>& listName, bool boolean) {
  for (const auto& button : listName) {
    if (button) button->interactable = boolean;
  }
}

// With no matching row openLevel keeps its earlier value, and with several the last one wins.
void ForestManager::GetOpenLevel(std::string_view openCode) {
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    if (row["saveCode"].asString() == openCode) openLevel = row["lv"].asInt();
  }
}

void ForestManager::Btn_UnlockBear() {
  if (auto* message = SystemMessage::instance.get()) {
    message->OpenSystemMessage_OpenLevel(systemText(kUnlockBearTitle), std::to_string(openLevel));
  }
}

void ForestManager::Btn_OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanelAds(kAdsPurpose, kAdsCountdown);
}

// ForestObj::Btn_GetItem calls this and returns before touching its saved find, which is why the
// same find is there after the reload. Nothing here restores the camera or the buttons; the scene
// reload does that.
void ForestManager::ShowAngryBear() {
  UITouch::boolUIOn = true;
  setActive(btn_OpenUsingMagic, false);
  setActive(btn_UnlockBear, false);
  ShowList(bear, kAngry);
  if (auto* witch = WitchFieldManager::instnace.get()) witch->HideWitch();
  curtain();
  hideMoneyAndMenu();
  FalseItem(btnList_GetItem, false);
  if (mainCam) {
    mainCam->transform().localPosition = kBearCloseUp;
    if (auto* camera = mainCam->getComponent<engine::Camera>()) camera->orthographicSize = kBearCloseUpSize;
  }
  startSequence(ShowMessage());
}

engine::Sequence ForestManager::ShowMessage() {
  co_await engine::seconds(kAngryBeforeFace);
  setActive(witchFaceFail, true);
  co_await engine::seconds(kFaceBeforeNotice);
  // Closing the notice reloads the forest: the bear calms down and the find is still there.
  SystemMessage::strBeforeScene = gameObject().world().activeSceneName();
  if (auto* message = SystemMessage::instance.get()) message->OpenSystemMessage(kAngryBearText, true);
}

// The button is hidden first so that a second tap cannot start a second show.
void ForestManager::OpenUsingMagic() {
  setActive(btn_OpenUsingMagic, false);
  HideFrameForUnlockMagic(mainCam);
  setActive(witchMagic, true);
  setActive(hamsterScene01, true);
  // ForestObj::Btn_GetItem looks at the saved flag, not at the bear's pose, so once the flag is
  // stored below a tap would pick a find in the middle of the show.
  FalseItem(btnList_GetItem, false);
  HideOrShowList(imageList_Arrow, false);
  // Saved before the show: a game closed in the middle finds the bear friendly.
  store().setInt(savekey::Bear, 1);
  startSequence(WaitUnlockMap());
}

// Plays the show that OpenUsingMagic has set up; the flag is already saved, so this sequence
// changes only what is on screen.
engine::Sequence ForestManager::WaitUnlockMap() {
  co_await engine::seconds(kEffectSeconds);
  setActive(imageEffect, true);
  co_await engine::seconds(kBefriendSeconds);
  curtain();
  ShowList(bear, kFriendly);
  co_await engine::seconds(kBannerSeconds);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic("Bear");
  // The cleanup starts magicClosingTime seconds after the banner call, so 6.5 seconds plus that
  // time after the tap.
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(imageEffect, false);
  setActive(witchMagic, false);
  // Answers the FalseItem and HideFrameForUnlockMagic calls in OpenUsingMagic; a new early exit
  // above would leave both undone.
  FalseItem(btnList_GetItem, true);
  ShowFrameAfterUnlockMagic(mainCam);
  // The arrows point the player at the finds that can now be picked.
  HideOrShowList(imageList_Arrow, true);
}

ENGINE_CLASS(ForestManager) {
  c.field("bgForestNight", &ForestManager::bgForestNight);
  c.field("bgList_Item", &ForestManager::bgList_Item);
  c.field("btnList_GetItem", &ForestManager::btnList_GetItem);
  c.field("imageList_Arrow", &ForestManager::imageList_Arrow);
  c.field("bear", &ForestManager::bear);
  c.field("btn_UnlockBear", &ForestManager::btn_UnlockBear);
  c.field("btn_OpenUsingMagic", &ForestManager::btn_OpenUsingMagic);
  c.field("btn_OpenAds", &ForestManager::btn_OpenAds);
  c.field("imageEffect", &ForestManager::imageEffect);
  c.field("mainCam", &ForestManager::mainCam);
  c.field("witchMagic", &ForestManager::witchMagic);
  c.field("hamsterScene01", &ForestManager::hamsterScene01);
  c.field("hamsterScene02", &ForestManager::hamsterScene02);
  c.field("witchFaceFail", &ForestManager::witchFaceFail);
  c.field("bearStep", &ForestManager::bearStep);
  c.field("openLevel", &ForestManager::openLevel);
  // Only the button entry points are registered as handlers; ShowAngryBear is called directly by
  // ForestObj.
  c.handler("Btn_UnlockBear", &ForestManager::Btn_UnlockBear);
  c.handler("OpenUsingMagic", &ForestManager::OpenUsingMagic);
  c.handler("Btn_OpenAds", &ForestManager::Btn_OpenAds);
  c.processStatic("intList_ItemId_Normal", &ForestManager::intList_ItemId_Normal);
  c.processStatic("strList_ItemIcon_Normal", &ForestManager::strList_ItemIcon_Normal);
  c.processStatic("intList_ItemId_Rare", &ForestManager::intList_ItemId_Rare);
  c.processStatic("strList_ItemIcon_Rare", &ForestManager::strList_ItemIcon_Rare);
  c.processStatic("intList_ItemId_Epic", &ForestManager::intList_ItemId_Epic);
  c.processStatic("strList_ItemIcon_Epic", &ForestManager::strList_ItemIcon_Epic);
  c.liveInstance(&ForestManager::instance);
}
