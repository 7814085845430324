/*
 * Loads the achievements table into shared lists, works out each achievement's count, level and
 * target, and runs the window and its claim badge. Waking fills the lists and tags the rows, which
 * the rows rely on to find their data; start then sets the title and claim label and begins a
 * delayed badge check. Counts and levels are read from the store on every call, so a claim or a
 * new count shows at the next refresh.
 */
#include "Scripts/Global/Progress/AchievementManager.h"

#include <algorithm>
#include <limits>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

// A table without this language's column gives an empty text instead of failing, so the text lists
// still get one entry per row.
std::string localized(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : "";
}

}  // namespace

void AchievementManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  FillLists();
  for (std::size_t i = 0; i < achievementList.size(); ++i) {
    // The row reads this tag back as its table index, so the rows must be listed in the order of
    // the table.
    if (achievementList[i]) achievementList[i]->setTag(std::to_string(i));
  }
  // Every achievement starts at level 1, once; a level already earned is never touched.
  if (store().getInt(savekey::AchievementReset) == 0) {
    for (const std::string& code : strList_SaveLevelCode) {
      if (store().getInt(savekey::AchieveLevel(code)) == 0) store().setInt(savekey::AchieveLevel(code), 1);
    }
    store().setInt(savekey::AchievementReset, 1);
  }
}

// The lists are static and outlive a scene, so they are emptied first; otherwise each new scene
// would append the table again. Entry i of every list comes from table row i, so they must be
// filled together.
void AchievementManager::FillLists() {
  strList_Comment.clear();
  strList_Description.clear();
  intList_Reward.clear();
  intList_Max.clear();
  strList_SaveCountCode.clear();
  strList_SaveLevelCode.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Achievement")) {
    strList_Comment.push_back(localized(row, "comment_" + strLanguage));
    strList_Description.push_back(localized(row, "description_" + strLanguage));
    intList_Reward.push_back(row["reward"].asInt());
    intList_Max.push_back(row["max"].asInt());
    strList_SaveCountCode.push_back(row["saveCountCode"].asString());
    strList_SaveLevelCode.push_back(row["saveLevelCode"].asString());
  }
}

void AchievementManager::start() {
  SetRewardIcon(false);
  setActive(panelAchievement, false);
  // This lookup and the one below are each followed at once by reading a shared static string, so
  // no other lookup should come between a call and its read.
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Achievement");
  setText(textTitle, MenuManager::strBtnName);
  if (auto* texts = SystemTextManager::instance.get()) texts->DataText(kClaimText);
  strConfirm = SystemTextManager::stringSystemMessage;
  startSequence(CheckRewards());
}

engine::Sequence AchievementManager::CheckRewards() {
  co_await engine::seconds(kBadgeCheckSeconds);
  // Stops at the shorter list: CountAt and TargetAt use at(), which throws for a row that has no
  // table entry.
  for (std::size_t i = 0; i < achievementList.size() && i < intList_Max.size(); ++i) {
    if (CountAt(i) >= TargetAt(i)) SetRewardIcon(true);
  }
}

int AchievementManager::CountAt(std::size_t i) { return store().getInt(savekey::Counter(strList_SaveCountCode.at(i))); }

// Every achievement starts at level 1; below it the target would be 0 or less and its reward
// could be claimed over and over.
int AchievementManager::LevelAt(std::size_t i) {
  return SavedClamped(savekey::AchieveLevel(strList_SaveLevelCode.at(i)), 1);
}

// A level saved past any a player could reach must not wrap the target round to a negative one.
int AchievementManager::TargetAt(std::size_t i) {
  // The target grows by one max per level: a max of 50 at level 3 gives 150. Widening before the
  // multiplication matters: 1,000 times 3,000,000 is 3,000,000,000, which does not fit an int and
  // is cut to 2,147,483,647.
  const long long target = static_cast<long long>(intList_Max.at(i)) * LevelAt(i);
  return static_cast<int>(
      std::clamp<long long>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A counter never saved reads 0, so the first call stores 1. The badge is not touched here; it
// follows at the next check.
void AchievementManager::AddAchievementCount(const std::string& name) {
  const std::string key = savekey::AchievementCount(name);
  store().setInt(key, store().getInt(key) + 1);
}

void AchievementManager::Btn_OpenAchievement() {
  UITouch::boolUIOn = true;
  // Each row refreshes itself as it is shown: hidden first, so that a row already showing from
  // the last opening refreshes too.
  for (const auto& row : achievementList) setActive(row, false);
  setActive(panelAchievement, true);
  // Each row that can be claimed lights the badge as it refreshes here.
  for (const auto& row : achievementList) setActive(row, true);
}

void AchievementManager::Btn_CloseAchievement() {
  UITouch::boolUIOn = false;
  setActive(panelAchievement, false);
  // The badge comes back at the next check: a row refresh or the next scene's first update.
  SetRewardIcon(false);
}

// A plain switch that does not count claimable rows, so callers turn it off first and let a later
// check or row refresh turn it on.
void AchievementManager::SetRewardIcon(bool boolean) { setActive(iconCanReward, boolean); }

ENGINE_CLASS(AchievementManager) {
  c.field("panelAchievement", &AchievementManager::panelAchievement);
  c.field("achievementList", &AchievementManager::achievementList);
  c.field("iconCanReward", &AchievementManager::iconCanReward);
  c.field("textTitle", &AchievementManager::textTitle);
  c.handler("Btn_OpenAchievement", &AchievementManager::Btn_OpenAchievement);
  c.handler("Btn_CloseAchievement", &AchievementManager::Btn_CloseAchievement);
  c.processStatic("strList_Comment", &AchievementManager::strList_Comment);
  c.processStatic("strList_Description", &AchievementManager::strList_Description);
  c.processStatic("intList_Reward", &AchievementManager::intList_Reward);
  c.processStatic("intList_Max", &AchievementManager::intList_Max);
  c.processStatic("strList_SaveCountCode", &AchievementManager::strList_SaveCountCode);
  c.processStatic("strList_SaveLevelCode", &AchievementManager::strList_SaveLevelCode);
  c.processStatic("strConfirm", &AchievementManager::strConfirm);
  c.liveInstance(&AchievementManager::instance);
}
