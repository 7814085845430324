#pragma once

// One owned piece in the room editor's list. The editor names the button after the piece's
// image and shows it when the piece is owned; every time it comes into view it marks whether the
// piece already stands in the room (then it cannot be tapped) and whether it was never placed
// (the new mark). A tap places the piece in the room.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BtnFurniture : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> icon_InRoom;
  engine::Ref<engine::GameObject> icon_New;
  std::string strFurnitureName;

  void awake() override;
  void onEnable() override;

  void SetFurniture();
  void Btn_ShowFurniture();
};
