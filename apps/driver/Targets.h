#pragma once

// Finding what a script names, by the names the game itself uses:
//   Class.field, Class.field[i]   a designer-set field of the live instance of Class
//   Class[tag].field              the row of that class whose object carries that tag
//   Class.Handler, Class[tag].Handler   the visible button whose click runs that handler
//   path/to/object                an object by its path from a root of the scene

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace driver {

struct Resolution {
  engine::GameObject* object = nullptr;
  // Why nothing was found, or why several were: names the candidates.
  std::string problem;
};

Resolution resolveTarget(engine::World& world, std::string_view target);

// The live behaviour of a registered class: its static instance when it keeps one, else the
// only one in the world. Empty with a reason otherwise.
struct LiveBehaviour {
  engine::Behaviour* behaviour = nullptr;
  std::string problem;
};
LiveBehaviour liveBehaviour(engine::World& world, std::string_view className);

// Every object whose path from a root matches `path` (several when siblings share a name).
std::vector<engine::GameObject*> objectsAtPath(engine::World& world, std::string_view path);

}  // namespace driver
