#pragma once

// The desktop window the game is drawn in, with its renderer and the bridge that turns its
// events into the game's input. The window opens at the size asked for, can be resized (not
// below a small landscape minimum) and counts in drawable pixels: on a high-density screen the
// game sees the real pixels, not the desktop's window units.

#include <SDL.h>

#include <memory>
#include <string>

#include "apps/window/InputBridge.h"
#include "engine/core/Input.h"

namespace app {

// SDL's video and events, fonts and image loaders for as long as it lives.
class SdlVideo {
 public:
  SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool fonts_ = false;
};

class GameWindow {
 public:
  // Needs a live SdlVideo. Null, with the reason in `whyNot`, when no window can be opened.
  static std::unique_ptr<GameWindow> open(const char* title, int width, int height, std::string& whyNot);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  engine::Vec2 drawableSize() const { return bridge_.drawableSize(); }

  // This frame's events into `input` (call after Input::beginFrame), and the drawable size as
  // its screen size. False once the player has closed the window.
  bool pollEvents(engine::Input& input);

 private:
  GameWindow(SDL_Window* window, SDL_Renderer* renderer);
  void readSizes();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  InputBridge bridge_;
};

}  // namespace app
