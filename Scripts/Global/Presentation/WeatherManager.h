#pragma once

// The sky of the outdoor scenes, by the device's clock: night from 20:00 to 06:59, and in one
// clock hour out of five (on average) rain. The decision is made when the scene is created and
// the night flag is saved then, so every other manager of the scene reads it when it first
// updates. The weather is drawn once per clock hour, so every scene entered within the hour
// shows the same sky.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WeatherManager : public engine::Behaviour {
 public:
  // Night is any hour after this one, or before 7.
  static inline int nightTime = 19;

  engine::Ref<engine::GameObject> weather_Rain;
  engine::Ref<engine::GameObject> weather_RainBg;
  engine::Ref<engine::GameObject> weather_Night;

  void awake() override;

  static bool IsNight(int hour) { return hour > nightTime || hour < 7; }
  // Night by the device's clock right now.
  static bool IsNightNow();

 private:
  void ShowWeather();
  void CheckNightOrDay();
};
