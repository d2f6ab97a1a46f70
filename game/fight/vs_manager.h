#pragma once
// The versus banner that opens the duel: when its object first starts it shows the fight
// banner with its particle effect and, one second of scaled time later, starts the duel and
// hides the banner.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class Battle;

struct VSManagerFields {
  engine::Ref<Battle> _battle;
  engine::Ref<engine::GameObject> _fight;  // the banner; its first child has a particle system
};

class VSManager : public engine::Behaviour<VSManager>, public VSManagerFields {
 public:
  using Fields = VSManagerFields;
  static constexpr float kDelaySeconds = 1.0f;

  void Start() override { Call(); }
  void Call();
};

}  // namespace game
