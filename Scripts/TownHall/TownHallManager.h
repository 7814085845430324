#pragma once

// The town hall. Its order board stays behind a locked door until the player has heard the town
// elder: tapping the door starts his dialogue, and the board appears once the dialogue window
// closes. On later visits the hall opens unlocked. The board's icon bobs whenever the orders'
// countdown has run out (or no cycle has begun yet), until the board is opened.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TownHallManager : public engine::Behaviour {
 public:
  static inline engine::Ref<TownHallManager> instance;

  engine::Ref<engine::GameObject> bgNight;
  engine::Ref<engine::GameObject> btnTownHallLocked;
  engine::Ref<engine::GameObject> btnOrderBoard;
  engine::Ref<engine::GameObject> imageOrderBoardIcon;
  std::string strNpcName = "Elder";
  // Waiting for the elder's dialogue to end.
  bool checkDialogueOngoing = false;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void Btn_TownHall_Locked();
  // The board's icon comes to rest at its normal size.
  void Btn_IconAnimationOff();

 private:
  void SetOrderBoardIconAnimation();
  void SetIconAnimation(bool on);
};
