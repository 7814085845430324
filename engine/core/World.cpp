/*
 * Keeps the object tree and drives each frame over it. An object is owned by one list, which is
 * its parent's children, the scene roots or the kept roots, while the behaviour list and the
 * graveyard only point into that tree. Destruction has two phases: callbacks run and handles go
 * empty at once, but memory is freed later in collectGarbage, so a frame can go on walking its
 * lists. A requested scene load waits for the end of the frame, then destroys the scene roots,
 * builds new ones while activation is held back, and activates them together.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

World::World() = default;

World::~World() {
  // Tearing down is an exit, not a scene change: no callbacks run, handles simply read empty.
  tearingDown_ = true;
  sequences_.clear();
  sceneRoots_.clear();
  keptRoots_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.parent_ = parent;
  // The parent has to be set before this, because siblingsOf picks the owning list from it. `ref`
  // stays valid, as only the pointer moves.
  siblingsOf(ref).push_back(std::move(object));
  // An empty object has nothing to call; it only needs its flag right so that components added
  // later start life at once.
  if (building_ == 0) ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return ref;
}

// Gives the list that owns the object. The kept flag counts only for roots; a child of a kept
// object is found through its parent.
std::vector<std::unique_ptr<GameObject>>& World::siblingsOf(GameObject& object) {
  if (object.parent_) return object.parent_->children_;
  return object.keptAcrossLoads_ ? keptRoots_ : sceneRoots_;
}

// Scene roots come first, then kept ones: with three scene roots, index 4 is the second kept root.
// `i` must be below rootCount().
GameObject& World::root(std::size_t i) const {
  return i < sceneRoots_.size() ? *sceneRoots_[i] : *keptRoots_[i - sceneRoots_.size()];
}

void World::keepAcrossLoads(GameObject& object) {
  if (object.keptAcrossLoads_) return;
  if (object.parent_) object.setParent(nullptr);
  auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == sceneRoots_.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  sceneRoots_.erase(it);
  // Flag and list change together, since siblingsOf later trusts the flag to find the owner.
  object.keptAcrossLoads_ = true;
  keptRoots_.push_back(std::move(self));
}

// The early return keeps an object from entering the graveyard twice. Descendants are not listed,
// because they are freed along with the object that owns them.
void World::destroy(GameObject& object) {
  if (object.destroyed()) return;
  destroyTree(object);
  graveyard_.push_back(&object);
}

// Parents get their callbacks before their children. Loops go by index because a callback may add
// components or children and so reallocate the vectors.
void World::destroyTree(GameObject& object) {
  const bool wasActive = object.activeInHierarchy_;
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
    if (!b) continue;
    sequences_.stopAll(*b);
    // Only a behaviour that was told it is enabled hears that it is disabled, so the two calls
    // stay paired.
    if (b->enableCalled_ && wasActive) {
      b->enableCalled_ = false;
      b->onDisable();
    }
    if (b->awoken_) b->onDestroy();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    // A child destroyed earlier in the frame is still in the list, but has had its callbacks.
    if (!object.children_[i]->destroyed()) destroyTree(*object.children_[i]);
  }
  // Life flags fall last, so handles to this object and its components still resolve during the
  // callbacks above.
  for (auto& c : object.components_) c->life_->alive = false;
  object.life_->alive = false;
}

void World::collectGarbage() {
  if (graveyard_.empty()) return;
  // Both lists are purged before any object is freed, as the test reads through raw pointers that
  // would dangle afterwards.
  std::erase_if(behaviours_, [](const Behaviour* b) { return b->destroyed(); });
  std::erase_if(pendingStarts_, [](const Ref<Behaviour>& b) { return !b; });
  // Subtree roots in the order they died: a child destroyed before its parent is unlinked
  // first, while the parent still exists.
  for (GameObject* dead : graveyard_) {
    auto& siblings = siblingsOf(*dead);
    std::erase_if(siblings, [&](const auto& p) { return p.get() == dead; });
  }
  graveyard_.clear();
}

void World::beginBuild() { ++building_; }

void World::endBuild(const std::vector<GameObject*>& builtRoots) {
  // With nested builds only the outermost close activates anything.
  if (--building_ > 0) return;
  for (GameObject* r : builtRoots) {
    if (r->destroyed()) continue;
    r->activeInHierarchy_ = false;
    r->propagateActivation(r->parent_ ? r->parent_->activeInHierarchy_ : true);
  }
}

GameObject* World::findObject(std::string_view name) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject&)> visit = [&](GameObject& o) {
    // An inactive object hides its whole subtree, so the search does not descend into it.
    if (!o.activeInHierarchy_) return false;
    if (o.name_ == name) {
      found = &o;
      return true;
    }
    for (auto& c : o.children_) {
      if (visit(*c)) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < rootCount(); ++i) {
    if (visit(root(i))) break;
  }
  return found;
}

GameObject* World::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // "Canvas/Panel/Title" splits into "Canvas" and "Panel/Title"; a path without a slash leaves the
  // rest empty. Several roots may share a name, so the loop goes on until one of them holds the
  // rest.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (std::size_t i = 0; i < rootCount(); ++i) {
    GameObject& r = root(i);
    if (r.destroyed() || r.name_ != head) continue;
    if (GameObject* o = r.find(rest)) return o;
  }
  return nullptr;
}

// An empty name counts as no request and cancels an earlier one.
void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

void World::unloadScene() {
  // The router lets go of its pressed element before the objects are freed.
  if (router_) router_->reset();
  for (std::size_t i = 0; i < sceneRoots_.size(); ++i) destroy(*sceneRoots_[i]);
  collectGarbage();
}

void World::loadSceneNow(const std::string& name) {
  // Checked before unloading, so the current scene survives this error.
  if (!sceneSource_) throw std::logic_error("no scene source to load '" + name + "' from");
  unloadScene();
  activeScene_ = name;
  ++sceneLoads_;
  const std::size_t firstNew = sceneRoots_.size();
  beginBuild();
  try {
    sceneSource_->build(*this, name);
  } catch (...) {
    // Rebalances the count without activating a half-built scene; left raised, it would hold back
    // activation of everything created later.
    --building_;
    throw;
  }
  std::vector<GameObject*> built;
  for (std::size_t i = firstNew; i < sceneRoots_.size(); ++i) built.push_back(sceneRoots_[i].get());
  endBuild(built);
}

Ticks World::untilFrameWanted() const {
  if (loadPending() || !pendingStarts_.empty()) return 0;
  Ticks soonest = sequences_.untilNextWake();
  for (const FrameListener* l : listeners_) {
    const Ticks t = l->untilScheduledChange(*this);
    // Negative means nothing is due, so it never wins: from -1, a listener's 30,000,000 ticks
    // (0.05 s) is taken, and a later 12,000,000 replaces it.
    if (t >= 0 && (soonest < 0 || t < soonest)) soonest = t;
  }
  return soonest;
}

bool World::changedOnSchedule() const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [](const FrameListener* l) { return l->changedOnSchedule(); });
}

float World::deltaTime() const { return static_cast<float>(secondsFromTicks(inFixedStep_ ? kFixedStep : frameDelta_)); }

void World::removeFrameListener(FrameListener* listener) { std::erase(listeners_, listener); }

void World::registerBehaviour(Behaviour& b) { behaviours_.push_back(&b); }

void World::scheduleStart(Behaviour& b) {
  if (b.started_ || b.startPending_) return;
  b.startPending_ = true;
  pendingStarts_.emplace_back(&b);
}

void World::runPendingStarts() {
  // Starts may enable further behaviours; those join the list and start in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i].get();
    if (!b) continue;
    // Cleared even when the behaviour turns out to be inactive, so that it can be queued again
    // later.
    b->startPending_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    // Set before the call, so that scheduleStart ignores the behaviour if its own start() leads
    // back there.
    b->started_ = true;
    b->start();
  }
  pendingStarts_.clear();
}

void World::frame(Ticks frameDuration, const std::function<void()>& draw) {
  frameDelta_ = std::clamp<Ticks>(frameDuration, 0, kMaxFrameDelta);
  time_ += frameDelta_;
  ++frameCount_;
  sequences_.beginFrame(time_, frameCount_);

  for (FrameListener* l : listeners_) l->onFrameStart(*this);
  runPendingStarts();

  // The remainder carries over. At 60 frames a second each frame adds 10,000,000 ticks and a step
  // takes 12,000,000: the first frame runs no step, the second runs one and keeps 8,000,000, and
  // six frames run five steps. The cap on the frame limits this to 17 steps.
  fixedAccumulator_ += frameDelta_;
  while (fixedAccumulator_ >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    inFixedStep_ = true;
    // The size is read anew each round because callbacks may add behaviours; those are skipped
    // until their start has run.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
      Behaviour* b = behaviours_[i];
      if (b->started_ && b->isActiveAndEnabled()) b->fixedUpdate();
    }
    inFixedStep_ = false;
  }
  runPendingStarts();

  if (router_) router_->route(*this);

  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && b->isActiveAndEnabled()) b->update();
  }

  sequences_.resumeDue();

  if (draw) draw();

  for (FrameListener* l : listeners_) l->onFrameEnd(*this);
  collectGarbage();
  if (!pendingScene_.empty()) {
    // The request is cleared before loading, so one made during the load is kept for the next
    // frame.
    const std::string next = std::exchange(pendingScene_, {});
    loadSceneNow(next);
  }
}

}  // namespace engine
