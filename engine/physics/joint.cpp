#include "engine/physics/joint.h"

#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"

namespace engine {

Joint::~Joint() {
  if (record_ != nullptr) record_->scene->Unregister(*this);
}

bool Joint::active() const {
  return record_ != nullptr && record_->constraint && record_->constraint->isEnabled();
}

void Joint::OnEnable() {
  Physics::Get().scene().Register(*this);
}

void Joint::OnDisable() {
  if (record_ != nullptr) record_->scene->Unregister(*this);
}

void Joint::CopyDesignFrom(const Component& source) {
  Component::CopyDesignFrom(source);
  // Copied while the world's remap is active, so a body inside the copied tree maps onto the copy.
  static_cast<JointFields&>(*this) =
      static_cast<const JointFields&>(static_cast<const Joint&>(source));
}

float HingeJoint::angle() const {
  const detail::JointRec* rec = record();
  if (rec == nullptr || !rec->constraint) return 0.0f;
  auto* hinge = static_cast<btHingeConstraint*>(rec->constraint.get());
  return hinge->getHingeAngle() * 180.0f / SIMD_PI;
}

}  // namespace engine
