/*
 * Turns a short text such as "Class[tag].member[2]" or "Root/Child" into one live game object, or
 * into a message saying why it could not. Text that parses as a member goes through the class
 * registry, where a handler name leads to the button that runs it and a field name to the object
 * the field holds; other text is walked as a path from the scene roots. A target that matches
 * several objects is refused with their paths listed, except that a single visible button wins
 * over hidden ones.
 */
#include "apps/driver/Targets.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace driver {
namespace {

using engine::Behaviour;
using engine::GameObject;

// The has flags keep a part that was left out apart from one that was written: "[0]" sets hasIndex
// while index holds the same 0 as its default, and "[]" after the class is a tag that is empty.
struct ParsedTarget {
  std::string className;
  bool hasTag = false;
  std::string tag;
  std::string member;
  bool hasIndex = false;
  std::size_t index = 0;
};

// "Class[tag].member[i]"; false when the text does not have that shape.
bool parseMemberTarget(std::string_view t, ParsedTarget& out) {
  // The class name ends at the first '.' or '[', so a tag may hold dots itself: "Row[a.b].icon[2]"
  // gives class Row, tag a.b, member icon, index 2. On false, out may be partly filled and must
  // not be used.
  std::size_t i = 0;
  while (i < t.size() && t[i] != '.' && t[i] != '[') ++i;
  out.className = std::string(t.substr(0, i));
  if (out.className.empty() || i >= t.size()) return false;
  if (t[i] == '[') {
    const auto close = t.find(']', i);
    if (close == std::string_view::npos) return false;
    out.hasTag = true;
    out.tag = std::string(t.substr(i + 1, close - i - 1));
    i = close + 1;
  }
  if (i >= t.size() || t[i] != '.') return false;
  ++i;
  const auto bracket = t.find('[', i);
  out.member = std::string(t.substr(i, bracket == std::string_view::npos ? std::string_view::npos : bracket - i));
  if (out.member.empty()) return false;
  if (bracket != std::string_view::npos) {
    const auto close = t.find(']', bracket);
    // The first ']' must be the last character, which refuses trailing text; a missing ']' gives
    // npos and fails here too.
    if (close != t.size() - 1) return false;
    const std::string_view digits = t.substr(bracket + 1, close - bracket - 1);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
    // Empty brackets, a minus sign, an overflowing number or leftover characters all fail, so
    // "[2x]" is not read as 2.
    if (ec != std::errc() || p != digits.data() + digits.size()) return false;
    out.hasIndex = true;
  }
  return true;
}

std::vector<Behaviour*> instancesOf(engine::World& world, const engine::ClassInfo& info) {
  std::vector<Behaviour*> out;
  for (Behaviour* b : world.behaviours()) {
    if (!b->destroyed() && info.isInstance(*b)) out.push_back(b);
  }
  return out;
}

// Shows at most 12 objects to keep a message readable: 15 objects give 12 lines and "... 3 more".
// Null entries are allowed, since callers may pass empty slots.
std::string listPaths(const std::vector<GameObject*>& objects) {
  std::string out;
  for (std::size_t i = 0; i < objects.size() && i < 12; ++i) {
    out += "\n    " + (objects[i] ? objects[i]->path() : std::string("(empty)"));
    if (objects[i] && !objects[i]->tag().empty()) out += " [" + objects[i]->tag() + "]";
    if (objects[i] && !objects[i]->activeInHierarchy()) out += " (hidden)";
  }
  if (objects.size() > 12) out += "\n    ... " + std::to_string(objects.size() - 12) + " more";
  return out;
}

// Matches buttons by the "Class.member" name of any of their click actions, not by the button's
// own name.
Resolution resolveButtons(engine::World& world, const ParsedTarget& p) {
  const std::string action = p.className + "." + p.member;
  std::vector<engine::Button*> buttons;
  world.findComponents(buttons, true);
  std::vector<GameObject*> all;
  std::vector<GameObject*> visible;
  for (engine::Button* b : buttons) {
    const bool match = std::any_of(b->onClick.begin(), b->onClick.end(), [&](const engine::ButtonAction& a) {
      if (a.name != action) return false;
      if (!p.hasTag) return true;
      // The tag is read from the object the action is aimed at, not from the button, so an action
      // without a target never matches a tagged request.
      return a.target && a.target->gameObject().tag() == p.tag;
    });
    if (!match) continue;
    all.push_back(&b->gameObject());
    if (b->gameObject().activeInHierarchy()) visible.push_back(&b->gameObject());
  }
  // Visibility settles ties: of three matching buttons with one visible, that one is taken. When
  // none is visible, a sole hidden match is still returned, so a result is not proof that the
  // button is on screen.
  if (visible.size() == 1) return {visible.front(), {}};
  if (visible.empty() && all.size() == 1) return {all.front(), {}};
  if (all.empty()) return {nullptr, "no button runs " + action + (p.hasTag ? " for tag " + p.tag : "")};
  return {nullptr, std::to_string(visible.empty() ? all.size() : visible.size()) + " buttons run " + action +
                       "; name one by its tag or path:" + listPaths(visible.empty() ? all : visible)};
}

}  // namespace

