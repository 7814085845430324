#pragma once

// SDL's mouse, touch and window events to the engine's Input. SDL counts y down from the top of
// the window; the engine counts pixels of the drawable area up from the bottom, so every point
// is flipped (and scaled where a high-density screen has more pixels than window units).
//
// The mouse's left button and the first finger on a touch screen are the pointer; every finger
// is also a touch. The mouse events SDL makes up from touches are ignored, so a finger does not
// press twice. A touch that begins and ends within one frame still shows as begun that frame
// and ends on the next, so the game sees every tap.

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Input.h"

namespace app {

class InputBridge {
 public:
  enum class Outcome { None, Resized, Quit };

  // The size the window has in SDL's window units and in drawable pixels.
  void setSizes(engine::Vec2 windowSize, engine::Vec2 drawableSize);
  engine::Vec2 drawableSize() const { return drawable_; }

  // Call after Input::beginFrame and before this frame's events.
  void startFrame(engine::Input& input);
  // One event; a window that changed size reports Resized (the caller reads the new sizes and
  // calls setSizes), a closed window Quit.
  Outcome handle(const SDL_Event& event, engine::Input& input);

 private:
  engine::Vec2 fromWindow(float x, float y) const;
  engine::Vec2 fromFinger(float x, float y) const;
  int fingerIdFor(SDL_FingerID id, const std::vector<engine::Touch>& touches);

  engine::Vec2 window_{1280.0f, 720.0f};
  engine::Vec2 drawable_{1280.0f, 720.0f};
  // The finger that drives the pointer while it is down.
  std::optional<SDL_FingerID> pointerFinger_;
  struct Finger {
    SDL_FingerID sdl;
    int id;
  };
  std::vector<Finger> fingers_;
  std::vector<int> endNextFrame_;
};

}  // namespace app
