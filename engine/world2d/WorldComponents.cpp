#include "engine/world2d/WorldComponents.h"

#include "engine/core/World.h"

namespace engine {

void Animator::onHierarchyActivated() {
  startedAt_ = world().time();
  ++restarts_;
}

}  // namespace engine
