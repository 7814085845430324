#pragma once

// Enough reflection for scene files and play scripts. Each behaviour class says, next to its
// code, which of its fields a designer binds in a scene (objects, components, arrays of them, and
// plain values), which tap handlers buttons may name, and which class statics a script may read:
//
//   ENGINE_CLASS(TitleManager) {
//     c.field("panelTitle", &TitleManager::panelTitle);
//     c.handler("Btn_StartGame", &TitleManager::Btn_StartGame);
//     c.staticValue("boolTitleMode", &TitleManager::boolTitleMode);
//     c.liveInstance(&TitleManager::instance);
//   }

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A plain designer-set value as a scene file writes it.
using FieldValue = std::variant<bool, int, float, std::string>;

enum class FieldKind { Object, ObjectList, Value };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Object;
  // What the field holds; targetType() names it for messages ("GameObject", "Text", "int").
  std::type_index target = typeid(void);
  std::string targetType() const;
  // Object fields: binds one object (or, for lists, appends one); false when the object does not
  // carry what the field needs.
  std::function<bool(Behaviour&, GameObject&)> bind;
  std::function<void(Behaviour&)> clearList;
  // Value fields: false when the value has the wrong type.
  std::function<bool(Behaviour&, const FieldValue&)> assign;
  // Reading back, for scripts: the bound objects (one for single fields) or the value as text.
  std::function<std::vector<GameObject*>(Behaviour&)> objects;
  std::function<std::string(Behaviour&)> text;
};

struct HandlerInfo {
  std::string name;
  std::function<void(Behaviour&)> call;
};

struct StaticInfo {
  std::string name;
  std::function<std::string()> read;
  // Puts the static back to its value at program start (a relaunch in the script driver).
  std::function<void()> reset;
};

// Something that lives for the whole process and goes back to its start on a relaunch, unseen by
// scripts: a list a manager fills from a table, a cache of parsed tables.
struct ProcessReset {
  std::string name;
  std::function<void()> reset;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Behaviour>()> create;
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<StaticInfo> statics;
  // Class statics that go back to their start value on a relaunch but that scripts do not read
  // (lists filled from tables, caches).
  std::vector<ProcessReset> processResets;
  // The class's live `instance`, when it keeps one, and the member that holds it.
  std::function<Behaviour*()> live;
  std::string liveMember;

  const FieldInfo* field(std::string_view n) const;
  const HandlerInfo* handler(std::string_view n) const;
  const StaticInfo* staticValue(std::string_view n) const;
};

class Registry {
 public:
  static Registry& global();

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  std::vector<const ClassInfo*> all() const;
  // The name messages use for a component type: a registered class name, or an engine type's.
  std::string typeName(std::type_index type) const;
  void nameType(std::type_index type, std::string name) { typeNames_[type] = std::move(name); }

  ClassInfo& add(ClassInfo info);
  // Process-wide state outside any behaviour class (a cache of tables), named "Owner.member" so
  // the check for forgotten statics can find it.
  void addProcessReset(std::string name, std::function<void()> reset);
  // Every registered static, and every process-wide state, back to its start value: what a
  // relaunch starts from.
  void resetStatics() const;
  // Whether `Owner.member` goes back to its start on a relaunch, as a class static of a
  // registered class or a process reset of that name.
  bool resetsStatic(std::string_view owner, std::string_view member) const;

