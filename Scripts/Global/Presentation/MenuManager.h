#pragma once

// The main menu: one button per `MainBtn` row, each shown once its unlock flag is set, with its
// label in the player's language. The same labels title the windows the buttons open, so every
// window asks here for its title. A "more" toggle opens the panel of the less used buttons.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class MenuManager : public engine::Behaviour {
 public:
  static inline engine::Ref<MenuManager> instance;
  // The label the last look-up found.
  static inline std::string strBtnName;

  // In the order of the `MainBtn` rows, each named as its row's `btnName`.
  std::vector<engine::Ref<engine::GameObject>> btnList_Menu;
  engine::Ref<engine::GameObject> imageBtnMore;
  engine::Ref<engine::Text> textBtnMap;
  engine::Ref<engine::Text> textBtnInventory;
  engine::Ref<engine::Text> textBtnCraft;
  bool boolShowMore = false;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // Sets `strBtnName` to the label of the row whose `btn` is `name`; the last such row wins, and
  // a name no row has leaves the previous label.
  void GetBtnName(const std::string& name);
  // Shows the buttons whose flag "save" + `unlockCode` is above 0. A flag set later (a level-up)
  // shows its button when the scene is next created.
  void ControlMenuBtn();
  void Btn_ShowMore();

 private:
  void SetLabel(const engine::Ref<engine::Text>& label, const std::string& name);
};
