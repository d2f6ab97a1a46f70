/*
 * Copies the followed object's world pose in LateUpdate while select is on, until a push ends the
 * copying.
 */
#include "game/fight/follower_late.h"

namespace game {

void FollowerLate::Awake() {
  _rigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void FollowerLate::LateUpdate() {
  if (!select) return;
  engine::GameObject* target = follower.Get();
  if (target == nullptr) return;
  transform().SetPositionAndRotation(target->transform().position(),
                                     target->transform().rotation());
}

void FollowerLate::Force(float force) {
  // Cleared before the push, since the next LateUpdate would otherwise overwrite the motion with
  // the copied pose.
  select = false;
  if (engine::Rigidbody* body = _rigidbody.Get())
    body->AddForce(glm::vec3(0.0f, 0.0f, 1.0f) * force, engine::ForceMode::Force);
}

}  // namespace game
