#pragma once

// One row of the crafting window. Its tag is its place among the craftable pieces; each time it
// is shown it fills itself from the crafting lists. A piece above the player's level shows as a
// faint silhouette with the level it opens at, and no price, pointer or cat mark, so the player
// sees what is coming without being offered it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CraftList : public engine::Behaviour {
 public:
  // The silhouette of a locked piece: black at 30/255.
  static constexpr float kLockedAlpha = 30.0f / 255.0f;

  engine::Ref<engine::Image> image_Item;
  engine::Ref<engine::GameObject> image_Pointed;
  engine::Ref<engine::GameObject> icon_CatAnimation;
  engine::Ref<engine::GameObject> image_Cost;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::GameObject> image_OpenLevel;
  engine::Ref<engine::Text> textOpenLevel;

  int index = 0;
  int furniture_Cost = 0;
  std::string furniture_Icon;

  // Hidden until the crafting window shows the rows of the pieces not owned yet.
  void awake() override;
  void onEnable() override;
};
