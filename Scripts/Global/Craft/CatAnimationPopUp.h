#pragma once

// A small window that shows what a cat animation looks like before the player gets it: the
// crafting detail opens it today, the store and the reward window will too. It only shows the
// animation's icon; owning it is the reward window's business.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CatAnimationPopUp : public engine::Behaviour {
 public:
  static inline engine::Ref<CatAnimationPopUp> instance;

  engine::Ref<engine::GameObject> panelCatAnimation;
  engine::Ref<engine::Image> imageCatAnimation;

  void awake() override;
  void start() override;

  // `strIcon` is the animation's name, the `image` of its `CatAnimation` row.
  void ShowCatAnimationPopUp(const std::string& strIcon);
  void Btn_CloseCatAimation();
};
