#pragma once
// The versus banner that opens the duel: when its object first starts it shows the fight
// banner with its particle effect and, one second of scaled time later, starts the duel and
// hides the banner.
//
// The icons, health bars, target points and overlay below are the pieces of a longer versus
// sequence (icons sliding between their two points over a dark screen). Nothing starts that
// sequence: the banner only holds them, and the scene binds those it has.

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

class Battle;

struct VSManagerFields {
  engine::Ref<Battle> _battle;
  engine::Ref<engine::GameObject> _fight;  // the banner; its first child has a particle system

  engine::Ref<engine::Image> _playerIcon;
  engine::Ref<engine::Image> _enemyIcon;
  engine::Ref<engine::GameObject> _playerHealth;  // the player's health bar
  engine::Ref<engine::GameObject> _enemyHealth;   // the opponent's health bar
  engine::Ref<engine::Image> _vsIcon;
  // Where each piece starts and ends: the player's side, the opponent's side, the versus icon.
  std::array<engine::Ref<engine::GameObject>, 2> _playerPoints;
  std::array<engine::Ref<engine::GameObject>, 2> _enemyPoints;
  std::array<engine::Ref<engine::GameObject>, 2> _vsPoints;
  engine::Ref<engine::Image> _blackOverlay;
};

class VSManager : public engine::Behaviour<VSManager>, public VSManagerFields {
 public:
  using Fields = VSManagerFields;
  static constexpr float kDelaySeconds = 1.0f;

  void Start() override { Call(); }
  void Call();
};

}  // namespace game
