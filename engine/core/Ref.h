#pragma once

// Live handles. A Ref to an object or component reads empty once its target is destroyed, so a
// manager's static `instance` from an unloaded scene stops counting as live on its own.

#include <memory>
#include <type_traits>

namespace engine {

// Shared between a target and every handle to it; the target clears `alive` when destroyed.
struct Lifeline {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->lifeline() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Lifeline> life_;
};

}  // namespace engine
