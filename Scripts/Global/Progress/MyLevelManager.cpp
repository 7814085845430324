/*
 * Turns experience gains into levels and pays for a level-up through a window that is still owed
 * if the game closes first. AddExp writes the save and, when the need is met, LevelUpEvent records
 * the debt and the unlock flags. OpenLevelUpReward then fills the window and starts RevealLevelUp,
 * which pays and clears the debt; OpenPendingLevelUp reaches the same window from a saved debt.
 * The level and experience fields are display copies of the store, and ShowMyLevel must run before
 * AddExp or ShowExpGage because it sets the maxExp they use.
 */
#include "Scripts/Global/Progress/MyLevelManager.h"

#include <algorithm>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void MyLevelManager::awake() {
  if (!instance) instance = this;
  strLanguage = SavedLanguage();
  // Static, so it could still be set from an earlier scene and would make OpenPendingLevelUp
  // refuse. The saved pending key carries the debt instead.
  boolLevelUp = false;
}

void MyLevelManager::onEnable() {
  setActive(panelLevelUp, false);
  setActive(effect_Circle, false);
  // A reveal cut short never reaches the line that clears this, and while it is set no owed window
  // can open.
  revealing_ = false;
  // Comes before the gauge, which divides by the maxExp set here; that field starts at 0.
  ShowMyLevel();
  ShowExpGage();
  // Shown again after the title or a full-screen view that hid it: a window still owed opens now.
  if (started()) OpenPendingLevelUp();
}

void MyLevelManager::onDisable() {
  // Hidden with the window up (the scene goes): the gate and the money display go back as a
  // confirm would leave them.
  if (panelLevelUp && panelLevelUp->activeSelf()) Btn_LevelUpConfirm();
}

void MyLevelManager::start() { OpenPendingLevelUp(); }

void MyLevelManager::OpenPendingLevelUp() {
  // In this scene the reward window in front of the level-up opens it; the title comes first.
  if (store().getInt(savekey::LevelUpPending) == 0 || boolLevelUp || revealing_ || TitleManager::boolTitleMode) return;
  // The flags were already saved when the level was reached. Only the notice and destination are
  // read again, since they live in memory and are lost on a restart.
  ReadLevelRows(false);
  OpenLevelUpReward();
}

void MyLevelManager::ShowMyLevel() {
  // A new game is level 1 with no experience; below that the bar's need would be 0 or less and
  // every delivery would level up. Experience past the need stays: the next gain levels up.
  myLevel = SavedClamped(savekey::MyLevel, 1);
  myExp = SavedClamped(savekey::MyExp, 0);
  // Level 1 needs 14 + 30 = 44 and level 2 needs 58, so 6 experience at level 2 shows as "6/58".
  maxExp = MaxExpOf(myLevel);
  setText(textMyLevel, std::to_string(myLevel));
  setText(textMyExp, std::to_string(myExp) + "/" + std::to_string(maxExp));
}

void MyLevelManager::ShowExpGage() {
  // Width per point of experience: at level 2, 136 / 58 x 29 points gives 68, half the bar.
  perGageW = gageW / static_cast<float>(maxExp);
  newGageW = perGageW * static_cast<float>(store().getInt(savekey::MyExp));
  // Experience carried past a level's need would stretch the bar out of its frame.
  newGageW = std::clamp(newGageW, 0.0f, gageW);
  if (image_Gage) image_Gage->gameObject().ensureRect().sizeDelta = {newGageW, static_cast<float>(gageH)};
}

void MyLevelManager::AddExp(int addExp) {
  where = "none";
  const std::int32_t total = SaturatingAdd(store().getInt(savekey::MyExp), addExp);
  // Saved even when no level is gained; a level-up overwrites it below with the remainder.
  store().setInt(savekey::MyExp, total);
  if (total >= maxExp) {
    // Raised before LevelUpEvent, which reads the level from the store to find the rows to unlock.
    store().setInt(savekey::MyLevel, SaturatingAdd(store().getInt(savekey::MyLevel), 1));
    // maxExp is still the need of the level just left, as ShowMyLevel has not run yet: 40 + 10 at
    // level 1 leaves 50 - 44 = 6.
    store().setInt(savekey::MyExp, SaturatingAdd(total, -static_cast<std::int64_t>(maxExp)));
    LevelUpEvent();
  }
  // Off and then on, so the effect starts over even if the last gain's is still showing.
  setActive(effect_Circle, false);
  setActive(effect_Circle, true);
  ShowMyLevel();
  ShowExpGage();
}

void MyLevelManager::LevelUpEvent() {
  boolLevelUp = true;
  // boolLevelUp lasts only as long as the process; this saved key lets the next start find the
  // debt.
  store().setInt(savekey::LevelUpPending, 1);
  ReadLevelRows(true);
}

void MyLevelManager::ReadLevelRows(bool setFlags) {
  // Cleared first, so a level without rows ends with an empty notice and no destination.
  strLevelUpMessage.clear();
  where = "none";
  const int level = store().getInt(savekey::MyLevel);
  const std::string column = "message_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    // The loop runs on after a match because a level can have several rows, and each one's flag
    // has to be set.
    if (row["lv"].asInt() != level) continue;
    if (setFlags) store().setInt(savekey::Flag(row["saveCode"].asString()), 1);
    const std::string message = row[column].asString();
    // The table writes "none" for a row without a message; the window shows nothing for it.
    strLevelUpMessage = message == "none" ? "" : message;
    where = row["where"].asString();
  }
}

