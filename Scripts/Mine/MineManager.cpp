#include "Scripts/Mine/MineManager.h"

#include "engine/core/Registry.h"

void MineManager::awake() {
  if (!instance) instance = this;
}

ENGINE_CLASS(MineManager) {
  c.staticValue("strBeforeScene", &MineManager::strBeforeScene);
  c.liveInstance(&MineManager::instance);
}
