#pragma once

// The game as people play it: an SDL window (1280 x 720 to start, resizable) over the real
// services (the save in SQLite, the resources folder, the local clock, a random source seeded
// from the time, SDL_mixer sound, the desktop device, the ad stand-in, the build's settings).
// It draws at the display's refresh rate while anything moves, rests while nothing does, and feeds the mouse, touches
// and window size to the game.
//
// The same drawing also runs without any window: --screenshot writes what the window would show
// to a PNG, after a play script or after the game has run to its title.

#include <string>

#include "apps/runtime/GameServices.h"

namespace app {

struct WindowOptions {
  GameOptions player;
  int width = 1280;
  int height = 720;
  // For takeScreenshot: the PNG to write, and the play script to run first (empty: start the
  // game and wait for the title).
  std::string screenshotFile;
  std::string playScript;
};

// runWindow's answer when this machine has no display to open a window on: nothing has been
// drawn or saved, and the caller may offer the text mode instead.
inline constexpr int kNoDisplay = -1;

// Plays until the player closes the window or the game quits; the process's exit status, or
// kNoDisplay.
int runWindow(const WindowOptions& options);

class GameWindow;
class GameRuntime;
class Renderer;

// The window's frame loop over a launched game: input, frames paced to the display and drawn
// only when they change, until the window closes or the game quits, or for `wallSeconds` of
// real time when that is above 0 (the idle-cost tool measures a still room so). The exit status.
int runFrames(GameWindow& window, GameRuntime& runtime, Renderer& draw, double wallSeconds = 0.0);

// Game seconds the screenshot of the bare game waits for its title to settle.
inline constexpr double kScreenshotWaitSeconds = 6.0;

// Writes the screenshot; 0 when it was written (and the script, if any, passed every check).
int takeScreenshot(const WindowOptions& options);

}  // namespace app
