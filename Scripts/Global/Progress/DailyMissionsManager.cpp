/*
 * Loads the mission table into static lists, counts reported deeds in the store and runs the
 * missions window with its completion reward. awake fills the lists and tags the rows, which later
 * read both when they are shown. The daily reset decides which missions are offered and saves how
 * many; reports then raise counts and light the mark, and each collected row calls back to have
 * the collected flags compared with that number. All progress lives in the store, so a new scene's
 * manager picks up where the last one stopped.
 */
#include "Scripts/Global/Progress/DailyMissionsManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

constexpr const char* kTable = "CSV/DailyMissions";

// For columns whose name depends on the language: when the table lacks that column the text is
// empty.
std::string cellText(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : "";
}

}  // namespace

void DailyMissionsManager::awake() {
  if (!instance) instance = this;
  // Set before the table is read, because the subject column's name is built from it ("subject_En"
  // for "En").
  strLanguage = SavedLanguage();
  DataDailyMission();
  for (std::size_t p = 0; p < missionList.size(); ++p) {
    // The tag is how a row learns which mission it shows; it reads it when enabled, so tags are
    // set before the window is opened.
    if (missionList[p]) missionList[p]->setTag(std::to_string(p));
  }
}

// The lists are static and outlive the component, so they are cleared first; otherwise each new
// scene would append the table again. Each row adds one entry to every list, which keeps an index
// valid across all seven.
void DailyMissionsManager::DataDailyMission() {
  strList_OpenCode.clear();
  strList_Subject.clear();
  strList_Where.clear();
  strList_SaveCode.clear();
  intList_Count.clear();
  strList_Type.clear();
  intList_Reward.clear();
  for (const CSVRow& row : CSVReader::Read(kTable)) {
    strList_OpenCode.push_back(row["openCode"].asString());
    strList_Subject.push_back(cellText(row, "subject_" + strLanguage));
    strList_Where.push_back(row["where"].asString());
    strList_SaveCode.push_back(row["saveCode"].asString());
    intList_Count.push_back(row["count"].asInt());
    strList_Type.push_back(row["type"].asString());
    intList_Reward.push_back(row["reward"].asInt());
  }
}

void DailyMissionsManager::start() {
  // GetBtnName leaves its result in the static strBtnName, so the title has to be read right after
  // the call.
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("DailyMissions");
  setText(textTitle, MenuManager::strBtnName);
  setText(textDescription_CompleteReward, systemText(kCompleteRewardText));
  setText(textDescription_Reset, systemText(kResetText));
  strConfirm = systemText(kConfirmText);
  strGo = systemText(kGoText);
  setActive(panelDailyMission, false);
  // Once the completion reward is taken there is nothing left to do today, so the menu button goes
  // and the rest of the setup is skipped.
  if (store().getInt(savekey::DailyMissionGetReward_Complete) != 0) {
    setActive(btn_DailyMission, false);
    return;
  }
  // Otherwise the button stays as the main menu left it: shown once its `MainBtn` flag is set.
  SetClearMission();
  // The saved mark carries a ready mission over from the previous scene.
  setActive(iconCanReward, store().getInt(savekey::DailyMission_New) != 0);
}

void DailyMissionsManager::ResetDailyMission() {
  int offered = 0;
  // Reads the table itself and not the static lists, so the reset does not depend on awake having
  // filled them.
  const CSVTable& rows = CSVReader::Read(kTable);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int p = static_cast<int>(i);
    store().deleteKey(savekey::Flag(rows[i]["saveCode"].asString()));
    store().deleteKey(savekey::DailyMissionGetReward(p));
    // Judged at the reset only: a mission whose open flag is set later in the day has neither its
    // slot nor its place in the offered total yet.
    if (store().getInt(savekey::Flag(rows[i]["openCode"].asString())) != 0) {
      store().setInt(savekey::DailyMissionActiveSlot(p), 1);
      ++offered;
    }
  }
  store().deleteKey(savekey::DailyMission_New);
  store().deleteKey(savekey::DailyMissionGetReward_Complete);
  // The total SetClearMission compares with; with 4 missions offered, the completion reward needs
  // 4 collected.
  store().setInt(savekey::DailyMissionCount_Max, offered);
}

void DailyMissionsManager::SaveDailyMission(const std::string& saveCode) {
  if (store().getInt(savekey::DailyMissionGetReward_Complete) != 0) return;
  const std::string key = savekey::Flag(saveCode);
  const int count = SaturatingAdd(store().getInt(key), 1);
  // Saved before the mission is looked up, so codes with no mission and missions not offered still
  // count.
  store().setInt(key, count);

  int p = -1;
  for (std::size_t i = 0; i < strList_SaveCode.size(); ++i) {
    // The first match wins: if two missions shared a code, only the earlier one could light the
    // mark.
    if (strList_SaveCode[i] == saveCode) {
      p = static_cast<int>(i);
      break;
    }
  }
  if (p < 0 || store().getInt(savekey::DailyMissionActiveSlot(p)) == 0) return;
  // With a target of 3, reports one and two stop here; the third and later ones go on to light the
  // mark until the reward is collected.
  if (count < intList_Count[static_cast<std::size_t>(p)]) return;
  if (store().getInt(savekey::DailyMissionGetReward(p)) != 0) return;
  setActive(iconCanReward, true);
  // Saved as well as shown, so that the next scene's start can light the mark again.
  store().setInt(savekey::DailyMission_New, 1);
}

void DailyMissionsManager::DailyMissionBtnHide() { setActive(btn_DailyMission, false); }

