#pragma once

// Components hang on objects. A Behaviour is a component with the lifecycle callbacks the game's
// managers override; widgets, sprites and the camera are plain components.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace engine {

class GameObject;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  World& world() const;
  bool destroyed() const { return !life_->alive; }
  const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

 protected:
  // Called by the engine when the object's active-in-hierarchy state flips; widgets that must
  // restart (an animator) hook in here without being behaviours.
  virtual void onHierarchyActivated() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* object_ = nullptr;
  std::shared_ptr<Lifeline> life_ = std::make_shared<Lifeline>();
};

class Behaviour : public Component {
 public:
  // Creation: once, the first time the object is active in the hierarchy.
  virtual void awake() {}
  // Each time the object becomes active in the hierarchy (right after creation the first time).
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before the first frame update, and only while active.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onDestroy() {}

  // World touch areas deliver these to every behaviour of the touched object.
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  // Timed sequences run on this behaviour and end when its object is hidden or destroyed.
  // Starting one runs it at once up to its first wait; it does nothing while the object is hidden.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(SequenceHandle handle);
  void stopAllSequences();

 private:
  friend class GameObject;
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startPending_ = false;
};

}  // namespace engine
