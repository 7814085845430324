#pragma once

// The world runs the frame: it owns every object of the current scene and those kept across
// scene loads, calls the behaviours' callbacks in the order the game relies on, resumes timed
// sequences and applies a requested scene load at the end of the frame.
//
// Frame order:
//   1. first updates (`start`) of behaviours enabled since the last frame
//   2. fixed steps: as many 0.02 s steps as the accumulated frame time holds
//   3. first updates of behaviours enabled during the fixed steps
//   4. pointer routing (UI taps, world touch areas)
//   5. frame updates
//   6. timed sequences whose wait is over
//   7. drawing (the front-end's callback)
//   8. end of frame: listeners (the store commits), freeing destroyed objects, a requested load

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace engine {

// Builds a named scene's objects into a world (the scene-file loader is one).
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual void build(World& world, std::string_view sceneName) = 0;
};

// Hooks for services that act once a frame on the main thread (ads deliver their callbacks at
// the start, the store commits at the end).
class FrameListener {
 public:
  virtual ~FrameListener() = default;
  virtual void onFrameStart(World&) {}
  virtual void onFrameEnd(World&) {}
  // A listener that changes the picture on a timetable of its own (a flip-book's next page): game
  // time until its next change, -1 for none; and whether this frame's change was one of those, so
  // a front-end can wake for it without taking the screen for one that keeps moving.
  virtual Ticks untilScheduledChange(const World&) const { return -1; }
  virtual bool changedOnSchedule() const { return false; }
};

// Turns this frame's pointer input into taps, presses and drags.
class PointerRouter {
 public:
  virtual ~PointerRouter() = default;
  virtual void route(World& world) = 0;
  // The world's objects are about to be replaced: forget any pressed element.
  virtual void reset() {}
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects --------------------------------------------------------------------------
  // A new object under `parent`, or a root of the current scene. It is active; components added
  // to it while it is active in the hierarchy are created and enabled at once.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Runs disable and destroy callbacks now; handles read empty from here on; memory is freed at
  // the end of the frame.
  void destroy(GameObject& object);
  // The object (a root) survives scene loads from now on.
  void keepAcrossLoads(GameObject& root);

  // While a build is open, new objects get no callbacks; closing it activates the built roots
  // as a scene load does: every creation and enable first, first updates on the next frame.
  void beginBuild();
  void endBuild(const std::vector<GameObject*>& builtRoots);

  std::size_t rootCount() const { return sceneRoots_.size() + keptRoots_.size(); }
  GameObject& root(std::size_t i) const;
  // The first object active in the hierarchy with this name, depth first over all roots.
  GameObject* findObject(std::string_view name) const;
  // An object by its path from a root ("Canvas/Panel/Title"), active or not.
  GameObject* findPath(std::string_view path) const;
  template <class T>
  void findComponents(std::vector<T*>& out, bool includeInactive = false) const {
    for (std::size_t i = 0; i < rootCount(); ++i) root(i).getComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    std::vector<T*> all;
    findComponents(all, includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // --- scenes ---------------------------------------------------------------------------
  void setSceneSource(SceneSource* source) { sceneSource_ = source; }
  // Requests a load; it happens at the end of the current frame. A later request wins.
  void loadScene(std::string name);
  // Replaces the scene now (start-up, and the end-of-frame step).
  void loadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  bool loadPending() const { return !pendingScene_.empty(); }
  // How many scenes were loaded so far: a front-end sees a new scene arrive by it.
  std::uint64_t sceneLoads() const { return sceneLoads_; }

  // --- frames ---------------------------------------------------------------------------
  // Runs one frame of `frameDuration` (capped at 1/3 s, as a stalled device would be).
  void frame(Ticks frameDuration, const std::function<void()>& draw = {});

  Ticks timeTicks() const { return time_; }
  double time() const { return secondsFromTicks(time_); }
  // The duration of this frame, or of the fixed step while fixed steps run.
  float deltaTime() const;
  float fixedDeltaTime() const { return static_cast<float>(secondsFromTicks(kFixedStep)); }
  bool inFixedStep() const { return inFixedStep_; }
  std::uint64_t frameCount() const { return frameCount_; }
  // Game time until the world next needs a frame of its own accord: 0 while the next frame has
  // work (a load or first updates pending, a sequence waiting one frame), the time to the
  // earliest timed wait otherwise, -1 when nothing waits. Behaviours that change what is drawn
  // in their frame updates are not seen here; the front-end compares what it drew for those.
  Ticks untilFrameWanted() const;
  // Whether a frame listener changed the picture this frame on its own timetable.
  bool changedOnSchedule() const;
  bool wantsFrames() const { return untilFrameWanted() == 0; }

  Input& input() { return input_; }
  const Input& input() const { return input_; }
  SequenceRunner& sequences() { return sequences_; }

  void addFrameListener(FrameListener* listener) { listeners_.push_back(listener); }
  void removeFrameListener(FrameListener* listener);
  void setPointerRouter(PointerRouter* router) { router_ = router; }
  PointerRouter* pointerRouter() const { return router_; }

  // Every live behaviour, in creation order (the script driver and benchmarks walk it).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

 private:
  friend class GameObject;
  friend class Behaviour;

  void registerBehaviour(Behaviour& b);
  void scheduleStart(Behaviour& b);
  void runPendingStarts();
  void destroyTree(GameObject& object);
  void collectGarbage();
  void unloadScene();
  std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject& object);

  Input input_;
  SequenceRunner sequences_;
  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> keptRoots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<GameObject*> graveyard_;
  std::vector<FrameListener*> listeners_;
  SceneSource* sceneSource_ = nullptr;
  PointerRouter* router_ = nullptr;
  std::string activeScene_;
  std::string pendingScene_;
  int building_ = 0;
  Ticks time_ = 0;
  Ticks frameDelta_ = 0;
  Ticks fixedAccumulator_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t sceneLoads_ = 0;
  bool inFixedStep_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
