#pragma once

// The scene graph's node: a named, tagged object with a transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class World;

// Local placement in the parent's space. World sprites read the composed values.
struct Transform {
  Vec3 localPosition;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
};

// Placement of a UI element inside its parent's rectangle, as a UI layout tool describes it:
// anchors as fractions of the parent, the pivot as a fraction of the element, and the anchored
// position and size in canvas units.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};
};

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  const std::shared_ptr<Lifeline>& lifeline() const { return life_; }
  bool destroyed() const { return !life_->alive; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Showing an object runs creation and enable on everything below it that becomes active;
  // hiding it runs disable and ends the timed sequences of its behaviours.
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t i) const { return *children_[i]; }
  // A direct child by name; the first when several share it.
  GameObject* findChild(std::string_view name) const;
  // A descendant by a slash-separated path of names ("Panel/Title"); "" is this object.
  GameObject* find(std::string_view path) const;
  // Names from the root down, joined by "/": how errors and scripts name an object.
  std::string path() const;
  // Position among siblings; roots count among the roots of their scene.
  std::size_t siblingIndex() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vec3 position() const;
  void setPosition(Vec3 worldPosition);
  Vec3 lossyScale() const;

  RectTransform* rect() { return rect_.get(); }
  const RectTransform* rect() const { return rect_.get(); }
  RectTransform& ensureRect();

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // A component made elsewhere (a scene file creates behaviours by class name); it starts life
  // as the template overload's would.
  Component& addComponent(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (auto* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& ch : children_) ch->getComponentsInChildren(out, includeInactive);
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t i) const { return *components_[i]; }

  // Moves this object under another (nullptr: to the roots of the current scene).
  void setParent(GameObject* newParent);

 private:
  friend class World;
  void attach(std::unique_ptr<Component> component);
  void propagateActivation(bool parentActive);
  void becameActive();
  void becameInactive();

  World* world_;
  std::shared_ptr<Lifeline> life_ = std::make_shared<Lifeline>();
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool keptAcrossLoads_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  std::unique_ptr<RectTransform> rect_;
};

}  // namespace engine
