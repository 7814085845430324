/*
 * Lights the mark by polling: start decides whether there is a brew to watch, and each fixed step
 * reads the elapsed time again until Timer finds it over and stops.
 */
#include "Scripts/AlchemyRoom/Alarm.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/core/Registry.h"

void Alarm::start() {
  setActive(iconAttention, false);
  if (store().getInt(savekey::WitchPotActive) != 0) {
    maxTime = countdown.MaxTime();
    // Checked at once, so a brew already over lights the mark without waiting for a fixed step.
    Timer();
  } else {
    timerActive = false;
  }
}

void Alarm::fixedUpdate() {
  if (timerActive) Timer();
}

bool Alarm::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

void Alarm::Timer() {
  // A brew whose stamp cannot be read is done, as the pot itself takes it.
  if (!TimeSetting() || Countdown::Reached(maxTime, totalSeconds)) {
    timerActive = false;
    setActive(iconAttention, true);
  } else {
    timerActive = true;
  }
}

ENGINE_CLASS(Alarm) {
  c.field("iconAttention", &Alarm::iconAttention);
  c.field("maxTime", &Alarm::maxTime);
  c.field("totalSeconds", &Alarm::totalSeconds);
  c.field("timerActive", &Alarm::timerActive);
}
