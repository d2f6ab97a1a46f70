/*
 * Sets up the fight's physics layers and answers which layer or mask a side uses. Each query calls
 * Define first, so the names exist whichever is asked first.
 */
#include "game/fight/fight_layers.h"

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace game {

void FightLayers::Define() {
  // An index the name already has is kept, so the queries look layers up by name instead of using
  // the constants.
  if (engine::LayerMask::NameToLayer("Player") < 0) engine::LayerMask::Define(kPlayerLayer, "Player");
  if (engine::LayerMask::NameToLayer("Enemy") < 0) engine::LayerMask::Define(kEnemyLayer, "Enemy");
  if (engine::LayerMask::NameToLayer("Ragdoll") < 0)
    engine::LayerMask::Define(kRagdollLayer, "Ragdoll");
}

int FightLayers::RagdollLayer() {
  Define();
  const int ragdoll = engine::LayerMask::NameToLayer("Ragdoll");
  for (const char* side : {"Player", "Enemy"})
    engine::Physics::IgnoreLayerCollision(ragdoll, engine::LayerMask::NameToLayer(side));
  return ragdoll;
}

int FightLayers::HurtboxLayer(bool playerSide) {
  Define();
  return engine::LayerMask::NameToLayer(playerSide ? "Player" : "Enemy");
}

uint32_t FightLayers::StrikeMask(bool playerSide) {
  Define();
  // The opposite side to HurtboxLayer: the player's blows select "Enemy".
  return engine::LayerMask::GetMask({playerSide ? "Enemy" : "Player"});
}

}  // namespace game
