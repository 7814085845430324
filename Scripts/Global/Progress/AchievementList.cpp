/*
 * Draws one achievement row and pays out its reward. Showing the row runs Refresh, which takes the
 * row's index from its object's tag and reads texts, count and target through AchievementManager,
 * so that manager must have filled its lists and set the tags first. The claim button runs
 * GetReward, which pays the cash, raises the saved level and shows the row again with its next
 * target.
 */
#include "Scripts/Global/Progress/AchievementList.h"

#include <algorithm>
#include <string>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void AchievementList::onEnable() { Refresh(); }

void AchievementList::Refresh() {
  index = tagIndex(gameObject());
  // An index outside the loaded table leaves the row's texts, gauge and button as they were.
  if (index < 0 || index >= static_cast<int>(AchievementManager::intList_Max.size())) return;
  const auto i = static_cast<std::size_t>(index);
  const int count = AchievementManager::CountAt(i);
  const int target = AchievementManager::TargetAt(i);

  setText(textComment, AchievementManager::strList_Comment[i] + " <color=#7D6251><size=22>/ " +
                           AchievementManager::strList_Description[i] + "</size></color>");
  setText(textConfirm, AchievementManager::strConfirm);
  setText(textReward, NumberFormat::N0(AchievementManager::intList_Reward[i]));
  setText(textGage, std::to_string(count) + " / " + std::to_string(target));
  if (imageGage) {
    // A counter far past its target still fills the bar only to its frame.
    const float filled = target > 0 ? gageW / static_cast<float>(target) * static_cast<float>(count) : gageW;
    // With a width of 600, a count of 30 against 50 gives 360; a count of 80 gives 960, which is
    // cut to 600.
    imageGage->gameObject().ensureRect().sizeDelta = {std::clamp(filled, 0.0f, gageW), gageH};
  }

  const bool claimable = count >= target;
  if (btnConfirm) {
    btnConfirm->interactable = claimable;
    if (btnConfirm->image) {
      btnConfirm->image->sprite = claimable ? "UI/btn_Confirm_Active_Short" : "UI/btn_Confirm_Inactive_Short";
    }
  }
  // A row only ever lights the badge here. Switching it off for an unfinished row would hide the
  // reward waiting in another.
  if (claimable) {
    if (auto* achievements = AchievementManager::instance.get()) achievements->SetRewardIcon(true);
  }
}

void AchievementList::GetReward() {
  const CSVTable& rows = CSVReader::Read("CSV/Achievement");
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const CSVRow& row = rows[static_cast<std::size_t>(index)];
  const int reward = row["reward"].asInt();
  const std::string levelKey = savekey::AchieveLevel(row["saveLevelCode"].asString());

  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", reward);
  if (auto* window = RewardManager::instance.get()) window->OpenMoneyReward("Cash", reward);
  // Must come before the row is shown again, since the target is worked out from this level. With
  // a max of 50, going from level 1 to 2 moves the target from 50 to 100, so a count of 120 can be
  // claimed again at once.
  store().setInt(levelKey, store().getInt(levelKey) + 1);
  // Switched off before the row is shown again: Refresh lights it once more if this row can still
  // be claimed.
  if (auto* achievements = AchievementManager::instance.get()) achievements->SetRewardIcon(false);
  // Showing the row again refreshes it and replays its animation from the start.
  gameObject().setActive(false);
  gameObject().setActive(true);
}

ENGINE_CLASS(AchievementList) {
  c.field("textComment", &AchievementList::textComment);
  c.field("textGage", &AchievementList::textGage);
  c.field("textConfirm", &AchievementList::textConfirm);
  c.field("textReward", &AchievementList::textReward);
  c.field("imageGage", &AchievementList::imageGage);
  c.field("btnConfirm", &AchievementList::btnConfirm);
  c.field("gageW", &AchievementList::gageW);
  c.field("gageH", &AchievementList::gageH);
  c.handler("GetReward", &AchievementList::GetReward);
}
