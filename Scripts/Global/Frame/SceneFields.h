#pragma once

// What every manager does to its designer-set objects. A field a scene leaves unbound, or whose
// object is gone with its scene, is skipped: managers treat an empty field as nothing to show.

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/ui/Widgets.h"

inline void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// The object a component field sits on.
template <class C>
void setActive(const engine::Ref<C>& component, bool active) {
  if (component) component->gameObject().setActive(active);
}

inline void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A list row's index, from the tag its repeat gave it; -1 for a row without one.
inline int tagIndex(const engine::GameObject& object) {
  try {
    return std::stoi(object.tag());
  } catch (const std::exception&) {
    return -1;
  }
}

// The saved-state store of the running game.
inline engine::Store& store() { return engine::store(); }
