/*
 * Resolves slash-separated paths to game objects by carrying a set of matches down the tree, one
 * name at a time. lookUpPath takes its first set from the scope's top objects, lookUpBelow starts
 * from a single given object, and both then hand over to walk. Several matches are all returned
 * for the caller to judge; a miss returns what the error message needs.
 */
#include "engine/scene/ScenePaths.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneSite.h"

namespace engine {
namespace {

// The views point into the caller's text, which must outlive them. A trailing slash adds nothing
// ("A/" gives A), but "/A" gives an empty name and then A.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const auto slash = path.find('/');
    names.push_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return names;
}

// An object counts as holding itself, and nothing holds null.
bool holds(const GameObject& outer, const GameObject* inner) {
  for (const GameObject* o = inner; o; o = o->parent()) {
    if (o == &outer) return true;
  }
  return false;
}

// Of several same-named objects, keep the one that holds the asker, when one does.
void preferAskersOwn(std::vector<GameObject*>& level, const GameObject* asker) {
  if (!asker || level.size() < 2) return;
  auto own = std::find_if(level.begin(), level.end(), [&](GameObject* o) { return holds(*o, asker); });
  if (own == level.end()) return;
  GameObject* kept = *own;
  level.assign(1, kept);
}

// Walks the remaining names down from `level`, one generation per name.
PathLookup walk(std::vector<GameObject*> level, const std::vector<std::string_view>& names, std::size_t first,
                std::string foundPart, const EmptyRepeats& empty, const GameObject* asker) {
  PathLookup out;
  for (std::size_t n = first; n < names.size(); ++n) {
    std::vector<GameObject*> next;
    for (GameObject* o : level) {
      for (std::size_t i = 0; i < o->childCount(); ++i) {
        if (o->child(i).name() == names[n]) next.push_back(&o->child(i));
      }
    }
    if (next.empty()) {
      for (GameObject* o : level) {
        // One parent with an empty repeat of that name is enough to mark the miss.
        if (empty.contains(std::pair<const GameObject*, std::string>(o, names[n]))) out.throughEmptyRepeat = true;
        for (std::size_t i = 0; i < o->childCount(); ++i) out.namesThere.push_back(o->child(i).name());
      }
      out.foundPart = std::move(foundPart);
      out.missingName = names[n];
      return out;
    }
    // With three copies of Row and an asker inside the second, the level shrinks from three to one
    // here, so Icon then yields one object. With no asker it yields three.
    preferAskersOwn(next, asker);
    level = std::move(next);
    if (!foundPart.empty()) foundPart += '/';
    foundPart += names[n];
  }
  out.objects = std::move(level);
  return out;
}

}  // namespace

std::string PathLookup::describeMissing(std::string_view path) const {
  std::string text = "path '" + std::string(path) + "' not found";
  if (throughEmptyRepeat) return text + " (its repeat made no copies)";
  std::vector<std::string_view> known(namesThere.begin(), namesThere.end());
  if (foundPart.empty()) return text + ": no object '" + missingName + "' at the top" + nearMiss(missingName, known);
  return text + ": '" + foundPart + "' has no child '" + missingName + "'" + nearMiss(missingName, known);
}

PathLookup lookUpPath(std::string_view path, const PathScope& scope, const EmptyRepeats& empty,
                      const GameObject* asker) {
  const std::vector<std::string_view> names = splitPath(path);
  PathLookup out;
  if (names.empty()) {
    out.missingName = "";
    return out;
  }
  std::vector<GameObject*> level;
  for (const auto& [name, object] : scope.tops) {
    if (name == names[0]) level.push_back(object);
  }
  if (level.empty()) {
    out.throughEmptyRepeat = scope.emptyTops.contains(names[0]);
    for (const auto& top : scope.tops) out.namesThere.push_back(top.first);
    out.missingName = names[0];
    return out;
  }
  preferAskersOwn(level, asker);
  return walk(std::move(level), names, 1, std::string(names[0]), empty, asker);
}

PathLookup lookUpBelow(std::string_view path, GameObject& from, const EmptyRepeats& empty) {
  // Nothing below `from` can hold it, so same-named descendants all stay in the result. An empty
  // path gives no names, and walk returns `from` unchanged.
  return walk({&from}, splitPath(path), 0, from.name(), empty, &from);
}

}  // namespace engine
