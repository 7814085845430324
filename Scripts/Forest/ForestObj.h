#pragma once

// One spot of the forest. It shows the find waiting there (with a sparkle when it is rare or
// epic); a pick puts it into the bag, shows how many the player had, and draws the spot's next
// find at once, kept hidden until the regrowth is over. The draw is saved, so leaving and coming
// back never rerolls a find that is still growing; a spot never picked draws afresh at every
// visit. The spot's index is its object's tag, given by the forest at scene start.

#include <optional>
#include <string>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class ForestObj : public engine::Behaviour {
 public:
  // Out of this many draws, one is epic and kRareDraws are rare.
  static constexpr int kDrawRange = 3000;
  static constexpr int kRareDraws = 16;

  engine::Ref<engine::GameObject> imageShadow;
  engine::Ref<engine::Button> btnGetItem;
  engine::Ref<engine::GameObject> imageArrow;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::GameObject> imageItemCount;
  engine::Ref<engine::Text> textItemCount;
  int index = 0;
  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;
  int itemId = 0;
  std::string itemIcon;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;

  void Btn_GetItem();

 private:
  void SaveItemId();
  void HideSpot();
  void ShowItemSpot();
  void ResetSpot();
  void ResetTime();
  void TimeSetting();
  void Timer();

  // The spot's regrowth, named once its index is known.
  std::optional<Countdown> countdown;
};
