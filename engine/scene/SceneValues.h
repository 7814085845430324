#pragma once

// Typed reads of scene-file values. Each read names what it expected at the site it reads, so a
// mistyped value reads "Scenes/Title.json: Canvas/Logo: rect.size: expects [x, y]".

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/SceneSite.h"

namespace engine {

using Json = nlohmann::json;

// Fails on a key that is not among the allowed ones: a typo such as "chidren" must not pass as
// an object without children.
void checkKeys(const Json& object, std::span<const std::string_view> allowed, const Site& site);
inline void checkKeys(const Json& object, std::initializer_list<std::string_view> allowed, const Site& site) {
  checkKeys(object, std::span(allowed.begin(), allowed.size()), site);
}
const Json& expectObject(const Json& value, const Site& site);
const Json& expectArray(const Json& value, const Site& site);

bool readBool(const Json& value, const Site& site);
int readInt(const Json& value, const Site& site);
float readFloat(const Json& value, const Site& site);
std::string readString(const Json& value, const Site& site);
Vec2 readVec2(const Json& value, const Site& site);
// [x, y, z], or [x, y] with z taken from `missingZ`.
Vec3 readVec3(const Json& value, const Site& site, float missingZ);
// "#RRGGBB" (opaque) or "#RRGGBBAA".
Color readColor(const Json& value, const Site& site);
// A filter's values: text, or whole numbers written as text.
std::map<std::string, std::string> readTextMap(const Json& value, const Site& site);

// The value under `key` when the object has it, else null (which the caller takes as unset).
inline const Json* member(const Json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace engine
