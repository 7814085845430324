/*
 * Builds a scene or prefab from its JSON document in two passes. The first walks the entries depth
 * first, creates objects, components and plain field values, and queues in fields_, links_ and
 * kept_ whatever names other objects or depends on the finished tree. link() is the second pass
 * and must come after the build, because a path may name an object that is created later than the
 * one asking for it. The queues point into the JSON, frames_ and scopes_, so all three must stay
 * in place until link() returns. A fault ends the work at once, except missing fields, which
 * gather in missing_ and are thrown together at the end.
 */
#include "engine/scene/SceneBuild.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Keys an object entry may write, and the few an include may write beside it.
constexpr std::array<std::string_view, 22> kEntryKeys = {
    "name",   "tag",      "active",     "keep",     "position", "scale",  "rect",   "canvas",
    "image",  "text",     "button",     "scroll",   "layout",   "sprite", "frames", "touchArea",
    "camera", "animator", "behaviours", "children", "include",  "repeat"};
// Each of these must also stand in kEntryKeys: buildInclude looks there first and stops its own
// check at a key it does not find.
constexpr std::array<std::string_view, 9> kIncludeKeys = {"include",  "name",  "tag",  "active", "keep",
                                                          "position", "scale", "rect", "repeat"};
// The depth of includes within includes past which a chain can only be a cycle.
constexpr int kMaxIncludeDepth = 32;

// A kept root moves out of the scene the moment it first wakes, as a manager that keeps itself
// from its creation callback does: a scene load then builds it like any other root.
class KeepAcrossLoads : public Component {
 protected:
  void onHierarchyActivated() override { world().keepAcrossLoads(gameObject()); }
};

// Names an entry in error messages before its object exists. Under a parent whose path is Menu, a
// nameless second entry reads Menu/children[1]; without a parent it reads objects[1]. A name that
// is not a string is passed over here, since its type has not been checked yet.
std::string entryPlaceholder(const GameObject* parent, const Json& entry, std::size_t index) {
  const Json* name = member(entry, "name");
  std::string here = name && name->is_string()
                         ? name->get<std::string>()
                         : std::string(parent ? "children" : "objects") + "[" + std::to_string(index) + "]";
  return parent ? parent->path() + "/" + here : here;
}

std::string lowercase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char holding a non-ASCII byte can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The views borrow the registered names, so the list is meant for immediate use, as in the
// near-miss hints.
std::vector<std::string_view> classNames() {
  std::vector<std::string_view> names;
  for (const ClassInfo* c : Registry::global().all()) names.push_back(c->name);
  return names;
}

std::string inQuotes(std::string_view text) {
  std::string out(1, '\'');
  out += text;
  out += '\'';
  return out;
}

}  // namespace

// topParent is the object a prefab's root goes under. buildScene always builds under null, and
// buildEntry notes a root only when its parent equals topParent_, so a scene's roots reach roots_
// only if topParent is null.
SceneBuild::SceneBuild(World& world, SceneLoader& loader, GameObject* topParent)
    : world_(world), loader_(loader), topParent_(topParent) {}

// --- the tree --------------------------------------------------------------------------------

const Json& SceneBuild::topList(const std::string& file, const FileFrame& frame, bool prefab, const Site* includeSite) {
  // The returned list lies in the parsed document behind doc.json, not in this local. Pending
  // fields keep pointers into it, so the document must outlive link().
  const SceneLoader::Document doc = loader_.document(file);
  const Site fileSite(frame);
  if (doc.missing) {
    // A missing include is blamed on the entry that wrote it, where the wrong name stands; a
    // missing top file has no such entry and is reported under its own name.
    if (includeSite) includeSite->fail("include " + inQuotes(file) + " not found");
    fileSite.fail(prefab ? "no such prefab" : "no such scene file");
  }
  if (!doc.json) fileSite.fail(doc.problem);
  expectObject(*doc.json, fileSite);
  checkKeys(*doc.json, {"objects"}, fileSite);
  const Json* objects = member(*doc.json, "objects");
  if (!objects) fileSite.fail("has no \"objects\" list");
  expectArray(*objects, fileSite.key("objects"));
  // Callers take element [0] of a prefab's list without looking, and rely on this check for it.
  if (prefab && objects->size() != 1) {
    fileSite.fail("a prefab has exactly one root object; this one has " + std::to_string(objects->size()));
  }
  return *objects;
}

