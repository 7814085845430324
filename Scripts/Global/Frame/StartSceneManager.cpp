/*
 * Shows, hides and restarts two curtain objects by switching their active state; an empty
 * reference is skipped.
 */
#include "Scripts/Global/Frame/StartSceneManager.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"

namespace {

void replay(const engine::Ref<engine::GameObject>& curtain) {
  if (!curtain) return;
  // Switching off first makes an already active curtain go through activation again; setting true
  // alone would leave its state unchanged.
  curtain->setActive(false);
  curtain->setActive(true);
}

}  // namespace

void StartSceneManager::awake() {
  // The first to awake takes the slot; later ones leave it while it is set.
  if (!instance) instance = this;
}

void StartSceneManager::start() { setActive(panelSceneOut, false); }

void StartSceneManager::StartSceneOnAndOff() { replay(panelSceneIn); }

void StartSceneManager::StartSceneOut() { replay(panelSceneOut); }

void StartSceneManager::StartSceneOff() { setActive(panelSceneIn, false); }

ENGINE_CLASS(StartSceneManager) {
  c.field("panelSceneIn", &StartSceneManager::panelSceneIn);
  c.field("panelSceneOut", &StartSceneManager::panelSceneOut);
  c.liveInstance(&StartSceneManager::instance);
}
