/*
 * Connects the Rigidbody component to its Bullet body. Enabling registers it with the physics
 * scene, and disabling or destroying it unregisters it if a record is still held. The accessors
 * and force calls go through Live(), which has the scene prepare the body first. When that yields
 * null, getters fall back to stored velocities, the transform or zero, and forces are dropped.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

Rigidbody::~Rigidbody() {
  if (record_ != nullptr) record_->scene->Unregister(*this);
}

void Rigidbody::OnEnable() {
  Physics::Get().scene().Register(*this);
}

void Rigidbody::OnDisable() {
  if (record_ != nullptr) record_->scene->Unregister(*this);
}

detail::BodyRec* Rigidbody::Live() const {
  // PrepareBody runs on every call, before the caller touches the Bullet body; callers must also
  // handle a null result.
  return record_ != nullptr ? record_->scene->PrepareBody(*record_) : nullptr;
}

glm::vec3 Rigidbody::velocity() const {
  if (const detail::BodyRec* r = Live()) return ToGlm(r->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  // Stored even without a live body, so velocity() can return it then. For a kinematic body the
  // value stops here and Bullet's velocity is left alone.
  velocity_ = v;
  if (detail::BodyRec* r = Live(); r != nullptr && !r->applied.isKinematic) {
    r->body->setLinearVelocity(ToBt(v));
    r->body->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (const detail::BodyRec* r = Live()) return ToGlm(r->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& v) {
  angularVelocity_ = v;
  if (detail::BodyRec* r = Live(); r != nullptr && !r->applied.isKinematic) {
    r->body->setAngularVelocity(ToBt(v));
    r->body->activate(true);
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  detail::BodyRec* r = Live();
  if (r == nullptr || r->applied.isKinematic) return;
  btRigidBody& b = *r->body;
  const btVector3 f = ToBt(force);
  // Bullet divides forces and impulses by mass, so the mass-independent modes multiply by it
  // first. With mass 4, a VelocityChange of 3 becomes an impulse of 12, and 12 / 4 gives 3 again.
  const float bodyMass = 1.0f / b.getInvMass();
  switch (mode) {
    case ForceMode::Force:
      b.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b.applyCentralForce(f * bodyMass);
      break;
    case ForceMode::Impulse:
      b.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b.applyCentralImpulse(f * bodyMass);
      break;
  }
  // A sleeping body is not integrated, so without waking it the push would have no visible effect.
  b.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  detail::BodyRec* r = Live();
  if (r == nullptr || r->applied.isKinematic) return;
  btRigidBody& b = *r->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b.applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Inverting the world inverse inertia gives the inertia tensor, which turns an angular
      // acceleration into the torque that produces it.
      b.applyTorque(b.getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::Impulse:
      b.applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Added straight to the velocity, so no inertia is involved. The angular factor has to be
      // applied by hand here: t (1,2,3) with factor (1,0,1) adds (1,0,3), leaving the locked axis
      // alone.
      b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
      break;
  }
  b.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
  detail::BodyRec* r = Live();
  if (r == nullptr || r->applied.isKinematic) return;
  btRigidBody& b = *r->body;
  // Bullet expects the offset from the centre of mass along world axes, not a world point. A zero
  // arm gives no spin.
  const btVector3 arm = ToBt(position) - b.getCenterOfMassPosition();
  const float bodyMass = 1.0f / b.getInvMass();
  switch (mode) {
    case ForceMode::Force:
      b.applyForce(ToBt(force), arm);
      break;
    case ForceMode::Acceleration:
      // Scaling by mass makes only the linear change independent of mass; the spin still depends
      // on the body's inertia.
      b.applyForce(ToBt(force) * bodyMass, arm);
      break;
    case ForceMode::Impulse:
      b.applyImpulse(ToBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      b.applyImpulse(ToBt(force) * bodyMass, arm);
      break;
  }
  b.activate(true);
}

glm::vec3 Rigidbody::position() const {
  if (const detail::BodyRec* r = Live()) {
    const btTransform& frame = r->body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off to reach the
    // object's origin. With com (0,1,0), a 90 degree turn about Z and Bullet's origin at (5,5,0),
    // the offset becomes (-1,0,0) and the result is (6,5,0).
    return ToGlm(frame.getOrigin()) - ToGlm(frame.getRotation()) * r->com;
  }
  return transform().position();
}

glm::quat Rigidbody::rotation() const {
  // No correction needed: the centre of mass offset shifts the frame without turning it.
  if (const detail::BodyRec* r = Live()) return ToGlm(r->body->getWorldTransform().getRotation());
  return transform().rotation();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  if (const detail::BodyRec* r = Live()) return ToGlm(r->body->getCenterOfMassPosition());
  // Matches centerOfMass(), which reports a zero offset without a live body.
  return transform().position();
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (const detail::BodyRec* r = Live()) return r->com;
  return glm::vec3(0.0f);
}

}  // namespace engine
