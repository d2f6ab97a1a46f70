#pragma once
// The fight's pieces on a mutant body, added to the body the laboratory kept before the
// fighters take it (the opponent's copy carries them too). On the body's model (its first
// child):
//   ClipPlayer, CharacterAnimate, AnimationEventReceiver (the clips' events), the ragdoll's
//   pelvis (a kinematic Rigidbody with a solid box) and its Ragdoll, FollowerLate (the hips),
//   and the animator's controller replaced by the fight's (the "ATTACK", "HIT", "HOLD",
//   "SHORTFAIL" parameters)
// and below it (see fight_rig_layout.h):
//   RagdollChest RagdollHead RagdollUpper/LowerArmL/R RagdollUpper/LowerLegL/R  the other
//   limbs, jointed to their parents, carrying the head, torso and arm parts
//   FistL FistR FootL FootR   hitboxes (Attack), inactive
//   HurtHead HurtBody HurtLegs  hurtboxes (trigger colliders with GetHit)
//   Impact HitEffect Stunned Fever  effects; PantherSuit  the suit that dissolves in

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "game/fight/character_animate.h"

namespace game {
class BodyDataController;
}

namespace game::art {

struct FightRigSettings {
  float hitRadius = 0.45f;  // of each limb hitbox's overlap sphere
};

// Adds the rig to the body's model and returns its animation component; a body that already
// carries one keeps it. Null for a body without a model.
CharacterAnimate* AddFightRig(BodyDataController& body, const FightRigSettings& settings = {});

// The fighter animator's controller: an empty default state (the clip player's pose shows
// through) and the short-hand sequence's states, entered by the four parameters.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> FightAnimatorController();

}  // namespace game::art
