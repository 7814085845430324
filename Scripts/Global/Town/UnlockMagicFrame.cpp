/*
 * Switches a place between its normal frame and the magic show, as a pair of calls that should be
 * given the same camera. Each manager is looked up when needed and skipped if absent, so a scene
 * without one of them still works.
 */
#include "Scripts/Global/Town/UnlockMagicFrame.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/StartSceneManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/Global/Town/WitchFieldManager.h"

namespace {

// One call serves both directions, going in and coming back.
void curtain() {
  if (auto* curtains = StartSceneManager::instance.get()) curtains->StartSceneOnAndOff();
}

}  // namespace

void HideFrameForUnlockMagic(const engine::Ref<engine::GameObject>& mainCam) {
  setActive(mainCam, false);
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoney_Hide();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
  curtain();
  if (auto* banner = UsingMagicManager::instance.get()) banner->ShowEffectFrame();
  if (auto* witch = WitchFieldManager::instnace.get()) witch->HideWitch();
  UITouch::boolUIOn = true;
}

// Reverses HideFrameForUnlockMagic. Touches are let through last, once the menu and the camera are
// back.
void ShowFrameAfterUnlockMagic(const engine::Ref<engine::GameObject>& mainCam) {
  if (auto* money = MyMoneyManager::instance.get()) money->MyMoney_Show();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Open();
  curtain();
  if (auto* banner = UsingMagicManager::instance.get()) banner->CloseUsingMagic();
  if (auto* witch = WitchFieldManager::instnace.get()) witch->ShowWitch();
  setActive(mainCam, true);
  UITouch::boolUIOn = false;
}
