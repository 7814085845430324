/*
 * Opens the order board once the elder has been heard, and decides whether the board's icon is
 * animated. start reads the saved state once and sets up the door, board, icon and night
 * background from it. A tap on the door starts the dialogue and raises checkDialogueOngoing, and
 * fixedUpdate then polls until the dialogue has ended and reveals the board.
 */
#include "Scripts/TownHall/TownHallManager.h"

#include "Scripts/Global/Frame/Countdown.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/world2d/WorldComponents.h"

void TownHallManager::awake() {
  if (!instance) instance = this;
}

void TownHallManager::start() {
  const bool metElder = store().getInt(savekey::NpcDialogue(strNpcName)) != 0;
  setActive(btnTownHallLocked, !metElder);
  setActive(btnOrderBoard, metElder);
  SetOrderBoardIconAnimation();
  setActive(bgNight, store().getInt(savekey::WeatherNight) != 0);
}

void TownHallManager::SetOrderBoardIconAnimation() {
  // Fresh orders wait on the board when no cycle has begun or the last one has run out.
  const auto elapsed = Countdown::Elapsed("Order");
  // The missing value is tested first, so elapsed is dereferenced only when it holds something.
  SetIconAnimation(!elapsed || Countdown::Passed(Countdown::MaxTime("Order"), *elapsed));
}

void TownHallManager::SetIconAnimation(bool on) {
  if (!imageOrderBoardIcon) return;
  if (auto* animator = imageOrderBoardIcon->getComponent<engine::Animator>()) animator->enabled = on;
}

void TownHallManager::Btn_TownHall_Locked() {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(strNpcName, "TownHallLocked");
    dialogue->SaveNpcDialogue(strNpcName);
  }
  setActive(btnTownHallLocked, false);
  store().setInt(savekey::Order, 1);
  checkDialogueOngoing = true;
}

void TownHallManager::fixedUpdate() {
  // Without the first test, this would show the board on every tick outside a dialogue.
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  checkDialogueOngoing = false;
  // The countdown is not asked here, so the board first appears bobbing even in mid-cycle.
  SetIconAnimation(true);
  setActive(btnOrderBoard, true);
}

void TownHallManager::Btn_IconAnimationOff() {
  SetIconAnimation(false);
  // Switching the animator off leaves the icon at whatever scale it had reached, so the scale is
  // reset afterwards.
  if (imageOrderBoardIcon) imageOrderBoardIcon->transform().localScale = {1.0f, 1.0f, 1.0f};
}

ENGINE_CLASS(TownHallManager) {
  c.field("bgNight", &TownHallManager::bgNight);
  c.field("btnTownHallLocked", &TownHallManager::btnTownHallLocked);
  c.field("btnOrderBoard", &TownHallManager::btnOrderBoard);
  c.field("imageOrderBoardIcon", &TownHallManager::imageOrderBoardIcon);
  c.handler("Btn_TownHall_Locked", &TownHallManager::Btn_TownHall_Locked);
  c.handler("Btn_IconAnimationOff", &TownHallManager::Btn_IconAnimationOff);
  c.liveInstance(&TownHallManager::instance);
}
