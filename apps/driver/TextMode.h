#pragma once

// The game in a terminal: the real game (the saved game in the player's folder, the device's
// clock) shown as text after every step, as a player reads the screen: the open windows with
// their words, each figure with what it counts ("Coins 10,000"), a neighbour's line once it has
// typed itself out, and every button a finger could reach, numbered and named by what it shows
// (its label, the name the tables give it, or a word for its picture). While nothing can be
// tapped it says what the game is doing (loading, the title coming up) and lets it go on. The
// player types a number to tap, `wait S` to let game time pass, `back` to close the window on
// top, `help`, or `quit`.

#include <istream>
#include <ostream>

#include "apps/runtime/GameServices.h"

namespace driver {

int runTextMode(const app::GameOptions& options, std::istream& in, std::ostream& out);

}  // namespace driver
