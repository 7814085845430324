#pragma once

// One owned cat animation in the cat editor's list. The editor names the button after its
// animation and shows the ones of the chosen character that the player owns; every time it comes
// into view it marks whether the animation already stands in the room (then it cannot be tapped)
// and whether it was never placed (the new mark).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BtnCat : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> icon_InRoom;
  engine::Ref<engine::GameObject> icon_New;
  std::string strCatAnimationName;

  void awake() override;
  void onEnable() override;
};