void MyLevelManager::OpenLevelUpReward() {
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderUp();
  // Read before the gate is raised; the other way round, closing the window would restore true and
  // leave the gate up.
  gateBefore_ = UITouch::boolUIOn;
  UITouch::boolUIOn = true;

  setText(textConfirm, systemText(kConfirmText));
  setText(textGo, systemText(kGoText));
  setText(textTitle, systemText(kTitleText));
  setText(textDescription, systemText(kDescriptionText));
  setText(textRewardCash, "x " + std::to_string(levelUpRewardCash));
  setText(textRewardCoin, "x " + std::to_string(levelUpRewardCoin));

  // Both buttons stay hidden until the reveal has paid, so the player cannot confirm the window
  // away before the reward.
  setActive(btnConfirm, false);
  setActive(btnGo, false);
  for (const auto& item : itemList_Reward) setActive(item, false);
  setText(textNotice, strLevelUpMessage);

  startSequence(RevealLevelUp());
  // From here revealing_, set as the sequence starts, keeps a second window from opening.
  boolLevelUp = false;
}

engine::Sequence MyLevelManager::RevealLevelUp() {
  revealing_ = true;
  setActive(panelLevelUp, true);
  co_await engine::seconds(kRevealWaitSeconds);
  for (const auto& item : itemList_Reward) {
    // With two items they appear at 0.65 s and 0.80 s. Payment follows the last one without
    // another wait, and the buttons come 0.5 s later, at 1.30 s.
    co_await engine::seconds(kRewardItemSeconds);
    setActive(item, true);
  }
  if (auto* money = MyMoneyManager::instance.get()) {
    money->AddMoney("Coin", levelUpRewardCoin);
    money->AddMoney("Cash", levelUpRewardCash);
  } else {
    // A scene without the money display still pays.
    store().setInt(savekey::MyCoin, SaturatingAdd(store().getInt(savekey::MyCoin), levelUpRewardCoin));
    // The sum stops at the 32-bit limit instead of wrapping to a negative balance.
    store().setInt(savekey::MyCash, SaturatingAdd(store().getInt(savekey::MyCash), levelUpRewardCash));
  }
  // Paid: from here on a closed game owes nothing.
  store().deleteKey(savekey::LevelUpPending);
  co_await engine::seconds(kRevealWaitSeconds);
  setText(textNotice, strLevelUpMessage);
  setActive(btnConfirm, true);
  // Go appears only with a destination, so Btn_Go is not offered while there is no scene to load.
  setActive(btnGo, where != "none");
  if (auto* sound = AudioManager::instance.get()) {
    sound->PlaySuccessSound();
    sound->PlayCatSound();
  }
  revealing_ = false;
}

// Also called by onDisable without a press, so it only undoes what opening the window changed and
// leaves payment to the reveal.
void MyLevelManager::Btn_LevelUpConfirm() {
  setActive(panelLevelUp, false);
  UITouch::boolUIOn = gateBefore_;
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoneySortingOrderDown();
}

void MyLevelManager::Btn_Go() {
  // The window stays up while the scene changes; onDisable then closes it and gives the gate back.
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(where);
}

void MyLevelManager::UIMenu_Close() { setActive(uiMenu, false); }

void MyLevelManager::UIMenu_Open() { setActive(uiMenu, true); }

// The names are plain strings, separate from the members they bind, so a rename in the class
// leaves them as they are.
ENGINE_CLASS(MyLevelManager) {
  c.field("uiMenu", &MyLevelManager::uiMenu);
  c.field("image_Gage", &MyLevelManager::image_Gage);
  c.field("textMyLevel", &MyLevelManager::textMyLevel);
  c.field("textMyExp", &MyLevelManager::textMyExp);
  c.field("effect_Circle", &MyLevelManager::effect_Circle);
  c.field("panelLevelUp", &MyLevelManager::panelLevelUp);
  c.field("btnConfirm", &MyLevelManager::btnConfirm);
  c.field("btnGo", &MyLevelManager::btnGo);
  c.field("itemList_Reward", &MyLevelManager::itemList_Reward);
  c.field("textTitle", &MyLevelManager::textTitle);
  c.field("textDescription", &MyLevelManager::textDescription);
  c.field("textNotice", &MyLevelManager::textNotice);
  c.field("textRewardCash", &MyLevelManager::textRewardCash);
  c.field("textRewardCoin", &MyLevelManager::textRewardCoin);
  c.field("textConfirm", &MyLevelManager::textConfirm);
  c.field("textGo", &MyLevelManager::textGo);
  c.field("levelUpRewardCash", &MyLevelManager::levelUpRewardCash);
  c.field("levelUpRewardCoin", &MyLevelManager::levelUpRewardCoin);
  c.field("gageW", &MyLevelManager::gageW);
  c.field("gageH", &MyLevelManager::gageH);
  c.handler("Btn_LevelUpConfirm", &MyLevelManager::Btn_LevelUpConfirm);
  c.handler("Btn_Go", &MyLevelManager::Btn_Go);
  c.staticValue("boolLevelUp", &MyLevelManager::boolLevelUp);
  c.liveInstance(&MyLevelManager::instance);
}
