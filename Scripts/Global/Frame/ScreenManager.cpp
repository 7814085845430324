/*
 * Chooses at awake, from the screen's aspect ratio, whether the outermost canvas at or above this
 * object matches width (0) or height (1).
 */
#include "Scripts/Global/Frame/ScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/Widgets.h"

void ScreenManager::awake() {
  const engine::ScreenSize screen = engine::device().screenSize();
  if (screen.width <= 0 || screen.height <= 0) return;
  engine::Canvas* root = nullptr;
  for (engine::GameObject* o = &gameObject(); o; o = o->parent()) {
    // There is no break, so a higher canvas replaces a nested one.
    if (auto* canvas = o->getComponent<engine::Canvas>()) root = canvas;
  }
  if (!root) return;
  const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // 1440x960 gives exactly 1.5 and so 1; 1499x1000 gives 1.499 and so 0.
  root->matchWidthOrHeight = ratio < kHeightFromRatio ? 0.0f : 1.0f;
  // The same rule again on whatever screen the canvas is drawn on later.
  root->heightMatchFromAspect = kHeightFromRatio;
}

ENGINE_CLASS(ScreenManager) {}
