#pragma once
// Components: the pieces of behaviour attached to game objects.
//
// Lifecycle (driven by World, see world.h for the frame order):
//   Awake      once, when the object is first active in the hierarchy of a loaded scene
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before the first Update, for components active and enabled
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before destruction)
//   OnDestroy  once, at destruction, if Awake ran
// A disabled component gets no engine callbacks; direct calls and events still reach it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct RoutineHandle;
class Routine;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const std::string& name() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy of a loaded scene.
  [[nodiscard]] bool isActiveAndEnabled() const { return running_; }
  [[nodiscard]] bool started() const { return started_; }

  // Engine callbacks. Public so derived classes may override at any access level they like,
  // but only the world calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Start order across classes: lower runs first; equal values run in creation order.
  [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

  // Step sequences owned by this component. The first step runs before StartRoutine returns.
  // They stop when the component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Copying (Instantiate). NewBlank makes a default-constructed component of the same class;
  // CopyDesignFrom copies the designer-set fields of `source` (same class) while the world's
  // reference remap is active.
  [[nodiscard]] virtual std::unique_ptr<Component> NewBlank() const = 0;
  virtual void CopyDesignFrom(const Component& source);

  // Components come from a pool of their own (component.cpp): made one after another they sit
  // side by side, so the frame's update passes read them in runs instead of one scattered
  // cache line each. Over-aligned classes go to the ordinary heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

  // Which per-frame callbacks this class overrides (set by Behaviour<T>; all by default).
  enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  [[nodiscard]] uint8_t callbacks() const { return callbacks_; }

 protected:
  uint8_t callbacks_ = kFixedUpdate | kUpdate | kLateUpdate;

 private:
  friend class GameObject;
  friend class World;
  friend class Routines;

  GameObject* gameObject_ = nullptr;
  int32_t ownedRoutines_ = 0;  // step sequences this component owns, to skip stop scans
  uint64_t serial_ = 0;        // creation order, for start ordering
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  int32_t slot_[3] = {-1, -1, -1};  // positions in the world's fixed/update/late lists
};

// Base for concrete components: supplies NewBlank and the copy of designer fields.
//
// A component that has designer-set fields keeps them in a plain struct and declares
// `using Fields = ThatStruct;` after deriving from it; Instantiate then copies exactly those
// fields (references into the copied tree remapped) and leaves code-set state at its defaults.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  Behaviour() {
    uint8_t c = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>)
      c |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), void (Component::*)()>)
      c |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), void (Component::*)()>)
      c |= Component::kLateUpdate;
    this->callbacks_ = c;
  }

  [[nodiscard]] std::unique_ptr<Component> NewBlank() const override {
    return std::make_unique<Derived>();
  }

  void CopyDesignFrom(const Component& source) override {
    Base::CopyDesignFrom(source);
    if constexpr (requires { typename Derived::Fields; }) {
      using F = typename Derived::Fields;
      static_cast<F&>(static_cast<Derived&>(*this)) =
          static_cast<const F&>(static_cast<const Derived&>(source));
    }
  }
};

}  // namespace engine