void SceneBuild::buildScene(const std::string& file) {
  // Contexts, sites and pending fields keep the addresses of these elements while nested includes
  // append more, so both containers must not move their elements as they grow.
  const FileFrame& frame = frames_.emplace_back(FileFrame{file, nullptr});
  PathScope& scope = scopes_.emplace_back();
  buildList(topList(file, frame, false, nullptr), nullptr, {&frame, &scope}, true);
}

GameObject& SceneBuild::buildPrefab(const std::string& file) {
  const FileFrame& frame = frames_.emplace_back(FileFrame{file, nullptr});
  PathScope& scope = scopes_.emplace_back();
  const Json& root = topList(file, frame, true, nullptr)[0];
  const Site placeholder(frame, entryPlaceholder(topParent_, root, 0));
  if (!root.is_object()) placeholder.fail("an object entry is written {...}");
  if (member(root, "repeat")) placeholder.fail("a prefab's root does not repeat; repeat the include instead");
  GameObject& object = buildEntry(root, topParent_, {&frame, &scope}, placeholder, nullptr);
  scope.tops.emplace_back(object.name(), &object);
  return object;
}

// Each copy is built with its whole subtree before the next copy or sibling starts. With top set,
// the objects are also entered in the file's scope, where path lookups begin; children are reached
// through their parents instead.
void SceneBuild::buildList(const Json& list, GameObject* parent, const Context& context, bool top) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const Site placeholder(*context.file, entryPlaceholder(parent, entry, i));
    if (!entry.is_object()) placeholder.fail("an object entry is written {...}");
    const Json* repeat = member(entry, "repeat");
    int copies = 1;
    if (repeat) {
      if (member(entry, "tag")) placeholder.fail("a repeated entry writes no tag: each copy's tag is its index");
      copies = repeatCount(*repeat, placeholder.key("repeat"));
      // No object will exist to carry this name, so it is recorded for the lookups. That lets
      // link() tell a path to a list that happens to be empty from a misspelt one. Top names
      // belong to the file's scope, deeper ones to the parent object.
      if (copies == 0) {
        const std::string name = declaredName(entry, 0);
        if (top) {
          context.scope->emptyTops.insert(name);
        } else {
          emptyRepeats_.emplace(parent, name);
        }
      }
    }
    for (int copy = 0; copy < copies; ++copy) {
      GameObject& object = buildEntry(entry, parent, context, placeholder, nullptr);
      // A count of 3 gives three objects of the same name with tags 0, 1 and 2. The tag is set
      // after the build, so it also replaces one written by an included prefab.
      if (repeat) object.setTag(std::to_string(copy));
      if (top) context.scope->tops.emplace_back(object.name(), &object);
    }
  }
}

// rename, when not null, comes from an include around this entry and replaces the written name,
// which must be present all the same.
GameObject& SceneBuild::buildEntry(const Json& entry, GameObject* parent, const Context& context,
                                   const Site& placeholder, const std::string* rename) {
  if (member(entry, "include")) return buildInclude(entry, parent, context, placeholder, rename);
  checkKeys(entry, kEntryKeys, placeholder);
  const Json* name = member(entry, "name");
  if (!name) placeholder.fail("object has no name");
  const std::string written = readString(*name, placeholder.key("name"));
  GameObject& object = world_.createObject(rename ? *rename : written, parent);
  // An include hands its own parent down unchanged, so the root of a chain of includes is noted
  // once, here, when the entry that really creates the object is reached.
  if (parent == topParent_) roots_.push_back(&object);
  const Site site(*context.file, &object);
  applyProperties(object, entry, site, context);
  addWidgets(object, entry, site, loader_.resources(), links_);
  if (const Json* list = member(entry, "behaviours")) addBehaviours(object, *list, site.key("behaviours"), context);
  if (const Json* children = member(entry, "children")) {
    buildList(expectArray(*children, site.key("children")), &object, context, false);
  }
  return object;
}

