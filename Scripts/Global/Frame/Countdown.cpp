/*
 * Turns a saved stamp and a length into the seconds left, the text to show and whether the wait is
 * over. An instance holds its two store keys; Begin writes the stamp, and Elapsed works the
 * seconds out from it afresh at each call, so no running count is kept. The static calculations
 * take both numbers from the caller: Read subtracts them, RemainingText formats the result and
 * ShowRemaining hands it to the widget.
 */
#include "Scripts/Global/Frame/Countdown.h"

#include <cmath>
#include <limits>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

// A remaining time far outside the 32-bit range (a stamp decades in the future) shows the
// nearest bound rather than a wrapped number.
std::int32_t wholeSeconds(float remaining) {
  const float truncated = std::trunc(remaining);
  // Exactly representable as a float, whereas the largest 32-bit integer is not. Hence >= above,
  // but strict < below, where -2147483648 itself still fits.
  constexpr float kTwoToThe31 = 2147483648.0f;
  if (truncated >= kTwoToThe31) return std::numeric_limits<std::int32_t>::max();
  if (truncated < -kTwoToThe31) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(truncated);
}

}  // namespace

Countdown::Countdown(std::string_view name)
    : maxTimeKey_(savekey::MaxTime(name)), resetTimeKey_(savekey::ResetTime(name)) {}

std::int32_t Countdown::MaxTime() const { return store().getInt(maxTimeKey_); }

void Countdown::Begin() const { store().setString(resetTimeKey_, engine::clock().stamp()); }

std::optional<std::int32_t> Countdown::Elapsed() const {
  const engine::Store& saved = store();
  if (!saved.hasKey(resetTimeKey_)) return std::nullopt;
  return engine::clock().secondsSince(saved.getString(resetTimeKey_));
}

bool Countdown::ReadElapsed(int& totalSeconds) const {
  const auto elapsed = Elapsed();
  if (!elapsed) return false;
  totalSeconds = *elapsed;
  return true;
}

std::int32_t Countdown::MaxTime(std::string_view name) { return Countdown(name).MaxTime(); }

std::optional<std::int32_t> Countdown::Elapsed(std::string_view name) { return Countdown(name).Elapsed(); }

Countdown::Reading Countdown::Read(std::int32_t maxTime, std::int32_t totalSeconds, float deltaTime,
                                   std::string_view prefix, std::string_view suffix) {
  // In 64 bits: a clock set far back makes the difference larger than 32 bits can hold.
  const std::int64_t left = static_cast<std::int64_t>(maxTime) - totalSeconds;
  Reading reading;
  reading.remaining = static_cast<float>(left) - deltaTime;
  reading.text = RemainingText(reading.remaining, prefix, suffix);
  // With a length of 60, 59 seconds elapsed and a step of 0.02, 0.98 is left and this is complete;
  // Reached needs 60 elapsed and Passed 61.
  reading.complete = reading.remaining < 1.0f;
  return reading;
}

std::string Countdown::RemainingText(float remaining, std::string_view prefix, std::string_view suffix) {
  const std::int32_t s = wholeSeconds(remaining);
  const std::int32_t hours = s / 3600;
  // For 7199 seconds, hours is 1 and 119 - 60 leaves 59 minutes: "1H 59M".
  const std::int32_t minutes = s / 60 - hours * 60;
  const std::int32_t seconds = s % 60;
  std::string text;
  // The limits are whole numbers, so testing the untruncated value picks the same form: 59.98 is
  // under 60 and shows "59S".
  if (remaining < 60.0f) {
    text = std::to_string(seconds) + "S";
  } else if (remaining < 3600.0f) {
    text = std::to_string(minutes) + "M " + std::to_string(seconds) + "S";
  } else {
    text = std::to_string(hours) + "H " + std::to_string(minutes) + "M";
  }
  return std::string(prefix) + text + std::string(suffix);
}

bool Countdown::ShowRemaining(const engine::Ref<engine::Text>& textTimer, std::int32_t maxTime,
                              std::int32_t totalSeconds, float deltaTime) {
  const Reading reading = Read(maxTime, totalSeconds, deltaTime);
  setText(textTimer, reading.text);
  return reading.complete;
}

bool Countdown::Reached(std::int32_t maxTime, std::int32_t totalSeconds) {
  return static_cast<std::int64_t>(maxTime) - totalSeconds <= 0;
}

bool Countdown::Passed(std::int32_t maxTime, std::int32_t totalSeconds) { return totalSeconds > maxTime; }
