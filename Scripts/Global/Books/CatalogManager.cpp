/*
 * Fills the catalog window from a CSV table and the saved collection flags. Each tab sets its
 * index and table name and then calls `ShowTab`, which rebuilds three parallel lists with one
 * element per table row and paints the entry buttons from them. `awake` tags every button with its
 * position, and a tap turns that tag back into a list index, so button order, row order and list
 * order must stay the same. Opening and closing the window also switch the shared
 * `UITouch::boolUIOn` flag.
 */
#include "Scripts/Global/Books/CatalogManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// A column the table lacks, such as a name in a language it has no column for, gives empty text.
std::string cellText(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : "";
}

bool collected(int id) { return store().getInt(savekey::MyCollection(id)) != 0; }

}  // namespace

void CatalogManager::awake() {
  strLanguage = SavedLanguage();
  for (std::size_t i = 0; i < btnList_Catalog.size(); ++i) {
    // An unset button is skipped but still uses up its number, so the tags keep matching the table
    // rows.
    if (btnList_Catalog[i]) btnList_Catalog[i]->gameObject().setTag(std::to_string(i));
  }
}

void CatalogManager::start() {
  setActive(panelCatalog, false);
  // `strBtnName` is shared, so it is read straight after this call; with no menu present the title
  // takes whatever the string already holds.
  if (auto* menu = MenuManager::instance.get()) menu->GetBtnName("Catalog");
  setText(textTitle, MenuManager::strBtnName);
}

void CatalogManager::Btn_OpenCatalog() {
  UITouch::boolUIOn = true;
  setActive(panelCatalog, true);
  // Opening goes through a tab, so the flags are read afresh and the window starts on furniture
  // whichever tab was last used.
  Tab_Furniture();
}

void CatalogManager::Btn_CloseCatalog() {
  UITouch::boolUIOn = false;
  setActive(panelCatalog, false);
}

void CatalogManager::Tab_Furniture() {
  index_Tab = 0;
  // The one string names both the CSV table and the icon folder, so the two must be spelled alike.
  // It has to be set before `ShowTab` reads it.
  strItemKind = "Furniture";
  ShowTab();
}

void CatalogManager::Tab_Cat() {
  index_Tab = 1;
  strItemKind = "CatAnimation";
  ShowTab();
}

// The search runs through the whole table, so the last matching row wins; a character without a
// row gives an empty name.
std::string CatalogManager::CharacterName(const std::string& who) const {
  std::string name;
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["npc"].asString() == who) name = cellText(row, "npcName_" + strLanguage);
  }
  return name;
}

void CatalogManager::ShowTab() {
  itemCount = 0;
  intList_ItemId.clear();
  strList_ItemImage.clear();
  strList_ItemName.clear();
  if (scrollContents) scrollContents->ensureRect().anchoredPosition.y = 0.0f;
  // The detail view may still show an entry of the tab being left.
  setActive(imageItemDetail, false);
  for (std::size_t t = 0; t < iconList_ItemCount.size(); ++t) {
    setActive(iconList_ItemCount[t], static_cast<int>(t) == index_Tab);
  }
  for (std::size_t t = 0; t < btnList_Tab.size(); ++t) {
    if (btnList_Tab[t])
      btnList_Tab[t]->sprite = static_cast<int>(t) == index_Tab ? "UI/imageTab_Active" : "UI/imageTab_Inactive";
  }
  // Hiding every entry first clears the leftovers of a longer tab: going from 40 rows to 12 must
  // leave buttons 12 to 39 hidden.
  for (const auto& entry : btnList_Catalog) setActive(entry, false);

  const CSVTable& rows = CSVReader::Read("CSV/" + strItemKind);
  const bool furniture = strItemKind == "Furniture";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CSVRow& row = rows[i];
    const int id = row["id"].asInt();
    const std::string image = row["image"].asString();
    // The lists take every row, even one without a button, so that list index, row number and
    // button tag agree and the count covers the whole table.
    intList_ItemId.push_back(id);
    strList_ItemImage.push_back(image);
    strList_ItemName.push_back(furniture ? cellText(row, "name_" + strLanguage) : CharacterName(row["who"].asString()));
    const bool have = collected(id);
    if (have) ++itemCount;
    if (i < btnList_Catalog.size() && btnList_Catalog[i]) {
      btnList_Catalog[i]->sprite = "Icon/" + strItemKind + "/I_" + image;
      btnList_Catalog[i]->color = have ? kCollected : kSilhouette;
    }
  }
  // With 3 of 40 rows collected this reads "3 / 40".
  setText(textItemCount, std::to_string(itemCount) + " / " + std::to_string(rows.size()));
  for (std::size_t i = 0; i < rows.size() && i < btnList_Catalog.size(); ++i) setActive(btnList_Catalog[i], true);
}

void CatalogManager::Btn_CatalogItem() {
  engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int item = tagIndex(*tapped);
  // The tag is checked against the current tab's list before it indexes the names and images,
  // which are filled to the same length.
  if (item < 0 || item >= static_cast<int>(intList_ItemId.size())) return;
  index_Item = item;
  const auto i = static_cast<std::size_t>(item);
  if (imageItem) {
    imageItem->sprite = "Icon/" + strItemKind + "/I_" + strList_ItemImage[i];
    // The flag is read again at the tap, so the large picture follows the saved state even if it
    // changed since the tab was drawn.
    imageItem->color = collected(intList_ItemId[i]) ? kCollected : kSilhouette;
  }
  setText(textItemName, strList_ItemName[i]);
  setActive(imageItemDetail, true);
}

ENGINE_CLASS(CatalogManager) {
  c.field("panelCatalog", &CatalogManager::panelCatalog);
  c.field("textTitle", &CatalogManager::textTitle);
  c.field("textItemCount", &CatalogManager::textItemCount);
  c.field("btnList_Tab", &CatalogManager::btnList_Tab);
  c.field("iconList_ItemCount", &CatalogManager::iconList_ItemCount);
  c.field("btnList_Catalog", &CatalogManager::btnList_Catalog);
  c.field("imageItemDetail", &CatalogManager::imageItemDetail);
  c.field("imageItem", &CatalogManager::imageItem);
  c.field("textItemName", &CatalogManager::textItemName);
  c.field("scrollContents", &CatalogManager::scrollContents);
  c.handler("Btn_OpenCatalog", &CatalogManager::Btn_OpenCatalog);
  c.handler("Btn_CloseCatalog", &CatalogManager::Btn_CloseCatalog);
  c.handler("Tab_Furniture", &CatalogManager::Tab_Furniture);
  c.handler("Tab_Cat", &CatalogManager::Tab_Cat);
  c.handler("Btn_CatalogItem", &CatalogManager::Btn_CatalogItem);
}