// An include creates no object of its own. The prefab's root takes its place under the same
// parent, and the include's properties are then written over the root's.
GameObject& SceneBuild::buildInclude(const Json& entry, GameObject* parent, const Context& context,
                                     const Site& placeholder, const std::string* rename) {
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    // Sorts two mistakes apart: a real entry key such as sprite gets the message below, while an
    // unknown key ends the loop and is left to checkKeys.
    if (std::find(kEntryKeys.begin(), kEntryKeys.end(), it.key()) == kEntryKeys.end()) break;
    if (std::find(kIncludeKeys.begin(), kIncludeKeys.end(), it.key()) == kIncludeKeys.end()) {
      placeholder.fail(inQuotes(it.key()) + " cannot be written beside an include; the prefab writes it");
    }
  }
  checkKeys(entry, kIncludeKeys, placeholder);
  const std::string file = sceneFileName(readString(entry.at("include"), placeholder.key("include")));
  std::string chain = file;
  bool cycle = false;
  int depth = 0;
  // Walks from the including file outwards. If a includes b and b includes a, the chain grows from
  // "b -> a" to "a -> b -> a" and the second step finds the match. Case is ignored, so two
  // spellings of one name count as the same file. The depth test ends chains whose names never
  // compare equal: it trips at the 34th enclosing file, where depth is 33.
  for (const FileFrame* f = context.file; f; f = f->includedFrom, ++depth) {
    chain = f->file + " -> " + chain;
    cycle = cycle || lowercase(f->file) == lowercase(file) || depth > kMaxIncludeDepth;
  }
  if (cycle) placeholder.fail("include cycle: " + chain);
  const FileFrame& frame = frames_.emplace_back(FileFrame{file, context.file});
  PathScope& scope = scopes_.emplace_back();
  const Json& root = topList(file, frame, true, &placeholder)[0];
  const Site rootPlaceholder(frame, entryPlaceholder(parent, root, 0));
  if (!root.is_object()) rootPlaceholder.fail("an object entry is written {...}");
  if (member(root, "repeat")) rootPlaceholder.fail("a prefab's root does not repeat; repeat the include instead");

  // The name this include gives the root, unless an include of this entry renames it again.
  std::string ownName;
  if (const Json* name = member(entry, "name")) ownName = readString(*name, placeholder.key("name"));
  // The outermost name wins. Say a scene includes a prefab as Left, that prefab's root is an
  // include named Panel, and the innermost root is called Box: the object is created as Left. An
  // empty name counts as none.
  const std::string* newName = rename ? rename : (ownName.empty() ? nullptr : &ownName);
  GameObject& object = buildEntry(root, parent, {&frame, &scope}, rootPlaceholder, newName);
  // Filed under the name the prefab itself uses, not the new one, so paths written inside the
  // prefab still resolve after a rename. In the example above, the inner scope knows the object as
  // Box, the middle one as Panel and the scene as Left.
  scope.tops.emplace_back(declaredName(root, 0), &object);
  // Must follow the build of the root, so that the include's values override the prefab's. With
  // nested includes the outermost is applied last.
  applyProperties(object, entry, Site(*context.file, &object), context);
  return object;
}

void SceneBuild::applyProperties(GameObject& object, const Json& entry, const Site& site, const Context& context) {
  if (const Json* tag = member(entry, "tag")) object.setTag(readString(*tag, site.key("tag")));
  if (const Json* active = member(entry, "active")) object.setActive(readBool(*active, site.key("active")));
  applyTransform(object, entry, site);
  if (const Json* keep = member(entry, "keep")) {
    const bool kept = readBool(*keep, site.key("keep"));
    // This method runs again for each include around an entry. Dropping the earlier decision lets
    // an outer "keep": false cancel the prefab's true, and stops an object from being listed
    // twice. The stored file is the one that decided, so a later fault points there.
    std::erase_if(kept_, [&](const auto& k) { return k.first == &object; });
    if (kept) kept_.emplace_back(&object, context.file);
  }
}

