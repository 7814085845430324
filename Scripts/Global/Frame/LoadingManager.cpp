/*
 * Registers one live instance and switches its panel on and off, starting with it hidden.
 */
#include "Scripts/Global/Frame/LoadingManager.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

void LoadingManager::awake() {
  // A duplicate returns before it can replace `instance`, so callers keep reaching the first one.
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  HideLoading();
}

void LoadingManager::ShowLoading() { setActive(panelLoading, true); }

void LoadingManager::HideLoading() { setActive(panelLoading, false); }

ENGINE_CLASS(LoadingManager) {
  c.field("panelLoading", &LoadingManager::panelLoading);
  c.liveInstance(&LoadingManager::instance);
}
