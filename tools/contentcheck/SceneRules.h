#pragma once

// The scenes against the tables: every scene the game can load is built (without waking a
// behaviour) so that load errors show, then the designer-set lists of its managers are counted
// against the tables they follow: one menu button per MainBtn row, one room object per
// Furniture row, and so on. A rule applies wherever its class stands, in any scene.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/contentcheck/Content.h"

namespace engine {
class IndexedResources;
class Resources;
}  // namespace engine

namespace contentcheck {

// The sizes of the other lists of the same behaviour (a forest has one arrow per spot).
using ListSizes = std::function<std::optional<int>(std::string_view field)>;

struct ListRule {
  enum class Op { Exactly, AtLeast, AtMost };

  std::string klass;
  std::vector<std::string> fields;
  Op op = Op::Exactly;
  // The number the lists are held to; nullopt when the tables cannot say (one is missing).
  std::function<std::optional<int>(const Content&, const ListSizes&)> count;
  // What the number is, for the message: "one per MainBtn row".
  std::string what;
  // When set: what is wrong with the name of entry i, or nullopt when it is right.
  std::function<std::optional<std::string>(const Content&, std::size_t i, std::string_view name)> checkName;
  // When set: a behaviour class every entry must carry.
  std::string carries;
};

const std::vector<ListRule>& sceneListRules();

// Builds every scene the game can load (the code's own scene names and those the tables name)
// and holds its lists to `rules`. A table naming a scene without a file is a finding once the
// first scene ships.
void checkScenes(const Content& content, engine::Resources& resources, const std::vector<ListRule>& rules,
                 Report& report);

// The whole check with other scene rules than the game's (tests hold their own classes to them).
std::vector<Finding> checkContent(engine::IndexedResources& resources, const std::vector<ListRule>& sceneRules);

}  // namespace contentcheck