void SceneBuild::addBehaviours(GameObject& object, const Json& list, const Site& site, const Context& context) {
  const Site objectSite(*context.file, &object);
  for (const Json& entry : expectArray(list, site)) {
    expectObject(entry, site);
    checkKeys(entry, {"class", "fields"}, site);
    const Json* className = member(entry, "class");
    if (!className) site.fail("a behaviour entry names its \"class\"");
    const std::string name = readString(*className, site.key("class"));
    const ClassInfo* info = Registry::global().find(name);
    if (!info) objectSite.fail("unknown behaviour " + inQuotes(name) + nearMiss(name, classNames()));
    std::unique_ptr<Behaviour> created = info->create();
    Behaviour& behaviour = *created;
    // The reference taken above stays valid: the move hands over ownership, not the behaviour
    // itself.
    object.addComponent(std::move(created));
    behaviours_.push_back(&behaviour);

    const Json* fields = member(entry, "fields");
    if (fields) expectObject(*fields, site.key("fields"));
    // Comes before the early continue, so an entry with no "fields" at all still has every field
    // of its class reported.
    noteMissingFields(*info, fields, objectSite);
    if (!fields) continue;
    for (auto it = fields->begin(); it != fields->end(); ++it) {
      const FieldInfo* field = info->field(it.key());
      if (!field) {
        std::vector<std::string_view> known;
        for (const FieldInfo& f : info->fields) known.push_back(f.name);
        objectSite.fail("unknown field " + inQuotes(it.key()) + " of " + name + nearMiss(it.key(), known));
      }
      // Fields that refer to objects wait for link(), since their targets may not be built yet;
      // only plain values are assigned here.
      if (field->kind != FieldKind::Value) {
        fields_.push_back({&behaviour, info, field, &*it, context});
        continue;
      }
      const Json& v = *it;
      // An integer is passed as int only if it survives the cast. 3000000000 would come back as
      // -1294967296, so it fails the comparison and goes on as a float.
      FieldValue value;
      if (v.is_boolean()) {
        value = v.get<bool>();
      } else if (v.is_number_integer() && v.get<std::int64_t>() == static_cast<int>(v.get<std::int64_t>())) {
        value = static_cast<int>(v.get<std::int64_t>());
      } else if (v.is_number()) {
        value = v.get<float>();
      } else if (v.is_string()) {
        value = v.get<std::string>();
      }
      // Null, arrays and objects leave value at its default, so they are refused before assign can
      // be handed that default as if it had been written.
      if (v.is_null() || v.is_structured() || !field->assign(behaviour, value)) {
        objectSite.fail("field " + inQuotes(field->name) + " of " + name + " expects " + field->targetType());
      }
    }
  }
}

// A field the file leaves out would quietly keep the class's default: a text nobody bound is
// skipped, and the player finds a timer that never shows with no error anywhere. So every field
// is written, null or [] where the design means none.
void SceneBuild::noteMissingFields(const ClassInfo& info, const Json* fields, const Site& site) {
  for (const FieldInfo& field : info.fields) {
    if (fields && member(*fields, field.name)) continue;
    const std::string what = "missing field " + inQuotes(field.name) + " of " + info.name;
    std::string fault;
    switch (field.kind) {
      case FieldKind::Object:
        fault = site.message(what + " (write null for none)");
        break;
      case FieldKind::ObjectList:
        fault = site.message(what + " (write [] for none)");
        break;
      case FieldKind::Value:
        fault = site.message(what + " (expects " + field.targetType() + ")");
        break;
    }
    // Repeated copies of one entry would each say the same.
    if (std::find(missing_.begin(), missing_.end(), fault) == missing_.end()) missing_.push_back(std::move(fault));
  }
}

// Returns zero or more, or fails. Zero is a valid answer, and buildList treats it specially.
int SceneBuild::repeatCount(const Json& repeat, const Site& site) {
  expectObject(repeat, site);
  checkKeys(repeat, {"count", "table", "where"}, site);
  const Json* count = member(repeat, "count");
  const Json* table = member(repeat, "table");
  const Json* where = member(repeat, "where");
  if (count && table) site.fail("a repeat takes a count or a table, not both");
  if (count) {
    if (where) site.fail("\"where\" filters a table's rows; a count has none");
    const int n = readInt(*count, site.key("count"));
    if (n < 0) site.fail("repeat count " + std::to_string(n) + " is negative");
    return n;
  }
  if (!table) site.fail("a repeat needs a count or a table");
  const std::string name = readString(*table, site.key("table"));
  const auto filter = where ? readTextMap(*where, site.key("where")) : std::map<std::string, std::string>{};
  const RowCounter& counter = loader_.rowCounter();
  if (!counter) site.fail("repeat over table " + inQuotes(name) + " needs the game's row counter, and none is set");
  int n = 0;
  // A SceneError from the counter passes on unchanged with its own message; other standard
  // exceptions are reworded to name the table and the place in the file.
  try {
    n = counter(name, filter);
  } catch (const SceneError&) {
    throw;
  } catch (const std::exception& e) {
    site.fail("table " + inQuotes(name) + ": " + e.what());
  }
  if (n < 0) site.fail("table " + inQuotes(name) + " gave a negative row count (" + std::to_string(n) + ")");
  return n;
}

