#pragma once
// Base of everything the world owns (game objects and components), and the weak handles that
// refer to them across frames.
//
// Every live Object holds a slot in a process-wide table; the slot's generation changes when the
// object is destroyed, so a Ref<T> taken earlier reads as null from then on. Handles are plain
// values (no reference counting) and cost one table look-up to dereference.

#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Object;

// Identity of one live object: a slot index plus the slot's generation when it was handed out.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  [[nodiscard]] bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] ObjectId id() const { return id_; }

  // True while the object exists (until its destruction at the end of the frame).
  [[nodiscard]] static bool IsAlive(ObjectId id);
  [[nodiscard]] static Object* Resolve(ObjectId id);

 private:
  ObjectId id_;
};

// While a remap scope is open (during Instantiate), copying a Ref whose target is in the map
// yields a Ref to the mapped object, so references inside a copied tree point into the copy.
class RemapScope {
 public:
  explicit RemapScope(const std::unordered_map<const Object*, Object*>& map);
  ~RemapScope();
  RemapScope(const RemapScope&) = delete;
  RemapScope& operator=(const RemapScope&) = delete;

  [[nodiscard]] static Object* Lookup(const Object* source);

 private:
  const std::unordered_map<const Object*, Object*>* previous_;
};

namespace detail {
extern thread_local const std::unordered_map<const Object*, Object*>* g_remap;
}

// Weak handle to an Object. Reads as null once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null handles read naturally
  Ref(T* target) { Assign(target); }  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    Assign(other.Get());
  }
  Ref(const Ref& other) { CopyFrom(other); }
  Ref& operator=(const Ref& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  Ref& operator=(T* target) {
    Assign(target);
    return *this;
  }

  [[nodiscard]] T* Get() const {
    if (ptr_ == nullptr || !Object::IsAlive(id_)) return nullptr;
    return ptr_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  [[nodiscard]] bool operator==(const Ref& other) const { return Get() == other.Get(); }
  [[nodiscard]] bool operator==(const T* other) const { return Get() == other; }
  [[nodiscard]] bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  // The id the handle was made with, even after the target is gone (for keyed look-ups).
  [[nodiscard]] ObjectId id() const { return id_; }

 private:
  void Assign(T* target) {
    ptr_ = target;
    id_ = target ? static_cast<const Object*>(target)->id() : ObjectId{};
  }
  void CopyFrom(const Ref& other) {
    T* target = other.Get();
    if (target != nullptr && detail::g_remap != nullptr) {
      if (Object* mapped = RemapScope::Lookup(target)) target = static_cast<T*>(mapped);
    }
    Assign(target);
  }

  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace engine
