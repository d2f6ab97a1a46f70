/*
 * Switches a set of rigid bodies between kinematic and simulated. Awake gathers the bodies if none
 * were authored and starts them kinematic; Simulate disables the animation components and releases
 * the bodies.
 */
#include "engine/anim/ragdoll.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Ragdoll::Collect() {
  bodies.clear();
  for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true))
    bodies.emplace_back(body);
}

std::vector<RagdollBone> Ragdoll::bones() const {
  std::vector<RagdollBone> out;
  for (const Ref<Rigidbody>& ref : bodies)
    if (Rigidbody* body = ref.Get())
      out.push_back({body, body->gameObject().GetComponent<Joint>()});
  return out;
}

void Ragdoll::SetKinematic(bool kinematic) {
  // Recorded even when the list holds no live body, so isKinematic() reports the last request.
  kinematic_ = kinematic;
  for (const Ref<Rigidbody>& ref : bodies)
    if (Rigidbody* body = ref.Get()) body->isKinematic = kinematic;
}

void Ragdoll::Simulate() {
  // Nothing here enables these again: SetKinematic(true) only flips the bodies back.
  for (ClipPlayer* player : gameObject().GetComponentsInChildren<ClipPlayer>(true))
    player->SetEnabled(false);
  for (Animator* animator : gameObject().GetComponentsInChildren<Animator>(true))
    animator->SetEnabled(false);
  SetKinematic(false);
}

void Ragdoll::Awake() {
  if (bodies.empty()) Collect();
  SetKinematic(true);
}

}  // namespace engine
