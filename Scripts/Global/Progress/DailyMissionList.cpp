/*
 * Fills one mission row from the manager's static lists and the saved counts, and handles its two
 * buttons. Being shown sets the row's index from the object's tag, and that index then selects the
 * list entries and save keys. Collecting pays the reward, saves the collected flag and has the
 * manager recount the day's missions; going either loads the mission's scene or opens the friends
 * book. The manager must have tagged the rows and loaded its lists before a row is shown.
 */
#include "Scripts/Global/Progress/DailyMissionList.h"

#include <algorithm>

#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

using M = DailyMissionsManager;

// Guards each list access: an untagged row, or one tagged past the end of the table, has no
// mission and stays as it is.
bool DailyMissionList::HasMission() const { return index >= 0 && index < static_cast<int>(M::intList_Count.size()); }

void DailyMissionList::onEnable() {
  index = tagIndex(gameObject());
  if (!HasMission()) return;
  const auto i = static_cast<std::size_t>(index);
  rewardType = M::strList_Type[i];
  if (imageType) imageType->sprite = "UI/image_Money_" + rewardType;
  setText(textSubject, M::strList_Subject[i]);
  setText(textRewardCoin, NumberFormat::N0(M::intList_Reward[i]));
  setText(textReward, M::strConfirm);
  setText(textGo, M::strGo);
  SetGage();
}

// Works out the row's state from the saved count and the collected flag. Callers check HasMission
// first, since the index is used here unchecked.
void DailyMissionList::SetGage() {
  const auto i = static_cast<std::size_t>(index);
  const int need = M::intList_Count[i];
  const int have = store().getInt(savekey::Flag(M::strList_SaveCode[i]));
  const int shown = std::min(have, need);
  setText(textGage, std::to_string(shown) + " / " + std::to_string(need));
  // The content holds every count positive; a zero would divide the gauge by nothing.
  perGageW = need > 0 ? gageW / static_cast<float>(need) : 0.0f;
  // At the default width of 430, 2 of 3 gives about 143.3 x 2 = 286.7. Using the capped count
  // keeps the bar within its frame.
  if (imageGage) imageGage->gameObject().ensureRect().sizeDelta = {perGageW * static_cast<float>(shown), gageH};

  if (shown < need) {
    setActive(btnGo, true);
    setActive(btnConfirm, false);
    if (imageCheck) imageCheck->sprite = "UI/icon_Check_Inactive";
    return;
  }
  if (imageCheck) imageCheck->sprite = "UI/icon_Check_Active";
  const bool collected = store().getInt(savekey::DailyMissionGetReward(index)) != 0;
  setActive(btnGo, false);
  // A finished mission shows the collect button until its flag is saved, then neither button.
  setActive(btnConfirm, !collected);
}

void DailyMissionList::Btn_GetReward() {
  if (!HasMission()) return;
  const int reward = M::intList_Reward[static_cast<std::size_t>(index)];
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney(rewardType, reward);
  if (auto* window = RewardManager::instance.get()) window->OpenMoneyReward(rewardType, reward);
  // Must be saved before SetClearMission below, which counts these flags to decide whether the
  // completion reward is ready.
  store().setInt(savekey::DailyMissionGetReward(index), 1);
  // The mark goes off even while another mission is ready: it comes back with the next mission
  // that completes, or the next scene start.
  store().setInt(savekey::DailyMission_New, 0);
  setActive(btnConfirm, false);
  setActive(btnGo, false);
  if (auto* missions = M::instance.get()) missions->SetClearMission();
}

void DailyMissionList::Btn_Go() {
  if (!HasMission()) return;
  const std::string& where = M::strList_Where[static_cast<std::size_t>(index)];
  if (where == M::kFriendsRoom) {
    // Closing clears UITouch::boolUIOn, so it comes before the book opens; the other way round it
    // would clear the flag with the book already up.
    if (auto* missions = M::instance.get()) missions->Btn_CloseDailyMissions();
    if (M::openFriendsBook) M::openFriendsBook();
    return;
  }
  // Any other value in the `where` column is used directly as a scene name.
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(where);
}

ENGINE_CLASS(DailyMissionList) {
  c.field("imageGage", &DailyMissionList::imageGage);
  c.field("imageType", &DailyMissionList::imageType);
  c.field("textSubject", &DailyMissionList::textSubject);
  c.field("textRewardCoin", &DailyMissionList::textRewardCoin);
  c.field("textReward", &DailyMissionList::textReward);
  c.field("textGo", &DailyMissionList::textGo);
  c.field("textGage", &DailyMissionList::textGage);
  c.field("btnConfirm", &DailyMissionList::btnConfirm);
  c.field("btnGo", &DailyMissionList::btnGo);
  c.field("imageCheck", &DailyMissionList::imageCheck);
  c.field("gageW", &DailyMissionList::gageW);
  c.field("gageH", &DailyMissionList::gageH);
  c.handler("Btn_GetReward", &DailyMissionList::Btn_GetReward);
  c.handler("Btn_Go", &DailyMissionList::Btn_Go);
}
