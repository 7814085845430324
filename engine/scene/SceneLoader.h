#pragma once

// Scene files: a scene's object tree as a designer writes it, under Resources/Scenes/<Name>.json,
// and prefabs (windows many scenes share) under Resources/Prefabs/.
//
//   { "objects": [ <entry>, ... ] }              a scene: its root objects, in order
//   { "objects": [ <entry> ] }                   a prefab: exactly one root
//
// An entry is one object:
//   "name"        required (beside an include it renames the prefab's root)
//   "tag"         text, default ""
//   "active"      default true
//   "keep"        true: a root that survives scene loads (it must start active)
//   "position"    [x, y, z] or [x, y] local position; "scale" likewise (z defaults to 1)
//   "rect"        {"anchorMin", "anchorMax", "pivot", "pos", "size"}: each [x, y], each optional
//   "canvas"      {"sortingOrder", "match", "reference": [w, h]}
//   "image"       {"sprite", "color", "touch"}
//   "text"        {"text", "size", "color", "align": "MiddleCenter"..., "outline", "outlineColor", "touch"}
//   "button"      {"interactable", "onClick": ["Class.Handler", ...], "onPress": [...], "onRelease": [...]}
//   "scroll"      {"content": path, "viewport": path, "vertical", "horizontal", "wheelStep"}
//   "layout"      {"direction": "Vertical"|"Horizontal"|"Grid", "cell": [w, h], "spacing": [x, y],
//                  "padding": [left, right, top, bottom], "columns", "fit"}: lays out the children
//   "sprite"      {"sprite", "color", "flipX"}
//   "frames"      {"sprites": [path, ...], "seconds", "loop"}: the sprite steps through the
//                 pictures, one every "seconds" (default 0.25, looping); needs "sprite"
//   "touchArea"   {"size": [w, h], "offset": [x, y]}
//   "camera"      {"size", "background"}
//   "animator"    {"clip", "length", "loop"}
//   "behaviours"  [{"class": "TitleManager", "fields": {"name": value, ...}}, ...]
//   "children"    [<entry>, ...]
//   "include"     "Prefabs/MoneyDisplay": the prefab's root stands here; beside it only "name",
//                 "tag", "active", "keep", "position", "scale", "rect" (keys it writes replace
//                 the prefab's, the rest stay) and "repeat"
//   "repeat"      {"count": N} or {"table": "Furniture", "where": {"type": "Bed"}}: the entry is
//                 built once per row under the same parent, every copy with the same name and
//                 its index ("0", "1", ...) as its tag, so the entry writes no "tag"
// Colours are "#RRGGBB" or "#RRGGBBAA". Every key is checked: one the loader does not know is an
// error, so a typo never passes silently as a missing part.
//
// Behaviour fields, by the kind the class registers (Registry.h):
//   value         a JSON number, bool or text of the field's type; ints take whole numbers only
//   object        a path, or null for none; the object must carry what the field holds
//   list          a list of paths, or {"all": path} for every object the path names, in order
// Every field the class registers is written by the file whose entry places the behaviour (a
// prefab's behaviour by the prefab): none is left to a default.
// Paths are read in the file that writes them (ScenePaths.h): from the scene's roots, or inside a
// prefab from the prefab's root under its own name. A path naming several objects is ambiguous,
// except that a copy holding the object asking wins over its sibling copies, so a repeated
// row's behaviour binds its own row's children. Scroll paths are below the scroll's own object.
// Paths see only the objects this load builds, never objects kept from an earlier scene.
//
// Button handlers are "Class.Handler". The behaviour that runs one is the nearest of that class
// on the button's object or above it; failing that, the only one of that class among the
// objects this load builds (a scene with its included prefabs). None or several is an error.
//
// Everything is checked before any behaviour wakes: the first fault throws SceneError naming the
// file and the object path (JSON syntax errors name the line and column), and the objects built
// so far are destroyed. Unwritten fields come last, every one of the load in one SceneError, a
// line each. Repeats that make no copies are not built and so not checked.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/scene/SceneSite.h"

namespace engine {

class Resources;

// How many rows of a table pass a filter (every row when the filter is empty). The engine knows
// no tables; the game supplies this.
using RowCounter = std::function<int(std::string_view table, const std::map<std::string, std::string>& where)>;

class SceneLoader : public SceneSource {
 public:
  explicit SceneLoader(Resources& resources);
  ~SceneLoader() override;

  // Builds Scenes/<sceneName>.json; the world calls it inside a build (World::loadSceneNow).
  void build(World& world, std::string_view sceneName) override;
  // Adds a prefab ("Prefabs/RewardWindow") at run time under `parent` (nullptr: a root of the
  // current scene). Its behaviours wake at once if it lands active.
  GameObject& instantiate(World& world, std::string_view prefabPath, GameObject* parent = nullptr);

  void setRowCounter(RowCounter counter) { rowCounter_ = std::move(counter); }

 private:
  friend class SceneBuild;
  struct Document {
    const nlohmann::json* json = nullptr;
    bool missing = false;
    // Why a file that is there could not be read ("malformed JSON: parse error at line 3, ...").
    std::string problem;
  };
  // Each file is read and parsed once, on first use.
  Document document(const std::string& file);
  Resources& resources() const { return resources_; }
  const RowCounter& rowCounter() const { return rowCounter_; }

  Resources& resources_;
  RowCounter rowCounter_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> documents_;
};

// "Scenes/Title" -> "Scenes/Title.json": file names as the messages print them.
std::string sceneFileName(std::string_view path);

}  // namespace engine
