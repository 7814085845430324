#include "Scripts/Global/Frame/LoadingManager.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

void LoadingManager::awake() {
  if (instance && instance.get() != this) {
    world().destroy(gameObject());
    return;
  }
  instance = this;
  HideLoading();
}

void LoadingManager::ShowLoading() {
  if (panelLoading) panelLoading->setActive(true);
}

void LoadingManager::HideLoading() {
  if (panelLoading) panelLoading->setActive(false);
}

ENGINE_CLASS(LoadingManager) {
  c.field("panelLoading", &LoadingManager::panelLoading);
  c.liveInstance(&LoadingManager::instance);
}
