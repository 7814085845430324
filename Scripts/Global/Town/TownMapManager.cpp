/*
 * Draws the travel map and acts on its taps. awake() reads the language, start() copies the
 * navigation table into parallel lists and numbers the buttons, and each opening then redraws
 * places, markers and attention marks from the saved flags. With the mine unlocked, an opening
 * also draws the day's mine if none is drawn yet, then sets its icon, then its badge and window,
 * each step building on the one before. Button tags carry row numbers, so a tap finds its scene in
 * the same table. What must outlast the scene is kept in the store.
 */
#include "Scripts/Global/Town/TownMapManager.h"

#include <charconv>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Mine/MineManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/world2d/WorldComponents.h"

namespace {

// The entry of a designer-set list, or nullptr past its end.
template <class T>
T* entry(const std::vector<engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// Falls back to an Image on the button's own object when the button names none. The result can
// still be null, so callers check it.
engine::Image* imageOf(engine::Button& button) {
  if (button.image) return button.image.get();
  return button.gameObject().getComponent<engine::Image>();
}

void setAnimation(engine::Button& button, bool on) {
  if (auto* animator = button.gameObject().getComponent<engine::Animator>()) animator->enabled = on;
}

const CSVTable& navigation() { return CSVReader::Read("CSV/Navigation"); }

}  // namespace

void TownMapManager::awake() { strLanguage = SavedLanguage(); }

void TownMapManager::start() {
  setActive(panelTownMap, false);
  DataMap();
  SetTag();
  // The window is titled as the menu button that opens it.
  if (auto* menu = MenuManager::instance.get()) {
    // GetBtnName's answer is picked up from the static strBtnName, so these two calls belong
    // together in this order.
    menu->GetBtnName("Map");
    setText(textTitle, MenuManager::strBtnName);
  }
}

void TownMapManager::DataMap() {
  // The lists are emptied first so that a second call would not double the rows. Index i means the
  // same table row in all four.
  strList_MapName.clear();
  strList_OpenCode.clear();
  strList_TutorialCode.clear();
  strList_SaveTutorialCode.clear();
  const std::string nameColumn = "name_" + strLanguage;
  for (const CSVRow& row : navigation()) {
    strList_MapName.push_back(row[nameColumn].asString());
    strList_OpenCode.push_back(row["openCode"].asString());
    strList_TutorialCode.push_back(row["tutorialCode"].asString());
    strList_SaveTutorialCode.push_back(row["saveTutorialCode"].asString());
  }
}

void TownMapManager::SetTag() {
  for (std::size_t i = 0; i < btnList_Map.size(); ++i) {
    // The tag is the button's index in decimal, which Btn_MoveScene parses back into a table row.
    // The button list must therefore keep the table's order.
    if (btnList_Map[i]) btnList_Map[i]->gameObject().setTag(std::to_string(i));
  }
}

void TownMapManager::BtnOpenMap() {
  setActive(panelTownMap, true);
  setActive(panelMine, false);
  UITouch::boolUIOn = true;
  ShowMap();
  ShowTownNavi();
  ShowAttentionMark();

  mineResetDay = store().getInt(savekey::MineResetDay);
  // A locked mine ends the opening here, so no type is drawn before the unlock.
  if (store().getInt(savekey::UnlockMine) == 0) {
    setActive(imageTodayType_OnMap, false);
    return;
  }
  // 0 means no mine has been drawn for the day. ResetMine stores 1, which keeps later openings
  // from drawing again. It has to run before DataMineIcon, which reads the type it saves, and
  // before SetMine, which has the last word on the badge.
  if (mineResetDay == 0) ResetMine();
  DataMineIcon();
  SetMine();
}

void TownMapManager::BtnCloseMap() {
  UITouch::boolUIOn = false;
  setActive(panelTownMap, false);
}

void TownMapManager::ShowMap() {
  // Rows drive the loop, and a row without a button is skipped, so the table may be longer than
  // the scene's lists.
  for (std::size_t i = 0; i < strList_OpenCode.size(); ++i) {
    engine::Button* button = entry(btnList_Map, i);
    if (!button) continue;
    engine::Image* image = imageOf(*button);
    // Locked in a new game: an odd value reads as locked.
    if (SavedFlag(savekey::Flag(strList_OpenCode[i])) != 0) {
      if (engine::Text* label = entry(textList_MapName, i)) {
        label->text = strList_MapName[i];
        label->outlineWidth = 0.5f;
        label->outlineColor = engine::Color::fromBytes(109, 76, 68, 255);
      }
      if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
      button->interactable = true;
      SetBtnAni(i);
    } else {
      // A locked place is a faint shadow of itself; its label keeps the scene's text.
      if (image) image->color = engine::Color::fromBytes(0, 0, 0, 20);
      button->interactable = false;
    }
  }
}

// Indexes the button list unchecked: ShowMap has already made sure that button i exists.
void TownMapManager::SetBtnAni(std::size_t i) {
  const std::string key = savekey::MapBtnAni(static_cast<int>(i));
  // Not yet played in a new game: an odd value reads as not played, and it plays once.
  if (SavedFlag(key) != 0) {
    setAnimation(*btnList_Map[i], false);
    return;
  }
  // Saved before the pop-up begins, so closing and reopening the map during the delay does not
  // start a second one.
  store().setInt(key, 1);
  startSequence(PopUpNewPlace(i));
}

engine::Sequence TownMapManager::PopUpNewPlace(std::size_t i) {
  engine::Ref<engine::Button> button = btnList_Map[i];
  // This part runs as soon as the sequence is started, so the new place is already hidden when the
  // opening call returns.
  button->gameObject().setActive(false);
  co_await engine::seconds(kNewPlaceDelaySeconds);
  // The button may have been destroyed during the wait, so the reference is tested again before
  // use.
  if (!button) co_return;
  button->gameObject().setActive(true);
  setAnimation(*button, true);
}

void TownMapManager::ShowTownNavi() {
  // Markers are cleared first, then lit by the row's id cell, not its position: a row 0 with id 4
  // lights marker 4. An id outside the marker list lights nothing.
  for (const auto& marker : iconList_Navigation) setActive(marker, false);
  const std::string& here = world().activeSceneName();
  for (const CSVRow& row : navigation()) {
    if (row["sceneName"].asString() != here) continue;
    const int id = row["id"].asInt();
    if (id >= 0 && static_cast<std::size_t>(id) < iconList_Navigation.size()) {
      setActive(iconList_Navigation[static_cast<std::size_t>(id)], true);
    }
  }
}

void TownMapManager::ShowAttentionMark() {
  // After this reset the checks below can only switch marks on, so a mark lit by one check is not
  // put out by a later one.
  for (const auto& mark : iconList_Attention) setActive(mark, false);
  for (std::size_t i = 0; i < strList_TutorialCode.size(); ++i) {
    // A place not tried yet: its opening flag is exactly 1 and its first-use flag still 0.
    if (SavedFlag(savekey::Flag(strList_TutorialCode[i])) == 1 &&
        SavedFlag(savekey::Flag(strList_SaveTutorialCode[i])) == 0) {
      ShowAttention(i);
    }
  }
  // These three timers and the store check use fixed mark slots (0, 3, 6 and 4), so reordering the
  // table's rows means changing the numbers here.
  GetTime("Crops01", 0);
  GetTime("Order", 3);
  GetTime("PubGift", 6);
  if (store().getInt(savekey::UnlockStore) >= 1 && store().getInt(savekey::Store_New) == 1) ShowAttention(4);
}

void TownMapManager::GetTime(const std::string& saveName, std::size_t iconNum) {
  // No cycle begun means nothing is waiting there yet.
  const auto elapsed = Countdown::Elapsed(saveName);
  if (elapsed && Countdown::Passed(Countdown::MaxTime(saveName), *elapsed)) ShowAttention(iconNum);
}

void TownMapManager::ShowAttention(std::size_t i) {
  if (i < iconList_Attention.size()) setActive(iconList_Attention[i], true);
}

// Reads the row from the tapped button's tag. A tag that does not begin with a number, or a row
// past the table's end, is ignored, and so is a tap on the place the player is already in.
void TownMapManager::Btn_MoveScene() {
  engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const std::string& tag = tapped->tag();
  std::size_t row = 0;
  const auto parsed = std::from_chars(tag.data(), tag.data() + tag.size(), row);
  const CSVTable& rows = navigation();
  if (parsed.ec != std::errc() || row >= rows.size()) return;
  const std::string sceneName = rows[row]["sceneName"].asString();
  if (sceneName == world().activeSceneName()) return;
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(sceneName);
}

void TownMapManager::ResetMine() {
  // Without the key, the visit reads as not yet used. The day is marked as drawn even when the
  // table is too short for a draw, in which case the saved type stays as it was.
  store().deleteKey(savekey::MineClear);
  store().setInt(savekey::MineResetDay, 1);
  setActive(imageTodayType_OnMap, true);
  DataMineType();
}

void TownMapManager::DataMineType() {
  intList_MineId.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Mine")) intList_MineId.push_back(row["id"].asInt());
  if (intList_MineId.size() < 3) return;
  // Row 0 is the common mine (80 %); rows 1 and 2 come one day in ten each.
  const int r = engine::random().range(0, 100);
  // The roll is 0 to 99: 0 to 9 takes row 2, 10 to 19 row 1 and the rest row 0. A roll of 15 thus
  // saves the id of row 1.
  const std::size_t row = r <= 9 ? 2 : r <= 19 ? 1 : 0;
  store().setInt(savekey::MineType, intList_MineId[row]);
}

void TownMapManager::DataMineIcon() {
  // The day's draw stands as saved: the same day never draws again. A mine the table does not
  // know shows as the common mine, the first row (four days in five), not as a blank icon.
  const CSVTable& mines = CSVReader::Read("CSV/Mine");
  const int commonMine = mines.empty() ? 0 : mines.front()["id"].asInt();
  const int type = SavedTableIdKept(savekey::MineType, "CSV/Mine", commonMine);
  for (const CSVRow& row : mines) {
    if (row["id"].asInt() == type) strMineIcon = row["icon"].asString();
  }
  if (iconTodayType_OnMap) iconTodayType_OnMap->sprite = "icon/" + strMineIcon;
  if (iconTodayType_OnMineWindow) iconTodayType_OnMineWindow->sprite = "icon/" + strMineIcon;
}

void TownMapManager::SetMine() {
  // Before the ghost is freed the badge stays hidden, which also undoes ResetMine having just
  // shown it.
  if (store().getInt(savekey::Ghost) == 0) {
    setActive(imageTodayType_OnMap, false);
    return;
  }
  // Every piece is set both ways, so the badge and the window always tell the day's state: the
  // badge and the enter button while the visit is left, the done stamp once it is used.
  const bool visited = store().getInt(savekey::MineClear) == 1;
  setActive(imageTodayType_OnMap, !visited);
  setActive(btnConfirm, !visited);
  setActive(imageComplete, visited);
}

void TownMapManager::Btn_MineOpen() {
  // Until the ghost is freed the mine has no daily limit.
  if (store().getInt(savekey::Ghost) == 0) {
    // This path leaves MineClear alone, so these entries do not use up a day's visit.
    SetEnterMine();
    return;
  }
  // If the table has no such row, the window keeps the title it had.
  if (mineNum >= 0 && static_cast<std::size_t>(mineNum) < strList_MapName.size()) {
    setText(textTitle_Mine, strList_MapName[static_cast<std::size_t>(mineNum)]);
  }
  setText(textTodayReward, systemText(kMineTitleText));
  setText(textDescription, systemText(kMineDescriptionText));
  setText(textConfirm, systemText(kConfirmText));
  setActive(panelMine, true);
}

void TownMapManager::Btn_MineClose() { setActive(panelMine, false); }

void TownMapManager::Btn_GoToMine() {
  // The visit is spent on entering, before the scene loads, whatever happens inside the mine.
  store().setInt(savekey::MineClear, 1);
  SetEnterMine();
}

void TownMapManager::SetEnterMine() {
  // Must be recorded before the load, while the active scene is still the place being left.
  MineManager::strBeforeScene = world().activeSceneName();
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene("Mine");
}

// Scene-set widgets and tap handlers are registered here; the lists read from tables are not,
// since start() and the mine draw fill them.
ENGINE_CLASS(TownMapManager) {
  c.field("panelTownMap", &TownMapManager::panelTownMap);
  c.field("textTitle", &TownMapManager::textTitle);
  c.field("btnList_Map", &TownMapManager::btnList_Map);
  c.field("textList_MapName", &TownMapManager::textList_MapName);
  c.field("iconList_Attention", &TownMapManager::iconList_Attention);
  c.field("iconList_Navigation", &TownMapManager::iconList_Navigation);
  c.field("panelMine", &TownMapManager::panelMine);
  c.field("imageTodayType_OnMap", &TownMapManager::imageTodayType_OnMap);
  c.field("iconTodayType_OnMap", &TownMapManager::iconTodayType_OnMap);
  c.field("iconTodayType_OnMineWindow", &TownMapManager::iconTodayType_OnMineWindow);
  c.field("textTitle_Mine", &TownMapManager::textTitle_Mine);
  c.field("textTodayReward", &TownMapManager::textTodayReward);
  c.field("textDescription", &TownMapManager::textDescription);
  c.field("textConfirm", &TownMapManager::textConfirm);
  c.field("btnConfirm", &TownMapManager::btnConfirm);
  c.field("imageComplete", &TownMapManager::imageComplete);
  c.handler("BtnOpenMap", &TownMapManager::BtnOpenMap);
  c.handler("BtnCloseMap", &TownMapManager::BtnCloseMap);
  c.handler("Btn_MoveScene", &TownMapManager::Btn_MoveScene);
  c.handler("Btn_MineOpen", &TownMapManager::Btn_MineOpen);
  c.handler("Btn_MineClose", &TownMapManager::Btn_MineClose);
  c.handler("Btn_GoToMine", &TownMapManager::Btn_GoToMine);
}
