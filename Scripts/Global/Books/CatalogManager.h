#pragma once

// The catalog: every furniture piece (tab 0, the `Furniture` table) and every cat animation
// (tab 1, the `CatAnimation` table), those the player has collected in colour and the others as
// dark silhouettes, with the count collected out of all. A tap on an entry shows it larger with
// its name; a cat animation is named after its character. It only reads the saved state.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CatalogManager : public engine::Behaviour {
 public:
  // An entry not yet collected: black at 30/255.
  static constexpr engine::Color kSilhouette{0.0f, 0.0f, 0.0f, 30.0f / 255.0f};
  static constexpr engine::Color kCollected{1.0f, 1.0f, 1.0f, 1.0f};

  engine::Ref<engine::GameObject> panelCatalog;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textItemCount;
  std::vector<engine::Ref<engine::Image>> btnList_Tab;
  std::vector<engine::Ref<engine::GameObject>> iconList_ItemCount;
  // At least as many as the longer table has rows.
  std::vector<engine::Ref<engine::Image>> btnList_Catalog;
  engine::Ref<engine::GameObject> imageItemDetail;
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Text> textItemName;
  engine::Ref<engine::GameObject> scrollContents;

  std::vector<int> intList_ItemId;
  std::vector<std::string> strList_ItemImage;
  std::vector<std::string> strList_ItemName;
  int index_Tab = 0;
  int index_Item = 0;
  std::string strItemKind = "Furniture";
  int itemCount = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_OpenCatalog();
  void Btn_CloseCatalog();
  void Tab_Furniture();
  void Tab_Cat();
  void Btn_CatalogItem();

 private:
  void ShowTab();
  // A cat animation's name: its character's `NpcList` name.
  std::string CharacterName(const std::string& who) const;
};
