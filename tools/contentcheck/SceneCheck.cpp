// Building the scenes and holding their lists to the rules.

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/ResourceKey.h"
#include "engine/services/Resources.h"
#include "tools/contentcheck/GameFacts.h"
#include "tools/contentcheck/SceneRules.h"

namespace contentcheck {
namespace {

std::string sceneFile(std::string_view scene) { return engine::sceneFileName("Scenes/" + std::string(scene)); }

// Repeats over a table make one copy per row that passes the filter, as in the game.
engine::RowCounter rowCounter(const Content& content) {
  return [&content](std::string_view name, const std::map<std::string, std::string>& where) {
    const Table& table = content.table(name);
    if (!table.loaded) throw std::runtime_error("no such table");
    int n = 0;
    for (std::size_t r = 0; r < table.size(); ++r) {
      bool passes = true;
      for (const auto& [column, value] : where) passes = passes && table.keyAt(r, column) == value;
      n += passes ? 1 : 0;
    }
    return n;
  };
}

// The loader's messages begin with the file, which the finding already names.
std::string withoutFile(std::string message, const std::string& file) {
  const std::string prefix = file + ": ";
  if (message.starts_with(prefix)) message.erase(0, prefix.size());
  return message;
}

// Sprites in scenes whose art is not in yet would each log a warning; the check is about the
// scenes' structure.
class QuietLog {
 public:
  QuietLog() : previous_(engine::setLogSink([](engine::LogLevel, std::string_view) {})) {}
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
  ~QuietLog() { engine::setLogSink(std::move(previous_)); }

 private:
  engine::LogSink previous_;
};

bool carries(const engine::GameObject& object, const engine::ClassInfo& info) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (info.isInstance(object.component(i))) return true;
  }
  return false;
}

std::string opText(ListRule::Op op) {
  switch (op) {
    case ListRule::Op::Exactly:
      return "";
    case ListRule::Op::AtLeast:
      return "at least ";
    case ListRule::Op::AtMost:
      return "at most ";
  }
  return "";
}

bool holds(ListRule::Op op, int have, int want) {
  switch (op) {
    case ListRule::Op::Exactly:
      return have == want;
    case ListRule::Op::AtLeast:
      return have >= want;
    case ListRule::Op::AtMost:
      return have <= want;
  }
  return true;
}

void checkRule(const Content& content, const std::string& file, engine::Behaviour& behaviour,
               const engine::ClassInfo& info, const ListRule& rule, Report& report) {
  const std::string where = file + ":" + behaviour.gameObject().path();
  const ListSizes sizes = [&](std::string_view field) -> std::optional<int> {
    const engine::FieldInfo* f = info.field(field);
    if (!f || f->kind != engine::FieldKind::ObjectList) return std::nullopt;
    return static_cast<int>(f->objects(behaviour).size());
  };
  for (const std::string& field : rule.fields) {
    const std::string name = rule.klass + "." + field;
    const engine::FieldInfo* f = info.field(field);
    if (!f || f->kind != engine::FieldKind::ObjectList) {
      // A class that binds nothing yet stands in for a manager still to be written.
      if (!info.fields.empty()) {
        report.add(where,
                   name + " is not a list field of the class, but the content rules count it (" + rule.what + ")");
      }
      continue;
    }
    const std::vector<engine::GameObject*> entries = f->objects(behaviour);
    const std::optional<int> want = rule.count(content, sizes);
    const int have = static_cast<int>(entries.size());
    if (want && !holds(rule.op, have, *want)) {
      report.add(where, name + " has " + std::to_string(have) + " entries, expected " + opText(rule.op) +
                            std::to_string(*want) + " (" + rule.what + ")");
    }
    const engine::ClassInfo* carried = rule.carries.empty() ? nullptr : engine::Registry::global().find(rule.carries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const engine::GameObject* entry = entries[i];
      if (!entry) continue;
      const std::string entryName = name + "[" + std::to_string(i) + "]";
      if (rule.checkName) {
        if (auto wrong = rule.checkName(content, i, entry->name())) {
          report.add(file + ":" + entry->path(), entryName + " is named " + quoted(entry->name()) + "; " + *wrong);
        }
      }
      // A class not written yet cannot be asked for.
      if (carried && !carries(*entry, *carried)) {
        report.add(file + ":" + entry->path(), entryName + " carries no " + rule.carries);
      }
    }
  }
}

void checkScene(const Content& content, engine::Resources& resources, std::string_view scene,
                const std::vector<ListRule>& rules, Report& report) {
  const std::string file = sceneFile(scene);
  engine::World world;
  engine::SceneLoader loader(resources);
  loader.setRowCounter(rowCounter(content));
  // Built but never woken: the check reads the bound lists and runs no game code.
  world.beginBuild();
  try {
    loader.build(world, scene);
  } catch (const engine::SceneError& e) {
    // Fields a scene leaves out come together, one finding each.
    for (const std::string& fault : e.faults()) report.add(file, withoutFile(fault, file));
    return;
  } catch (const std::exception& e) {
    report.add(file, withoutFile(e.what(), file));
    return;
  }
  for (const ListRule& rule : rules) {
    const engine::ClassInfo* info = engine::Registry::global().find(rule.klass);
    if (!info) continue;
    for (engine::Behaviour* behaviour : world.behaviours()) {
      if (info->isInstance(*behaviour)) checkRule(content, file, *behaviour, *info, rule, report);
    }
  }
}

}  // namespace

void checkScenes(const Content& content, engine::Resources& resources, const std::vector<ListRule>& rules,
                 Report& report) {
  std::vector<std::string> scenes(kCodeScenes.begin(), kCodeScenes.end());
  // Until the first scene ships, the scenes are still being built and a table may name one
  // whose file is yet to come.
  const bool scenesShip = resources.exists(sceneFile(kFirstScene));
  for (const SceneColumn& c : sceneColumns()) {
    const Table& table = content.table(c.table);
    const std::string column(c.column);
    for (std::size_t r = 0; r < table.size(); ++r) {
      const auto scene = table.textAt(r, column);
      if (!scene || std::find(c.notScenes.begin(), c.notScenes.end(), *scene) != c.notScenes.end()) continue;
      if (resources.exists(sceneFile(*scene))) {
        scenes.push_back(*scene);
      } else if (scenesShip) {
        report.add(table.at(r, column), "no scene file " + sceneFile(*scene) + " for the game to load");
      }
    }
  }

  const QuietLog quiet;
  std::set<std::string> done;
  for (const std::string& scene : scenes) {
    if (!resources.exists(sceneFile(scene)) || !done.insert(engine::lowercasePath(scene)).second) continue;
    checkScene(content, resources, scene, rules, report);
  }
}

}  // namespace contentcheck
