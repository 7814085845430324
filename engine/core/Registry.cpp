/*
 * Finds registered classes by name or type, names types for messages, and puts registered statics
 * back to their start values. ENGINE_CLASS blocks fill the one registry behind global(), and the
 * lookups then return pointers into its containers rather than copies.
 */
#include "engine/core/Registry.h"

#include <cmath>
#include <cstdio>

namespace engine {

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const auto& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const HandlerInfo* ClassInfo::handler(std::string_view n) const {
  for (const auto& h : handlers) {
    if (h.name == n) return &h;
  }
  return nullptr;
}

const StaticInfo* ClassInfo::staticValue(std::string_view n) const {
  for (const auto& s : statics) {
    if (s.name == n) return &s;
  }
  return nullptr;
}

std::string FieldInfo::targetType() const { return Registry::global().typeName(target); }

Registry::Registry() {
  typeNames_[typeid(GameObject)] = "GameObject";
  typeNames_[typeid(bool)] = "bool";
  typeNames_[typeid(int)] = "int";
  typeNames_[typeid(float)] = "float";
  typeNames_[typeid(std::string)] = "string";
}

// Built on the first call, so ENGINE_CLASS initialisers in different source files can register in
// whatever order they run.
Registry& Registry::global() {
  static Registry registry;
  return registry;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

// The map is keyed by name, so this walks it. Only the exact type matches: a derived class is not
// found through its base.
const ClassInfo* Registry::find(std::type_index type) const {
  for (const auto& [name, info] : classes_) {
    if (info.type == type) return &info;
  }
  return nullptr;
}

std::vector<const ClassInfo*> Registry::all() const {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, info] : classes_) out.push_back(&info);
  return out;
}

std::string Registry::typeName(std::type_index type) const {
  auto it = typeNames_.find(type);
  return it == typeNames_.end() ? std::string(type.name()) : it->second;
}

// A second class of the same name replaces the first. Map nodes do not move, so registerClass can
// keep filling the returned entry.
ClassInfo& Registry::add(ClassInfo info) {
  std::string name = info.name;
  return classes_.insert_or_assign(std::move(name), std::move(info)).first->second;
}

void Registry::addProcessReset(std::string name, std::function<void()> reset) {
  processResets_.push_back({std::move(name), std::move(reset)});
}

void Registry::resetStatics() const {
  for (const auto& [name, info] : classes_) {
    for (const auto& s : info.statics) s.reset();
    for (const auto& r : info.processResets) r.reset();
  }
  for (const auto& r : processResets_) r.reset();
}

bool Registry::resetsStatic(std::string_view owner, std::string_view member) const {
  if (const ClassInfo* info = find(owner)) {
    // liveInstance lists its static as "instance" whatever the member is called, so the member's
    // real name is checked through liveMember.
    if (info->staticValue(member) || (info->live && info->liveMember == member)) return true;
    for (const auto& r : info->processResets) {
      if (r.name == member) return true;
    }
  }
  for (const auto& r : processResets_) {
    // "Cache.rows" matches "Cache" and "rows": 10 = 5 + 1 + 4. The length test comes first and
    // keeps the index of the dot in range.
    if (r.name.size() == owner.size() + 1 + member.size() && r.name.starts_with(owner) && r.name[owner.size()] == '.' &&
        r.name.ends_with(member)) {
      return true;
    }
  }
  return false;
}

std::string formatFieldNumber(double v) {
  char buf[64];
  // Whole numbers below 1e15 keep all their digits: 1234567 prints as such, where %g would give
  // 1.23457e+06. Infinity and NaN fail the test and go to %g.
  if (std::floor(v) == v && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%g", v);
  }
  return buf;
}

}  // namespace engine
