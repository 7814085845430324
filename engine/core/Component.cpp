/*
 * Runs a behaviour's enable and disable callbacks when its switch flips, and hands its timed
 * sequences to the world, which stops them by id or by owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

World& Component::world() const { return object_->world(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On a hidden or destroyed object only the flag changes; no callback runs.
  if (!gameObject().activeInHierarchy() || destroyed()) return;
  if (enabled) {
    if (!awoken_) {
      awoken_ = true;
      awake();
    }
    // Checked again because awake() may call setEnabled() itself: off skips onEnable(), off then
    // on has already run it.
    if (!enableCalled_ && enabled_) {
      enableCalled_ = true;
      onEnable();
      world().scheduleStart(*this);
    }
  } else if (enableCalled_) {
    // Cleared first, so re-enabling inside onDisable() runs onEnable() again.
    enableCalled_ = false;
    onDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroyed() && gameObject().activeInHierarchy(); }

SequenceHandle Behaviour::startSequence(Sequence sequence) {
  if (destroyed() || !gameObject().activeInHierarchy()) {
    logWarning("a timed sequence was not started: object '" + gameObject().path() + "' is inactive");
    return {};
  }
  return world().sequences().start(*this, std::move(sequence));
}

void Behaviour::stopSequence(SequenceHandle handle) {
  if (handle.id() != 0) world().sequences().stop(handle.id());
}

void Behaviour::stopAllSequences() { world().sequences().stopAll(*this); }

}  // namespace engine
