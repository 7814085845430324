#pragma once

// The game in a terminal: the real game (the saved game in the player's folder, the device's
// clock) shown as text after every step: the open windows with their labels, and every button a
// finger could reach, numbered. The player types a number to tap it, `wait S` to let time pass,
// `back` to close the window on top, or `quit`.

#include <istream>
#include <ostream>

#include "apps/runtime/GameServices.h"

namespace driver {

int runTextMode(const app::GameOptions& options, std::istream& in, std::ostream& out);

}  // namespace driver
