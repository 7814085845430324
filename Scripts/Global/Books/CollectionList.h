#pragma once

// One set of the collection book: its caption, its two or three members (a backdrop, the icon
// and a tick once owned), its cash and the collect button. The row fills itself from the book's
// lists each time it is shown, so a piece gained while the book's scene is open shows at the
// next look.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CollectionList : public engine::Behaviour {
 public:
  // Three member slots each.
  std::vector<engine::Ref<engine::Image>> bgList;
  std::vector<engine::Ref<engine::Image>> itemList;
  std::vector<engine::Ref<engine::GameObject>> iconCheck;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Image> imageComplete_Check;
  engine::Ref<engine::Text> textComment;

  int rewardCash = 0;
  int index = 0;
  int id = 0;
  // Slots that count as done: owned, or no member in them.
  int count = 0;
  std::string category;

  void awake() override;
  void onEnable() override;
  void start() override;

  void Btn_GetReward();

 private:
  void Refresh();
};