void DailyMissionsManager::Btn_OpenDailyMissions() {
  UITouch::boolUIOn = true;
  setActive(panelDailyMission, true);
  // Hidden first, so that a row already showing from the last opening fills itself again.
  for (std::size_t p = 0; p < missionList.size(); ++p) {
    setActive(missionList[p], false);
    setActive(missionList[p], store().getInt(savekey::DailyMissionActiveSlot(static_cast<int>(p))) != 0);
  }
  SetClearMission();
}

// Puts the mark out on screen but leaves DailyMission_New saved, so a reward still waiting shows
// its mark again at the next scene start.
void DailyMissionsManager::Btn_CloseDailyMissions() {
  UITouch::boolUIOn = false;
  setActive(panelDailyMission, false);
  setActive(iconCanReward, false);
}

// Counts over the window's rows, not the table, so missionList needs a row for each offered
// mission; with fewer, the collected count could not reach the offered one.
void DailyMissionsManager::SetClearMission() {
  completeMissionCount_Max = store().getInt(savekey::DailyMissionCount_Max);
  completeMissionCount = 0;
  for (std::size_t p = 0; p < missionList.size(); ++p) {
    if (store().getInt(savekey::DailyMissionGetReward(static_cast<int>(p))) != 0) ++completeMissionCount;
  }
  // Closes the colour tag that each branch below opens: grey while missions remain, light once the
  // reward is ready.
  const std::string count = " x " + std::to_string(completeRewardItemCount) + "</color>";
  bool ready = false;
  if (completeMissionCount < completeMissionCount_Max) {
    setText(textCompleteRewardCount, "<color=#777777>" + count);
  } else if (store().getInt(savekey::DailyMissionGetReward_Complete) != 0) {
    setActive(iconComplete, true);
    setActive(btnCompleteReward, false);
    // Leaves early because the lines at the end would hide the done mark and bring the button
    // back.
    return;
  } else {
    ready = true;
    setText(textCompleteRewardCount, "<color=#EEEEEE>" + count);
  }
  if (btnCompleteReward) {
    btnCompleteReward->interactable = ready;
    if (btnCompleteReward->image) {
      btnCompleteReward->image->sprite = ready ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
    }
  }
  setActive(iconComplete, false);
  setActive(btnCompleteReward, true);
}

void DailyMissionsManager::Btn_GetReward() {
  // From here on SaveDailyMission ignores reports until the daily reset deletes this flag.
  store().setInt(savekey::DailyMissionGetReward_Complete, 1);
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    // The potion is found by its image name, and its id and translated name are then taken from
    // that row.
    if (row["image"].asString() != kPotionImage) continue;
    const std::string name = cellText(row, "name_" + strLanguage);
    if (auto* window = RewardManager::instance.get()) {
      window->OpenItemReward("Inventory", kPotionImage, name + " x " + std::to_string(completeRewardItemCount), false);
    }
    if (auto* bag = InventoryManager::instance.get()) bag->AddItem(row["id"].asInt(), completeRewardItemCount);
  }
  // The same end state as the reward-taken branch of SetClearMission, set directly without a
  // recount.
  setActive(iconComplete, true);
  setActive(btnCompleteReward, false);
}

ENGINE_CLASS(DailyMissionsManager) {
  c.field("btn_DailyMission", &DailyMissionsManager::btn_DailyMission);
  c.field("panelDailyMission", &DailyMissionsManager::panelDailyMission);
  c.field("iconCanReward", &DailyMissionsManager::iconCanReward);
  c.field("missionList", &DailyMissionsManager::missionList);
  c.field("btnCompleteReward", &DailyMissionsManager::btnCompleteReward);
  c.field("iconComplete", &DailyMissionsManager::iconComplete);
  c.field("textTitle", &DailyMissionsManager::textTitle);
  c.field("textDescription_CompleteReward", &DailyMissionsManager::textDescription_CompleteReward);
  c.field("textDescription_Reset", &DailyMissionsManager::textDescription_Reset);
  c.field("textCompleteRewardCount", &DailyMissionsManager::textCompleteRewardCount);
  c.field("completeRewardItemCount", &DailyMissionsManager::completeRewardItemCount);
  c.handler("Btn_OpenDailyMissions", &DailyMissionsManager::Btn_OpenDailyMissions);
  c.handler("Btn_CloseDailyMissions", &DailyMissionsManager::Btn_CloseDailyMissions);
  c.handler("Btn_GetReward", &DailyMissionsManager::Btn_GetReward);
  // These belong to the class and not to one component, so they are registered apart from the
  // scene fields above.
  c.processStatic("strList_OpenCode", &DailyMissionsManager::strList_OpenCode);
  c.processStatic("strList_Subject", &DailyMissionsManager::strList_Subject);
  c.processStatic("strList_Where", &DailyMissionsManager::strList_Where);
  c.processStatic("strList_SaveCode", &DailyMissionsManager::strList_SaveCode);
  c.processStatic("intList_Count", &DailyMissionsManager::intList_Count);
  c.processStatic("strList_Type", &DailyMissionsManager::strList_Type);
  c.processStatic("intList_Reward", &DailyMissionsManager::intList_Reward);
  c.processStatic("strConfirm", &DailyMissionsManager::strConfirm);
  c.processStatic("strGo", &DailyMissionsManager::strGo);
  c.processStatic("openFriendsBook", &DailyMissionsManager::openFriendsBook);
  c.liveInstance(&DailyMissionsManager::instance);
}
