#pragma once

// The crafting window, opened from the main menu's craft button in every scene that has the
// menu. It lists the `Furniture` rows marked craftable, in table order, one row object each;
// a piece the player owns, however it was got (crafted, won from a capsule, brewed), drops out
// of the list. Each piece is crafted once, for coins, from a player level on; crafting makes it
// owned furniture for the room and shows it in the reward window, with the cat animation some
// pieces bring.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CraftManager : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 201;
  static constexpr int kAllCraftedText = 2102;
  static constexpr const char* kNoCatAnimation = "none";

  // One entry per craftable piece, in table order; row object i shows entry i.
  static inline std::vector<int> intList_Id;
  static inline std::vector<std::string> strList_Image;
  static inline std::vector<std::string> strList_CatAnimation;
  static inline std::vector<int> intList_Cost;
  static inline std::vector<int> intList_Level;
  std::vector<std::string> strList_Name;

  engine::Ref<engine::GameObject> panelCraft;
  engine::Ref<engine::Text> textTitle;
  // Written only once every piece is owned, so it stays empty while anything is left to craft.
  engine::Ref<engine::Text> textCraftClear;
  std::vector<engine::Ref<engine::GameObject>> itemList;
  engine::Ref<engine::GameObject> panelCraft_Detail;
  engine::Ref<engine::Image> imageCraftDetail_Item;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> text_CraftDetail_Cost;
  engine::Ref<engine::Text> text_CraftDetail_Name;
  engine::Ref<engine::Text> text_CraftDetail_Confirm;
  engine::Ref<engine::GameObject> btnCatAnimation;

  // The piece in the detail: its row, furniture id and price.
  int index = 0;
  int id = 0;
  int cost = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_Craft_Open();
  void Btn_Craft_Close();
  void ShowList();
  // A row's tap: the piece is the row's tag.
  void Btn_OpenCraft_Detail();
  void Btn_ShowCatAimation();
  // Reached only through an active confirm button, which the detail gives only when the coins
  // cover the price.
  void Btn_Craft_Confirm();
  void Btn_CloseCraft_Detail();

  static bool HasCatAnimation(std::size_t piece);

 private:
  void FillLists();
  bool Owned(std::size_t piece) const;
};
