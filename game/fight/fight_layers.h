#pragma once
// The fight's physics layers: the player's hurtboxes lie on "Player", the opponent's on "Enemy",
// and each fighter's hit mask selects the other side's layer. The ragdoll's limbs lie on
// "Ragdoll", which neither side's hurtboxes meet: the limbs ride inside the hurtboxes all
// through the duel, and testing those overlaps every step would only cost time.

#include <cstdint>

namespace game {

class FightLayers {
 public:
  static constexpr int kPlayerLayer = 8;
  static constexpr int kEnemyLayer = 9;
  static constexpr int kRagdollLayer = 10;

  // Names the two layers unless they already have indices; call when a scene is built.
  static void Define();
  // The layer a side's hurtboxes lie on, and the mask that strikes the other side.
  [[nodiscard]] static int HurtboxLayer(bool playerSide);
  [[nodiscard]] static uint32_t StrikeMask(bool playerSide);
  // The limbs' layer, kept apart from both hurtbox layers in the current world's physics.
  [[nodiscard]] static int RagdollLayer();
};

}  // namespace game