 private:
  Registry();
  std::map<std::string, ClassInfo, std::less<>> classes_;
  std::vector<ProcessReset> processResets_;
  std::map<std::type_index, std::string> typeNames_;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // An object, component or behaviour, bound by path.
  template <class C>
  ClassBuilder& field(const char* name, Ref<C> T::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Object;
    f.target = typeid(C);
    f.bind = [member](Behaviour& b, GameObject& o) {
      C* target = resolve<C>(o);
      if (!target) return false;
      static_cast<T&>(b).*member = Ref<C>(target);
      return true;
    };
    f.objects = [member](Behaviour& b) {
      std::vector<GameObject*> out;
      if (C* c = (static_cast<T&>(b).*member).get()) out.push_back(objectOf(*c));
      return out;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // An array of them, bound by a list of paths (or one path naming every repeated copy).
  template <class C>
  ClassBuilder& field(const char* name, std::vector<Ref<C>> T::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::ObjectList;
    f.target = typeid(C);
    f.bind = [member](Behaviour& b, GameObject& o) {
      C* target = resolve<C>(o);
      if (!target) return false;
      (static_cast<T&>(b).*member).emplace_back(target);
      return true;
    };
    f.clearList = [member](Behaviour& b) { (static_cast<T&>(b).*member).clear(); };
    f.objects = [member](Behaviour& b) {
      std::vector<GameObject*> out;
      for (const auto& r : static_cast<T&>(b).*member) out.push_back(r ? objectOf(*r) : nullptr);
      return out;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A plain value: bool, int, float or string.
  template <class V>
  requires(std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
           std::is_same_v<V, std::string>) ClassBuilder& field(const char* name, V T::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKind::Value;
    f.target = typeid(V);
    f.assign = [member](Behaviour& b, const FieldValue& v) {
      if constexpr (std::is_same_v<V, float>) {
        if (const int* i = std::get_if<int>(&v)) {
          static_cast<T&>(b).*member = static_cast<float>(*i);
          return true;
        }
      }
      const V* typed = std::get_if<V>(&v);
      if (!typed) return false;
      static_cast<T&>(b).*member = *typed;
      return true;
    };
    f.text = [member](Behaviour& b) { return toText(static_cast<T&>(b).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  ClassBuilder& handler(const char* name, void (T::*method)()) {
    info_.handlers.push_back({name, [method](Behaviour& b) { (static_cast<T&>(b).*method)(); }});
    return *this;
  }

  // A class static a script may read; reset puts back the value it has now, at registration.
  template <class V>
  ClassBuilder& staticValue(const char* name, V* variable) {
    V initial = *variable;
    info_.statics.push_back(
        {name, [variable] { return toText(*variable); }, [variable, initial] { *variable = initial; }});
    return *this;
  }

  // A class static that a relaunch puts back to its value at registration, unseen by scripts.
  template <class V>
  ClassBuilder& processStatic(const char* name, V* variable) {
    V initial = *variable;
    info_.processResets.push_back({name, [variable, initial] { *variable = initial; }});
    return *this;
  }

  // The class's static live instance: scripts read "live" or "empty" as `instance` whatever the
  // member is called, and a relaunch clears it.
  ClassBuilder& liveInstance(Ref<T>* instance, const char* member = "instance") {
    info_.live = [instance]() -> Behaviour* { return instance->get(); };
    info_.liveMember = member;
    info_.statics.push_back({"instance", [instance] { return std::string(*instance ? "live" : "empty"); },
                             [instance] { instance->reset(); }});
    return *this;
  }

 private:
  template <class C>
  static C* resolve(GameObject& o) {
    if constexpr (std::is_same_v<C, GameObject>) {
      return &o;
    } else {
      return o.getComponent<C>();
    }
  }
  template <class C>
  static GameObject* objectOf(C& c) {
    if constexpr (std::is_same_v<C, GameObject>) {
      return &c;
    } else {
      return &c.gameObject();
    }
  }
  template <class V>
  static std::string toText(const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_same_v<V, std::string>) {
      return v;
    } else if constexpr (std::is_arithmetic_v<V>) {
      return formatNumber(static_cast<double>(v));
    } else {
      return *v ? "live" : "empty";
    }
  }
  static std::string formatNumber(double v);

  ClassInfo& info_;
};

std::string formatFieldNumber(double v);
template <class T>
std::string ClassBuilder<T>::formatNumber(double v) {
  return formatFieldNumber(v);
}

template <class T>
bool registerClass(const char* name, void (*describe)(ClassBuilder<T>&)) {
  ClassInfo info;
  info.name = name;
  info.type = typeid(T);
  info.create = [] { return std::make_unique<T>(); };
  info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  Registry::global().nameType(typeid(T), name);
  ClassInfo& stored = Registry::global().add(std::move(info));
  ClassBuilder<T> builder(stored);
  describe(builder);
  return true;
}

}  // namespace engine

// Registers a behaviour class; the block that follows describes it through `c`.
#define ENGINE_CLASS(Type)                                            \
  static void engineDescribe_##Type(::engine::ClassBuilder<Type>& c); \
  [[maybe_unused]] static const bool engineRegistered_##Type =        \
      ::engine::registerClass<Type>(#Type, &engineDescribe_##Type);   \
  static void engineDescribe_##Type([[maybe_unused]] ::engine::ClassBuilder<Type>& c)
