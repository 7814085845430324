#pragma once

// The labels of the witch's room's three edit buttons, in the player's language.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class BtnNameManager : public engine::Behaviour {
 public:
  static constexpr int kEditRoomText = 218;
  static constexpr int kEditCatText = 219;
  static constexpr int kEditHomeText = 220;

  engine::Ref<engine::Text> textEditRoom;
  engine::Ref<engine::Text> textEditCat;
  engine::Ref<engine::Text> textEditHome;
  // The last label set.
  std::string strName;

  void start() override;

 private:
  void SetName(const engine::Ref<engine::Text>& label, int id);
};
