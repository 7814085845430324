#pragma once

// Finding objects by the paths a scene file writes ("Canvas/Panel/Title").
//
// A path is read in the file that writes it: in a scene from the scene's root objects, in a
// prefab from the prefab's root, under the name the prefab gives it (an include may rename the
// copy it places). A path may name several objects when a repeated row lies on it. Where one of
// them holds the object asking (a row's behaviour naming its own icon through the row), that one
// is meant, the way each copy of a row keeps its own links; otherwise the path stays ambiguous.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// The objects a file writes at its top, and the names of top entries that repeat zero times.
struct PathScope {
  std::vector<std::pair<std::string, GameObject*>> tops;
  std::set<std::string, std::less<>> emptyTops;
};

// Repeated entries that made no copies, by parent: a path through one names nothing, which is
// not a typo ({"all": ...} over an empty table is an empty list).
using EmptyRepeats = std::set<std::pair<const GameObject*, std::string>, std::less<>>;

struct PathLookup {
  std::vector<GameObject*> objects;
  // Nothing was found because the path runs through a repeat with no copies.
  bool throughEmptyRepeat = false;
  // When nothing was found: the path down to where the search stopped, the name missing there
  // and the names that were there, for a near-miss suggestion.
  std::string foundPart;
  std::string missingName;
  std::vector<std::string> namesThere;
  std::string describeMissing(std::string_view path) const;
};

// `asker` (may be null) is the object whose copies win over their siblings.
PathLookup lookUpPath(std::string_view path, const PathScope& scope, const EmptyRepeats& empty,
                      const GameObject* asker);
// From an object down to its descendants ("" is the object itself); the asker is `from`.
PathLookup lookUpBelow(std::string_view path, GameObject& from, const EmptyRepeats& empty);

}  // namespace engine