// The name an entry's object gets as its own file writes it: an include's root keeps the
// prefab's name unless the include renames it.
std::string SceneBuild::declaredName(const Json& entry, int depth) {
  // Reads without building and returns an empty name for anything malformed instead of failing. A
  // repeat of zero copies never enters buildInclude, so its cycle check does not run, and the
  // depth limit is what ends a circular chain here.
  if (const Json* name = member(entry, "name"); name && name->is_string()) return name->get<std::string>();
  const Json* include = member(entry, "include");
  if (!include || !include->is_string() || depth > kMaxIncludeDepth) return {};
  const SceneLoader::Document doc = loader_.document(sceneFileName(include->get<std::string>()));
  if (!doc.json || !doc.json->is_object()) return {};
  const Json* objects = member(*doc.json, "objects");
  if (!objects || !objects->is_array() || objects->size() != 1 || !(*objects)[0].is_object()) return {};
  return declaredName((*objects)[0], depth + 1);
}

// The queues still point at the destroyed objects, so link() must not follow. Clearing roots_
// makes a second call do nothing.
void SceneBuild::discard() {
  for (GameObject* root : roots_) world_.destroy(*root);
  roots_.clear();
}

// --- the links -------------------------------------------------------------------------------

void SceneBuild::link() {
  for (const PendingField& pending : fields_) bindField(pending);
  for (const ButtonLink& link : links_.buttons) bindButton(link);
  for (const ScrollLink& link : links_.scrolls) bindScroll(link);
  // Parent and active state are tested here and not when "keep" is read, because an outer include
  // may still change "active" afterwards. A prefab built under a topParent_ has a parent and so
  // cannot be kept.
  for (const auto& [object, file] : kept_) {
    const Site site = Site(*file, object);
    if (object->parent()) site.key("keep").fail("only a root object can be kept across loads");
    if (!object->activeSelf())
      site.key("keep").fail("a kept object must start active (it moves out of the scene when it wakes)");
    object->addComponent<KeepAcrossLoads>();
  }
  // Last, so that each other fault is reported on its own, with the file's missing fields all
  // listed once the rest of it is sound.
  if (!missing_.empty()) throw SceneError(std::move(missing_));
}

// Demands exactly one match. Unlike the "all" form in bindField, a path that leads to a repeat
// with no copies is a fault here, as there is no object to bind.
GameObject& SceneBuild::findOne(const std::string& path, const PendingField& pending, const Site& site,
                                const std::string& prefix) {
  if (path.empty()) site.fail(prefix + "empty path (write null for none)");
  const PathLookup found = lookUpPath(path, *pending.context.scope, emptyRepeats_, &pending.behaviour->gameObject());
  if (found.objects.empty()) site.fail(prefix + found.describeMissing(path));
  if (found.objects.size() > 1) {
    site.fail(prefix + "path " + inQuotes(path) + " is ambiguous (" + std::to_string(found.objects.size()) +
              " objects)");
  }
  return *found.objects.front();
}

void SceneBuild::bindField(const PendingField& pending) {
  const FieldInfo& field = *pending.field;
  Behaviour& behaviour = *pending.behaviour;
  const Json& value = *pending.value;
  const Site site(*pending.context.file, &behaviour.gameObject());
  const std::string prefix = "field " + inQuotes(field.name) + " of " + pending.info->name + ": ";
  auto bind = [&](GameObject& target, const std::string& path) {
    if (!field.bind(behaviour, target)) site.fail(prefix + inQuotes(path) + " has no " + field.targetType());
  };

  if (field.kind == FieldKind::Object) {
    if (value.is_null()) return;
    if (!value.is_string()) site.fail(prefix + "expects a path (or null)");
    const std::string path = value.get<std::string>();
    bind(findOne(path, pending, site, prefix), path);
    return;
  }

  // Empties the list first, so that it ends up with the file's targets alone and none the class
  // put there by default.
  field.clearList(behaviour);
  if (value.is_array()) {
    for (const Json& item : value) {
      if (!item.is_string()) site.fail(prefix + "expects a list of paths or {\"all\": path}");
      const std::string path = item.get<std::string>();
      bind(findOne(path, pending, site, prefix), path);
    }
    return;
  }
  if (!value.is_object()) site.fail(prefix + "expects a list of paths or {\"all\": path}");
  const Site at = site.key(field.name);
  checkKeys(value, {"all"}, at);
  const Json* all = member(value, "all");
  if (!all) at.fail("expects {\"all\": path}");
  const std::string path = readString(*all, at.key("all"));
  if (path.empty()) site.fail(prefix + "empty path");
  // Every copy, wherever the asker stands: a manager's list of all rows is what this is for.
  const PathLookup found = lookUpPath(path, *pending.context.scope, emptyRepeats_, nullptr);
  // Finding nothing is accepted only when the path ran into a repeat of zero copies. If Row
  // repeats 0 times under List, "List/Row" leaves the list empty, while the misspelt "List/Rwo"
  // fails.
  if (found.objects.empty() && !found.throughEmptyRepeat) site.fail(prefix + found.describeMissing(path));
  for (GameObject* target : found.objects) bind(*target, path);
}

