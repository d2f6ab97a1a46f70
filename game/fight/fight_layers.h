#pragma once
// The fight's two physics layers: the player's hurtboxes lie on "Player", the opponent's on
// "Enemy", and each fighter's hit mask selects the other side's layer.

#include <cstdint>

namespace game {

class FightLayers {
 public:
  static constexpr int kPlayerLayer = 8;
  static constexpr int kEnemyLayer = 9;

  // Names the two layers unless they already have indices; call when a scene is built.
  static void Define();
  // The layer a side's hurtboxes lie on, and the mask that strikes the other side.
  [[nodiscard]] static int HurtboxLayer(bool playerSide);
  [[nodiscard]] static uint32_t StrikeMask(bool playerSide);
};

}  // namespace game
