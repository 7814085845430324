#include "Scripts/Global/Presentation/WeatherManager.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

bool WeatherManager::IsNightNow() { return IsNight(engine::clock().now().hour); }

void WeatherManager::awake() { ShowWeather(); }

void WeatherManager::ShowWeather() {
  CheckNightOrDay();
  const int hour = engine::clock().now().hour;
  // The hour of the last draw. The daily reset deletes it so the new day draws afresh; a missing
  // hour reads 0, so between midnight and 01:00 the stored draw stands.
  if (store().getInt(savekey::ExitHour) != hour) {
    store().setInt(savekey::ExitHour, hour);
    store().setInt(savekey::WeatherRain, engine::random().range(0, 5));
  }
  const bool rain = store().getInt(savekey::WeatherRain) == 0;
  setActive(weather_Rain, rain);
  setActive(weather_RainBg, rain);
}

void WeatherManager::CheckNightOrDay() {
  const bool night = IsNightNow();
  setActive(weather_Night, night);
  store().setInt(savekey::WeatherNight, night ? 1 : 0);
}

ENGINE_CLASS(WeatherManager) {
  c.field("weather_Rain", &WeatherManager::weather_Rain);
  c.field("weather_RainBg", &WeatherManager::weather_RainBg);
  c.field("weather_Night", &WeatherManager::weather_Night);
  c.staticValue("nightTime", &WeatherManager::nightTime);
}
