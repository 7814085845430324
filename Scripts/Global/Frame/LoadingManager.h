#pragma once

// The loading panel shown while a rewarded ad loads. One per scene: a second copy in the same
// scene removes itself, so the ads always find the one that is live.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoadingManager : public engine::Behaviour {
 public:
  static inline engine::Ref<LoadingManager> instance;

  engine::Ref<engine::GameObject> panelLoading;

  void awake() override;

  void ShowLoading();
  void HideLoading();
};
