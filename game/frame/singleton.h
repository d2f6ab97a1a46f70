#pragma once
// Base of a scene component of which one instance is reachable from anywhere: the registered
// live instance or, when there is none, the first one found in the loaded scenes. None is ever
// created.
//
// Registration has two behaviours, chosen by the subclass:
//   - It declares no Awake of its own, or its Awake calls Singleton<T>::Awake() first: the
//     object registers when it is created, a second copy destroys its own object, and
//     `keepAlive` keeps the registered object across scene loads.
//   - Its Awake does not call the base: nothing registers at creation; the first Instance()
//     look-up finds and stores the object, and `keepAlive` has no effect.
//
//   class AudioManager : public Singleton<AudioManager> {
//     void Awake() override { Singleton::Awake(); ... }
//   };

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

template <class T>
class Singleton : public engine::Behaviour<T> {
 public:
  // Designer-set: keep the object across scene loads when it registers in its creation step.
  bool keepAlive = false;
  // Read by nothing; kept for designers' tooling.
  static inline bool verbose = false;

  // The registered live instance, else the first live T in the loaded scenes (stored for the
  // next call), else null. A destroyed registration counts as none.
  [[nodiscard]] static T* Instance() {
    if (T* live = _instance.Get()) return live;
    engine::World* world = engine::World::TryCurrent();
    _instance = world != nullptr ? world->FindFirstObjectByType<T>() : nullptr;
    return _instance.Get();
  }
  // A live instance is registered; never searches.
  [[nodiscard]] static bool isInstanceAlive() { return _instance.Get() != nullptr; }

  // The base creation step (see the header comment).
  void Awake() override {
    T* self = static_cast<T*>(this);
    T* registered = _instance.Get();
    if (registered != nullptr && registered != self) {
      engine::Destroy(&this->gameObject());
      return;
    }
    _instance = self;
    if (keepAlive) engine::World::Current().DontDestroyOnLoad(&this->gameObject());
  }

  void CopyDesignFrom(const engine::Component& source) override {
    engine::Behaviour<T>::CopyDesignFrom(source);
    keepAlive = static_cast<const Singleton&>(source).keepAlive;
  }

 protected:
  // The registration. It outlives scenes as a handle, so it reads as none once its object is
  // destroyed with its scene.
  static inline engine::Ref<T> _instance;
};

}  // namespace game
