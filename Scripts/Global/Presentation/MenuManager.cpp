/*
 * Sets up the menu once, in awake: it hides the listed buttons, shows those whose saved flag
 * allows it, then writes three labels. Both steps read the CSV/MainBtn table. A label look-up
 * leaves its result in the static strBtnName, so a caller must read it before the next look-up
 * replaces it.
 */
#include "Scripts/Global/Presentation/MenuManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void MenuManager::awake() {
  if (!instance) instance = this;
  // Read before the SetLabel calls, because the language picks the label column.
  strLanguage = store().getString(savekey::Language);
  // ControlMenuBtn only turns buttons on, so they must all be off first.
  for (const auto& button : btnList_Menu) setActive(button, false);
  ControlMenuBtn();
  SetLabel(textBtnCraft, "Craft");
  SetLabel(textBtnInventory, "Inventory");
  SetLabel(textBtnMap, "Map");
}

void MenuManager::start() {
  boolShowMore = false;
  setActive(imageBtnMore, false);
}

void MenuManager::ControlMenuBtn() {
  const CSVTable& rows = CSVReader::Read("CSV/MainBtn");
  // Buttons pair with rows by position; the name check keeps a button from showing under
  // another row's flag when the scene and the table disagree.
  for (std::size_t i = 0; i < rows.size() && i < btnList_Menu.size(); ++i) {
    engine::GameObject* button = btnList_Menu[i].get();
    if (!button) continue;
    if (store().getInt(savekey::Flag(rows[i]["unlockCode"].asString())) > 0 &&
        button->name() == rows[i]["btnName"].asString()) {
      button->setActive(true);
    }
  }
}

void MenuManager::GetBtnName(const std::string& name) {
  // With "Ko" saved, the labels come from the column name_Ko.
  const std::string column = "name_" + strLanguage;
  for (const CSVRow& row : CSVReader::Read("CSV/MainBtn")) {
    if (row["btn"].asString() != name) continue;
    // A table without that column leaves strBtnName as it was, just as an unknown name does.
    if (const CSVCell* label = row.find(column)) strBtnName = label->asString();
  }
}

void MenuManager::Btn_ShowMore() {
  setActive(imageBtnMore, !boolShowMore);
  boolShowMore = !boolShowMore;
}

// When the look-up finds nothing, the text gets the label of the look-up before it.
void MenuManager::SetLabel(const engine::Ref<engine::Text>& label, const std::string& name) {
  GetBtnName(name);
  setText(label, strBtnName);
}

ENGINE_CLASS(MenuManager) {
  c.field("btnList_Menu", &MenuManager::btnList_Menu);
  c.field("imageBtnMore", &MenuManager::imageBtnMore);
  c.field("textBtnMap", &MenuManager::textBtnMap);
  c.field("textBtnInventory", &MenuManager::textBtnInventory);
  c.field("textBtnCraft", &MenuManager::textBtnCraft);
  c.handler("Btn_ShowMore", &MenuManager::Btn_ShowMore);
  c.staticValue("strBtnName", &MenuManager::strBtnName);
  c.liveInstance(&MenuManager::instance);
}
