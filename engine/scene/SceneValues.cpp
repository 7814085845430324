/*
 * Checks the type of a JSON value and converts it, or throws through the site with what was
 * expected. Readers that take just a value and a site can be passed to other code as functions.
 * Site::fail() does not return, so the code after a failed check can rely on the type.
 */
#include "engine/scene/SceneValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/HexColor.h"

namespace engine {

// Stops at the first unknown key; the allowed names double as the candidates for the spelling
// hint.
void checkKeys(const Json& object, std::span<const std::string_view> allowed, const Site& site) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& k = it.key();
    if (std::find(allowed.begin(), allowed.end(), k) != allowed.end()) continue;
    site.fail("unknown key '" + k + "'" + nearMiss(k, std::vector<std::string_view>(allowed.begin(), allowed.end())));
  }
}

const Json& expectObject(const Json& value, const Site& site) {
  if (!value.is_object()) site.fail("expects an object {...}");
  return value;
}

const Json& expectArray(const Json& value, const Site& site) {
  if (!value.is_array()) site.fail("expects a list [...]");
  return value;
}

bool readBool(const Json& value, const Site& site) {
  if (!value.is_boolean()) site.fail("expects true or false");
  return value.get<bool>();
}

int readInt(const Json& value, const Site& site) {
  if (value.is_number_integer()) {
    // Read wide first, so that 3000000000 is caught by the range test instead of being cut to an
    // int. A value written 2.0 is parsed as a float and does not get here.
    const auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
  }
  site.fail("expects a whole number");
}

float readFloat(const Json& value, const Site& site) {
  if (!value.is_number()) site.fail("expects a number");
  return value.get<float>();
}

std::string readString(const Json& value, const Site& site) {
  if (!value.is_string()) site.fail("expects text");
  return value.get<std::string>();
}

namespace {

// Two or three numbers; the count that was found, or 0 when the value is not such a list.
int readNumbers(const Json& value, float* out, int wanted) {
  // Entries past the list's length keep what the caller put in out, which readVec3 uses for z.
  // After a 0 the array may be partly written.
  if (!value.is_array() || value.size() < 2 || value.size() > static_cast<std::size_t>(wanted)) return 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return 0;
    out[i] = value[i].get<float>();
  }
  return static_cast<int>(value.size());
}

}  // namespace

Vec2 readVec2(const Json& value, const Site& site) {
  float v[2];
  if (readNumbers(value, v, 2) != 2) site.fail("expects [x, y]");
  return {v[0], v[1]};
}

Vec3 readVec3(const Json& value, const Site& site, float missingZ) {
  // With missingZ at 1, [4, 5] gives (4, 5, 1).
  float v[3] = {0.0f, 0.0f, missingZ};
  if (readNumbers(value, v, 3) == 0) site.fail("expects [x, y, z] or [x, y]");
  return {v[0], v[1], v[2]};
}

Color readColor(const Json& value, const Site& site) {
  // Other values are shown as their JSON, so the error can quote a bare 255 too.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  const auto color = value.is_string() ? parseHexColor(text) : std::nullopt;
  if (!color) site.fail("'" + text + "' is not a colour (#RRGGBB or #RRGGBBAA)");
  return *color;
}

std::map<std::string, std::string> readTextMap(const Json& value, const Site& site) {
  expectObject(value, site);
  std::map<std::string, std::string> out;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (it->is_string()) {
      out[it.key()] = it->get<std::string>();
    } else if (it->is_number_integer()) {
      // 5 becomes "5"; 1.5, true and nested values are refused with their key named in the error.
      out[it.key()] = std::to_string(it->get<std::int64_t>());
    } else {
      site.key(it.key()).fail("expects text or a whole number");
    }
  }
  return out;
}

}  // namespace engine
