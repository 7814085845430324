/*
 * Adds frame-by-frame stepping to the frame's test world, and free functions that create an object
 * in a given world and put the wanted components on it.
 */
#pragma once

// For the town's unit tests: the frame's test world with its own seed, and helpers that build
// the widgets a manager binds.

#include <string>

#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/FrameTestWorld.h"

class TownTestWorld : public FrameTestWorld {
 public:
  TownTestWorld() : FrameTestWorld(7) {}

  void frames(int count) {
    // Each call rounds to exactly one frame: 1/60 * 60 + 0.5 is 1.5, cut to 1.
    for (int i = 0; i < count; ++i) run(1.0 / 60.0);
  }
};

namespace towntest {

inline engine::GameObject& object(engine::World& w, const std::string& name, engine::GameObject* parent = nullptr,
                                  bool active = true) {
  engine::GameObject& o = w.createObject(name, parent);
  o.setActive(active);
  return o;
}

inline engine::Text& text(engine::World& w, const std::string& name, engine::GameObject* parent) {
  return object(w, name, parent).addComponent<engine::Text>();
}

inline engine::Button& button(engine::World& w, const std::string& name, engine::GameObject* parent,
                              bool animated = false) {
  engine::GameObject& o = object(w, name, parent);
  auto& image = o.addComponent<engine::Image>();
  auto& b = o.addComponent<engine::Button>();
  // The button refers to the Image on its own object, so the image is added first.
  b.image = &image;
  if (animated) o.addComponent<engine::Animator>();
  return b;
}

// False both for an object without an animator and for one whose animator is disabled.
inline bool animating(const engine::GameObject& o) {
  const auto* animator = o.getComponent<engine::Animator>();
  return animator && animator->enabled;
}

}  // namespace towntest
