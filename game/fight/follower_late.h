#pragma once
// Sits on a fighter's hips bone. While following, it copies another transform's world pose
// every frame after the animation has been applied, so a limp body can be carried by the
// winner's hand; a force releases and throws it.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace game {

struct FollowerLateFields {
  engine::Ref<engine::GameObject> follower;  // the object whose pose is copied
};

class FollowerLate : public engine::Behaviour<FollowerLate>, public FollowerLateFields {
 public:
  using Fields = FollowerLateFields;

  // Takes the hips' rigid body.
  void Awake() override;
  void LateUpdate() override;

  void Set(engine::GameObject* _follower) { follower = _follower; }
  void Follow() { select = true; }
  // Stops following, then pushes the hips once along the world's forward axis with `force`
  // newtons over the next physics step. A timeline signal calls it.
  void Force(float force);

  [[nodiscard]] bool following() const { return select; }

 private:
  bool select = false;
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game
