/*
 * Sets the overlay once at start, so nightfall during a stay indoors does not bring it up.
 */
#include "Scripts/Global/Presentation/NightInsideManager.h"

#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/WeatherManager.h"
#include "engine/core/Registry.h"

void NightInsideManager::start() { setActive(imageNight, WeatherManager::IsNightNow()); }

ENGINE_CLASS(NightInsideManager) { c.field("imageNight", &NightInsideManager::imageNight); }
