#include "Scripts/Global/Presentation/NightInsideManager.h"

#include "Scripts/Global/Presentation/WeatherManager.h"
#include "engine/core/Registry.h"

void NightInsideManager::start() {
  if (imageNight) imageNight->setActive(WeatherManager::IsNightNow());
}

ENGINE_CLASS(NightInsideManager) { c.field("imageNight", &NightInsideManager::imageNight); }
