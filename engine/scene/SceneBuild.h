#pragma once

// One load of a scene file or a prefab. First the whole tree with its plain data (objects,
// transforms, widgets, behaviours and their value fields), then, once every object stands, the
// links: object fields, button handlers and scroll areas. Nothing wakes here; the world does
// that when the build closes.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ScenePaths.h"
#include "engine/scene/SceneValues.h"
#include "engine/scene/SceneWidgets.h"

namespace engine {

class Behaviour;
class GameObject;
class SceneLoader;
class World;
struct ClassInfo;
struct FieldInfo;
struct HandlerInfo;
struct ButtonAction;

class SceneBuild {
 public:
  // Top entries go under `topParent` (nullptr: roots of the current scene).
  SceneBuild(World& world, SceneLoader& loader, GameObject* topParent);

  void buildScene(const std::string& file);
  GameObject& buildPrefab(const std::string& file);
  void link();
  // After a fault: everything built so far goes, before anything woke.
  void discard();

 private:
  // The file an entry is written in and the scope its paths are read in.
  struct Context {
    const FileFrame* file;
    PathScope* scope;
  };
  struct PendingField {
    Behaviour* behaviour;
    const ClassInfo* info;
    const FieldInfo* field;
    const Json* value;
    Context context;
  };

  const Json& topList(const std::string& file, const FileFrame& frame, bool prefab, const Site* includeSite);
  void buildList(const Json& list, GameObject* parent, const Context& context, bool top);
  GameObject& buildEntry(const Json& entry, GameObject* parent, const Context& context, const Site& placeholder,
                         const std::string* rename);
  GameObject& buildInclude(const Json& entry, GameObject* parent, const Context& context, const Site& placeholder,
                           const std::string* rename);
  void applyProperties(GameObject& object, const Json& entry, const Site& site, const Context& context);
  void addBehaviours(GameObject& object, const Json& list, const Site& site, const Context& context);
  void noteMissingFields(const ClassInfo& info, const Json* fields, const Site& site);
  int repeatCount(const Json& repeat, const Site& site);
  std::string declaredName(const Json& entry, int depth);

  void bindField(const PendingField& pending);
  GameObject& findOne(const std::string& path, const PendingField& pending, const Site& site,
                      const std::string& prefix);
  void bindButton(const ButtonLink& link);
  ButtonAction makeAction(const std::string& name, GameObject& object, const Site& site);
  void bindScroll(const ScrollLink& link);

  World& world_;
  SceneLoader& loader_;
  GameObject* topParent_;
  std::deque<FileFrame> frames_;
  std::deque<PathScope> scopes_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<PendingField> fields_;
  // Every designer field the files leave unwritten, as whole messages; link() reports them.
  std::vector<std::string> missing_;
  SceneLinks links_;
  EmptyRepeats emptyRepeats_;
  // Objects an entry marks "keep", and the file that marked them last (an include may undo it).
  std::vector<std::pair<GameObject*, const FileFrame*>> kept_;
};

}  // namespace engine
