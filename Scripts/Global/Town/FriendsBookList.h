#pragma once

// One row of the friends book: the friend of its index (its label), locked until met; once met,
// the name, the level and its gauge, the visit button to the friend's room, and a new mark
// until the room's welcome gift was taken. Rows fill themselves each time the book shows them.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class FriendsBookList : public engine::Behaviour {
 public:
  int index = 0;
  int gageW = 140;
  int gageH = 30;
  engine::Ref<engine::Image> imageNpc;
  engine::Ref<engine::GameObject> bgMenu;
  engine::Ref<engine::Image> imageGage;
  engine::Ref<engine::Text> textNpcName;
  engine::Ref<engine::Text> textNpcLevel;
  engine::Ref<engine::Text> textNpcExp;
  engine::Ref<engine::GameObject> btnHome;
  engine::Ref<engine::Text> textHome;
  engine::Ref<engine::GameObject> iconNew;

  void awake() override;
  void onEnable() override;

  void Btn_GoToFriendsRoom();

 private:
  void SetFriendsBookList();
  void SetGage(const std::string& npc);
};
