/*
 * Turns scene and prefab paths into file names, hands out each file's parsed JSON from a cache,
 * and runs a SceneBuild over a world in two steps: build the objects, then link them. Linking
 * comes second because a field may name an object written further down the file. If either step
 * throws, both entry points discard what was built and rethrow.
 */
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/scene/SceneBuild.h"
#include "engine/services/Resources.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"

namespace engine {
namespace {

// Messages about fields name the engine's components as a scene file writes them ("has no Text").
void nameEngineComponents() {
  Registry& r = Registry::global();
  r.nameType(typeid(Canvas), "Canvas");
  r.nameType(typeid(Image), "Image");
  r.nameType(typeid(Text), "Text");
  r.nameType(typeid(Button), "Button");
  r.nameType(typeid(ScrollView), "ScrollView");
  r.nameType(typeid(SpriteRenderer), "SpriteRenderer");
  r.nameType(typeid(TouchArea), "TouchArea");
  r.nameType(typeid(Camera), "Camera");
  r.nameType(typeid(Animator), "Animator");
  r.nameType(typeid(SpriteFrames), "SpriteFrames");
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix; it already names
// the line and column.
std::string parseProblem(const nlohmann::json::parse_error& e) {
  std::string text = e.what();
  // Text without the prefix stays whole; the 2 also drops the bracket and the space.
  if (const auto end = text.find("] "); text.starts_with("[json.exception") && end != std::string::npos) {
    text.erase(0, end + 2);
  }
  return "malformed JSON: " + text;
}

}  // namespace

std::string sceneFileName(std::string_view path) {
  std::string file(path);
  if (!file.ends_with(".json")) file += ".json";
  return file;
}

SceneLoader::SceneLoader(Resources& resources) : resources_(resources) { nameEngineComponents(); }

SceneLoader::~SceneLoader() = default;

SceneLoader::Document SceneLoader::document(const std::string& file) {
  if (auto it = documents_.find(file); it != documents_.end()) return {it->second.get(), false, {}};
  // Neither a missing file nor one that fails to parse is cached, so a later call tries it again.
  if (!resources_.exists(file)) return {nullptr, true, {}};
  try {
    const std::string& text = resources_.text(file);
    // Designers may leave // and /* */ notes in a scene file.
    auto parsed = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, true, true));
    // The JSON sits on the heap, so this pointer survives the move below and later additions to
    // the map.
    const nlohmann::json* kept = parsed.get();
    documents_.emplace(file, std::move(parsed));
    return {kept, false, {}};
  } catch (const nlohmann::json::parse_error& e) {
    return {nullptr, false, parseProblem(e)};
  } catch (const ResourceError& e) {
    return {nullptr, false, e.what()};
  }
}

void SceneLoader::build(World& world, std::string_view sceneName) {
  SceneBuild build(world, *this, nullptr);
  try {
    build.buildScene(sceneFileName("Scenes/" + std::string(sceneName)));
    build.link();
  } catch (...) {
    build.discard();
    throw;
  }
}

GameObject& SceneLoader::instantiate(World& world, std::string_view prefabPath, GameObject* parent) {
  // Unlike build(), this opens the world's build itself, so it must close it on both ways out. On
  // failure the discard comes first, and the build then closes with no root to report.
  world.beginBuild();
  SceneBuild build(world, *this, parent);
  GameObject* root = nullptr;
  try {
    root = &build.buildPrefab(sceneFileName(prefabPath));
    build.link();
  } catch (...) {
    build.discard();
    world.endBuild({});
    throw;
  }
  world.endBuild({root});
  return *root;
}

}  // namespace engine
