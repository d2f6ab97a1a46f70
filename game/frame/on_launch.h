#pragma once
// The one holder of the mutant body template, from which the laboratory, the map and the
// collection book make their bodies. It lives in the boot scene with keepAlive set, so it
// registers when created and stays for the whole run; a later copy destroys itself.

#include "engine/core/game_object.h"
#include "game/frame/singleton.h"

namespace game {

struct OnLaunchFields {
  // The mutant body object (the one carrying the body controller): an inactive template.
  engine::Ref<engine::GameObject> bodyTemplate;
};

class OnLaunch : public Singleton<OnLaunch>, public OnLaunchFields {
 public:
  using Fields = OnLaunchFields;

  void Awake() override { Singleton::Awake(); }

  // The body template, or null when none is set.
  [[nodiscard]] engine::GameObject* GetChararacter() const { return bodyTemplate.Get(); }
};

}  // namespace game