void SceneBuild::bindButton(const ButtonLink& link) {
  Button& button = *link.button;
  GameObject& object = button.gameObject();
  const Site site(*link.file, &object);
  const Site at = site.key("button");
  const std::pair<const char*, std::vector<ButtonAction>*> events[] = {
      {"onClick", &button.onClick}, {"onPress", &button.onPress}, {"onRelease", &button.onRelease}};
  // Events the file does not mention are skipped. Actions are appended in the order written,
  // behind any the button already has.
  for (const auto& [key, actions] : events) {
    const Json* list = member(*link.actions, key);
    if (!list) continue;
    const Site eventSite = at.key(key);
    for (const Json& item : expectArray(*list, eventSite)) {
      actions->push_back(makeAction(readString(item, eventSite), object, eventSite));
    }
  }
}

ButtonAction SceneBuild::makeAction(const std::string& name, GameObject& object, const Site& site) {
  // The first dot splits the name: Shop.Buy has it at index 4, giving class Shop and handler Buy.
  // A name with nothing before or after that dot is refused.
  const auto dot = name.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
    site.fail("handler " + inQuotes(name) + " is not written as Class.Handler");
  }
  const std::string className = name.substr(0, dot);
  const std::string handlerName = name.substr(dot + 1);
  const std::string prefix = "handler " + inQuotes(name) + ": ";
  const ClassInfo* info = Registry::global().find(className);
  if (!info) site.fail(prefix + "unknown behaviour " + inQuotes(className) + nearMiss(className, classNames()));
  const HandlerInfo* handler = info->handler(handlerName);
  if (!handler) {
    std::vector<std::string_view> known;
    for (const HandlerInfo& h : info->handlers) known.push_back(h.name);
    site.fail(prefix + "unknown handler " + inQuotes(handlerName) + " of " + className + nearMiss(handlerName, known));
  }

  // The nearest match wins: the button's own components in index order, then its parent's, and so
  // on up to the root. The isInstance test is what makes the static_cast valid.
  Behaviour* target = nullptr;
  for (GameObject* o = &object; o && !target; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount() && !target; ++i) {
      if (info->isInstance(o->component(i))) target = static_cast<Behaviour*>(&o->component(i));
    }
  }
  // With none on the way up, the search widens to every behaviour this build created, those of
  // included prefabs among them. It settles only for a sole candidate, since choosing between two
  // would depend on build order.
  if (!target) {
    std::vector<Behaviour*> candidates;
    for (Behaviour* b : behaviours_) {
      if (info->isInstance(*b)) candidates.push_back(b);
    }
    if (candidates.empty()) site.fail(prefix + "no " + className + " on the button, above it or elsewhere in the file");
    if (candidates.size() > 1) {
      site.fail(prefix + std::to_string(candidates.size()) + " " + className +
                " behaviours in the file and none on the button or above it");
    }
    target = candidates.front();
  }

  ButtonAction action;
  action.name = name;
  action.target = Ref<Behaviour>(target);
  // The handler runs on the behaviour chosen here, whichever element the player tapped; once
  // that behaviour is gone the tap does nothing.
  action.call = [target = action.target, call = handler->call] {
    if (Behaviour* b = target.get()) call(*b);
  };
  return action;
}

// Both paths are searched below the scroll view itself, not from the file's scope. An empty path
// sets the pointer to null; any other must match exactly one object.
void SceneBuild::bindScroll(const ScrollLink& link) {
  ScrollView& scroll = *link.scroll;
  const Site site(*link.file, &scroll.gameObject());
  const Site at = site.key("scroll");
  auto find = [&](const std::string& path, const char* key) -> GameObject* {
    if (path.empty()) return nullptr;
    const PathLookup found = lookUpBelow(path, scroll.gameObject(), emptyRepeats_);
    if (found.objects.empty()) at.key(key).fail(found.describeMissing(path));
    if (found.objects.size() > 1) {
      at.key(key).fail("path " + inQuotes(path) + " is ambiguous (" + std::to_string(found.objects.size()) +
                       " objects)");
    }
    return found.objects.front();
  };
  scroll.content = find(link.content, "content");
  scroll.viewport = find(link.viewport, "viewport");
}

}  // namespace engine
