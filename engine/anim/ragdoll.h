#pragma once
// Ragdoll: a fighter's limbs as rigid bodies joined by joints, switched between following the
// animation and falling under the simulation.
//
// Kinematic (the start): every body follows its transform, so the clips that pose the limbs
// carry the bodies along and the joints rest. Simulated: the bodies move under gravity and
// contacts, held together by their joints (whose frames were made in the pose the bodies had
// when they entered the simulation), and write their poses back to the limbs after each fixed
// step. Simulate() also switches off the clip players and animators on the fighter, which would
// otherwise pose the limbs over the simulation every frame.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Joint;
class Rigidbody;

struct RagdollBone {
  Ref<Rigidbody> body;
  Ref<Joint> joint;  // the joint on the body's object; null for the root of the chain
};

struct RagdollFields {
  // The limbs' bodies; left empty, every body on this object and below (in hierarchy order)
  // is collected when the component is created.
  std::vector<Ref<Rigidbody>> bodies;
};

class Ragdoll : public Behaviour<Ragdoll>, public RagdollFields {
 public:
  using Fields = RagdollFields;

  // Fills `bodies` with every Rigidbody on this object and below, inactive ones included.
  void Collect();
  // The bodies that still exist, each with its joint.
  [[nodiscard]] std::vector<RagdollBone> bones() const;

  // true: the bodies follow the animation; false: the simulation moves them.
  void SetKinematic(bool kinematic);
  [[nodiscard]] bool isKinematic() const { return kinematic_; }
  // Hands the fighter to the simulation: the bodies simulated, the animation on this object
  // and below switched off.
  void Simulate();

  void Awake() override;

 private:
  bool kinematic_ = true;
};

}  // namespace engine