LiveBehaviour liveBehaviour(engine::World& world, std::string_view className) {
  const engine::ClassInfo* info = engine::Registry::global().find(className);
  if (!info) return {nullptr, "unknown class '" + std::string(className) + "'"};
  // A class may supply its own lookup for its current instance, which is preferred; if it has none
  // or returns null, the world is searched and exactly one instance must exist.
  if (info->live) {
    if (Behaviour* b = info->live()) return {b, {}};
  }
  auto all = instancesOf(world, *info);
  if (all.size() == 1) return {all.front(), {}};
  if (all.empty()) return {nullptr, "no live " + std::string(className)};
  std::vector<GameObject*> objects;
  for (Behaviour* b : all) objects.push_back(&b->gameObject());
  return {nullptr, std::to_string(all.size()) + " objects hold a " + std::string(className) + ":" + listPaths(objects)};
}

// Walks one path segment at a time, keeping every object that matches so far. Siblings may share a
// name, so two roots "A" that each have a child "B" give two results for "A/B". Hidden objects
// count, destroyed ones do not.
std::vector<GameObject*> objectsAtPath(engine::World& world, std::string_view path) {
  std::vector<GameObject*> level;
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const auto slash = path.find('/', start);
    const std::string_view name =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    std::vector<GameObject*> next;
    if (first) {
      for (std::size_t i = 0; i < world.rootCount(); ++i) {
        GameObject& r = world.root(i);
        if (!r.destroyed() && r.name() == name) next.push_back(&r);
      }
      first = false;
    } else {
      for (GameObject* o : level) {
        for (std::size_t i = 0; i < o->childCount(); ++i) {
          GameObject& c = o->child(i);
          if (!c.destroyed() && c.name() == name) next.push_back(&c);
        }
      }
    }
    level = std::move(next);
    // Stops at the last segment, or as soon as nothing matches, in which case the result is empty.
    if (slash == std::string_view::npos || level.empty()) break;
    start = slash + 1;
  }
  return level;
}

Resolution resolveTarget(engine::World& world, std::string_view target) {
  ParsedTarget p;
  // A '/' anywhere makes the text a path, even one inside a tag.
  const bool looksLikeMember = target.find('/') == std::string_view::npos && parseMemberTarget(target, p);
  if (!looksLikeMember) {
    auto found = objectsAtPath(world, target);
    if (found.size() == 1) return {found.front(), {}};
    if (found.empty()) return {nullptr, "no object at path '" + std::string(target) + "'"};
    return {nullptr, "path '" + std::string(target) + "' names " + std::to_string(found.size()) +
                         " objects:" + listPaths(found)};
  }
  const engine::ClassInfo* info = engine::Registry::global().find(p.className);
  if (!info) {
    // A root object whose name holds a dot is still an object.
    auto found = objectsAtPath(world, target);
    if (found.size() == 1) return {found.front(), {}};
    return {nullptr, "unknown class '" + p.className + "'"};
  }
  // Handlers are tried before fields, so a name that is both resolves to a button.
  if (info->handler(p.member)) return resolveButtons(world, p);
  const engine::FieldInfo* field = info->field(p.member);
  if (!field) {
    std::string known;
    for (const auto& f : info->fields) known += " " + f.name;
    for (const auto& h : info->handlers) known += " " + h.name;
    return {nullptr, p.className + " has no field or handler '" + p.member + "'; it has:" + known};
  }
  if (field->kind == engine::FieldKind::Value) {
    return {nullptr, p.className + "." + p.member + " is a value (" + field->targetType() + "), not an object"};
  }

  Behaviour* owner = nullptr;
  if (p.hasTag) {
    std::vector<GameObject*> tagged;
    for (Behaviour* b : instancesOf(world, *info)) {
      if (b->gameObject().tag() == p.tag) {
        // Keeps the first match, which is used only once the checks below have shown it to be the
        // only one.
        owner = owner ? owner : b;
        tagged.push_back(&b->gameObject());
      }
    }
    if (tagged.empty()) return {nullptr, "no " + p.className + " has tag '" + p.tag + "'"};
    if (tagged.size() > 1) {
      return {nullptr, std::to_string(tagged.size()) + " " + p.className + " rows have tag '" + p.tag +
                           "':" + listPaths(tagged)};
    }
  } else {
    // Without a tag the class itself must point to a single instance, otherwise its problem text
    // is passed on.
    LiveBehaviour live = liveBehaviour(world, p.className);
    if (!live.behaviour) return {nullptr, live.problem};
    owner = live.behaviour;
  }

  auto objects = field->objects(*owner);
  if (field->kind == engine::FieldKind::ObjectList) {
    if (!p.hasIndex) {
      return {nullptr, p.className + "." + p.member + " is a list of " + std::to_string(objects.size()) +
                           "; name one as " + p.member + "[i]"};
    }
    // Indexes start at 0, so a list of 3 accepts 0 to 2. A slot within range can still be null,
    // hence the separate check that follows.
    if (p.index >= objects.size()) {
      return {nullptr, p.className + "." + p.member + "[" + std::to_string(p.index) + "] is past the end (" +
                           std::to_string(objects.size()) + " entries)"};
    }
    if (!objects[p.index])
      return {nullptr, p.className + "." + p.member + "[" + std::to_string(p.index) + "] is empty"};
    return {objects[p.index], {}};
  }
  if (p.hasIndex) return {nullptr, p.className + "." + p.member + " is not a list"};
  if (objects.empty()) return {nullptr, p.className + "." + p.member + " is empty (unbound or destroyed)"};
  return {objects.front(), {}};
}

}  // namespace driver
