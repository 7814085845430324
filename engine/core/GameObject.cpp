/*
 * Runs a scene-graph node: finding nodes by name or path, composing position and scale through the
 * parent chain, and carrying activation down the tree. setActive and setParent both go through
 * propagateActivation, which compares the wanted state with activeInHierarchy_ and calls
 * becameActive or becameInactive; these recurse into the children. attach brings a component added
 * later into the same state. While world_->building_ is above zero, these paths call no lifecycle
 * callbacks.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Lifelines are shared and can outlive this object, so they are marked dead before any member is
  // torn down.
  life_->alive = false;
  for (auto& c : components_) c->life_->alive = false;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->destroyed() && c->name_ == name) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    at = at->findChild(head);
    // "Panel/Title" looks up "Panel", then "Title"; the last name leaves an empty path, which ends
    // the loop.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

std::size_t GameObject::siblingIndex() const {
  const auto& siblings = const_cast<GameObject*>(this)->world_->siblingsOf(*const_cast<GameObject*>(this));
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

// Rotation plays no part: a parent at (2, 1, 0) with scale (2, 2, 1) puts a child at local (1, 1,
// 1) at (4, 3, 1).
Vec3 GameObject::position() const {
  if (!parent_) return transform_.localPosition;
  const Vec3 p = parent_->position();
  const Vec3 s = parent_->lossyScale();
  const Vec3 l = transform_.localPosition;
  return {p.x + l.x * s.x, p.y + l.y * s.y, p.z + l.z * s.z};
}

void GameObject::setPosition(Vec3 worldPosition) {
  if (!parent_) {
    transform_.localPosition = worldPosition;
    return;
  }
  const Vec3 p = parent_->position();
  const Vec3 s = parent_->lossyScale();
  // A parent axis scaled to zero cannot be inverted, so the local coordinate becomes 0 instead of
  // infinity or NaN.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  transform_.localPosition = {div(worldPosition.x - p.x, s.x), div(worldPosition.y - p.y, s.y),
                              div(worldPosition.z - p.z, s.z)};
}

Vec3 GameObject::lossyScale() const {
  const Vec3 l = transform_.localScale;
  if (!parent_) return l;
  const Vec3 s = parent_->lossyScale();
  return {l.x * s.x, l.y * s.y, l.z * s.z};
}

RectTransform& GameObject::ensureRect() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  return *rect_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed()) return;
  activeSelf_ = active;
  if (world_->building_ > 0) return;
  propagateActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_ || newParent == this) return;
  // The old list must be fetched before parent_ changes. Holding the pointer in self keeps the
  // object alive through the erase, and it then joins its new siblings last.
  auto& from = world_->siblingsOf(*this);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  keptAcrossLoads_ = false;
  world_->siblingsOf(*this).push_back(std::move(self));
  if (world_->building_ == 0) propagateActivation(parent_ ? parent_->activeInHierarchy_ : true);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  attach(std::move(component));
  return ref;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (b) world_->registerBehaviour(*b);
  // A component skipped here on a hidden object is woken by becameActive when the object is shown.
  if (!activeInHierarchy_ || world_->building_ > 0) return;
  // Added to a live object: it starts life at once, as if its object had just been shown.
  if (b) {
    b->awoken_ = true;
    b->awake();
    // awake may have hidden the object, disabled the behaviour or destroyed it, so each is checked
    // again.
    if (activeInHierarchy_ && b->enabled_ && !b->destroyed()) {
      b->enableCalled_ = true;
      b->onEnable();
      world_->scheduleStart(*b);
    }
  } else {
    c.onHierarchyActivated();
  }
}

void GameObject::propagateActivation(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_ && !destroyed();
  // An unchanged state ends the walk, so a child hidden by its own flag keeps its whole subtree
  // asleep when the parent is shown.
  if (nowActive == activeInHierarchy_) return;
  if (nowActive) {
    becameActive();
  } else {
    becameInactive();
  }
}

void GameObject::becameActive() {
  activeInHierarchy_ = true;
  // Walk by index: a callback may add components or children, or hide this object again, and
  // then the rest of this subtree stays as it is.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed()) continue;
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) {
      c.onHierarchyActivated();
      continue;
    }
    if (!b->awoken_) {
      b->awoken_ = true;
      b->awake();
      if (!activeInHierarchy_) return;
    }
    // A component added by a callback was already enabled in attach before this loop reaches it;
    // the flags keep awake and onEnable from running twice.
    if (b->enabled_ && !b->enableCalled_ && !b->destroyed()) {
      b->enableCalled_ = true;
      b->onEnable();
      world_->scheduleStart(*b);
      if (!activeInHierarchy_) return;
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->propagateActivation(true);
    if (!activeInHierarchy_) return;
  }
}

void GameObject::becameInactive() {
  // Cleared before any callback, so a becameActive still running further up the stack sees it and
  // stops.
  activeInHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b) continue;
    world_->sequences_.stopAll(*b);
    if (b->enableCalled_) {
      // awoken_ stays set, so showing the object again runs onEnable without a second awake.
      b->enableCalled_ = false;
      b->onDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->propagateActivation(false);
  }
}

}  // namespace engine
