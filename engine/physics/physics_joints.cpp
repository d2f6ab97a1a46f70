// Joints: Bullet constraints made from Joint components once both bodies are simulated.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_scene.h"

namespace engine::detail {
namespace {

// A joint made or let go changes what holds its bodies up.
void Wake(btRigidBody& body) {
  // The forced form also wakes kinematic bodies, which a plain activate() skips. Bullet's shared
  // fixed body is static and is left alone.
  if (!body.isStaticObject()) body.activate(true);
}

// Copies the fields that shape the constraint. SyncJoints compares the copy with the one kept at
// build time, so changing any of them rebuilds the joint.
JointSnapshot Snapshot(const Joint& joint) {
  JointSnapshot s;
  s.type = joint.type();
  s.connected = joint.connectedBody.id();
  // Decided from the id and not from Get(): a reference whose body can no longer be found still
  // counts as connected, so SyncJoints drops the joint instead of fixing it to the world.
  s.hasConnected = s.connected.generation != 0;
  s.anchor = joint.anchor;
  s.axis = joint.axis;
  s.enableCollision = joint.enableCollision;
  if (s.type == Joint::Type::Hinge) {
    const auto& hinge = static_cast<const HingeJoint&>(joint);
    s.useLimits = hinge.useLimits;
    s.limits[0] = hinge.limits.min;
    s.limits[1] = hinge.limits.max;
  } else if (s.type == Joint::Type::Character) {
    const auto& character = static_cast<const CharacterJoint&>(joint);
    s.swingAxis = character.swingAxis;
    s.limits[0] = character.lowTwistLimit;
    s.limits[1] = character.highTwistLimit;
    s.limits[2] = character.swing1Limit;
    s.limits[3] = character.swing2Limit;
  }
  return s;
}

// Vectors too short or not finite have no usable direction; the fallback must itself be of unit
// length.
btVector3 UnitOr(const glm::vec3& v, const btVector3& fallback) {
  const float length = glm::length(v);
  return length > 1e-6f && std::isfinite(length) ? ToBt(v / length) : fallback;
}

float Radians(float degrees) {
  return degrees * SIMD_PI / 180.0f;
}

}  // namespace

// Brings each joint in line with its component: dropped while a needed body is missing, rebuilt
// when a body or a field has changed, otherwise only switched on or to rest.
void PhysicsScene::SyncJoints() {
  for (auto& up : joints_) {
    JointRec& rec = *up;
    const Joint& joint = *rec.joint;
    const Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
    BodyRec* a = own != nullptr ? own->record_ : nullptr;
    const Rigidbody* other = joint.connectedBody.Get();
    BodyRec* b = other != nullptr ? other->record_ : nullptr;
    const JointSnapshot snapshot = Snapshot(joint);
    // A null b is fine only when no body was asked for. A joint from a body to itself is never
    // built.
    const bool ready = a != nullptr && a->inWorld && a != b &&
                       (!snapshot.hasConnected || (b != nullptr && b->inWorld));
    if (!ready) {
      DropJoint(rec);
      continue;
    }
    // The serials and generations must match those noted by BuildJoint, since the constraint
    // refers to those very Bullet bodies. Zero stands for no second body.
    const bool same = rec.constraint && rec.built == snapshot && rec.serialA == a->serial &&
                      rec.generationA == a->generation &&
                      rec.serialB == (b != nullptr ? b->serial : 0) &&
                      rec.generationB == (b != nullptr ? b->generation : 0);
    if (!same) {
      DropJoint(rec);
      BuildJoint(rec, a, b, snapshot);
    }
    // Between two bodies that both follow animation the joint has nothing to do.
    const bool resting = a->applied.isKinematic && (b == nullptr || b->applied.isKinematic);
    // A resting joint is disabled and not dropped, so the frames from its build pose survive until
    // a body is simulated.
    rec.constraint->setEnabled(!resting);
  }
}

// Makes one joint frame in the world and expresses it in the space of each body. Both frames
// coincide at this moment, which makes the current pose the joint's zero.
void PhysicsScene::BuildJoint(JointRec& rec, BodyRec* a, BodyRec* b, const JointSnapshot& s) {
  const Pose pose = ComposePose(rec.joint->gameObject(), nullptr, nullptr);
  // Scale, then rotation, then position: anchor (0, 1, 0) on an unrotated object at (5, 0, 0) with
  // scale 2 lands at (5, 2, 0).
  const btVector3 anchor = ToBt(pose.position + pose.rotation * (pose.scale * s.anchor));
  const btQuaternion rotation = ToBt(pose.rotation);
  const btVector3 axis = quatRotate(rotation, UnitOr(s.axis, btVector3(1, 0, 0)));

  // The joint frame in the world. Bullet turns hinges about the frame's Z axis and twists
  // cone-twist joints about its X axis.
  btMatrix3x3 basis;
  if (s.type == Joint::Type::Hinge) {
    btVector3 x, y;
    btPlaneSpace1(axis, x, y);
    basis.setValue(x.x(), y.x(), axis.x(), x.y(), y.y(), axis.y(), x.z(), y.z(), axis.z());
  } else if (s.type == Joint::Type::Character) {
    btVector3 swing = quatRotate(rotation, UnitOr(s.swingAxis, btVector3(0, 1, 0)));
    // Removes the part of the swing axis that lies along the twist axis, so the frame is
    // orthogonal. If the two are parallel nothing is left, and any perpendicular is taken below.
    swing -= axis * axis.dot(swing);
    btVector3 y, z;
    if (swing.length2() > 1e-12f) {
      y = swing.normalized();
    } else {
      btPlaneSpace1(axis, y, z);
    }
    z = axis.cross(y);
    // setValue takes rows, so the frame's axes end up as the columns.
    basis.setValue(axis.x(), y.x(), z.x(), axis.y(), y.y(), z.y(), axis.z(), y.z(), z.z());
    // Bullet's twist limit is symmetric; turn the frame to the middle of the designer's range.
    const btQuaternion centre(btVector3(1, 0, 0), Radians((s.limits[0] + s.limits[1]) * 0.5f));
    basis = basis * btMatrix3x3(centre);
  } else {
    basis.setRotation(rotation);
  }
  const btTransform world(basis, anchor);
  btRigidBody& bodyA = *a->body;
  btRigidBody& bodyB = b != nullptr ? *b->body : btTypedConstraint::getFixedBody();
  const btTransform frameA = bodyA.getWorldTransform().inverse() * world;
  // The fixed body stands for the world itself, so the world frame is used unchanged.
  const btTransform frameB = b != nullptr ? bodyB.getWorldTransform().inverse() * world : world;

  switch (s.type) {
    case Joint::Type::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
      if (s.useLimits) hinge->setLimit(Radians(s.limits[0]), Radians(s.limits[1]));
      rec.constraint = std::move(hinge);
      break;
    }
    case Joint::Type::Character: {
      auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
      // Bullet's first swing span turns about the frame's Z axis, the second about Y.
      cone->setLimit(Radians(s.limits[3]), Radians(s.limits[2]),
                     Radians(std::abs(s.limits[1] - s.limits[0]) * 0.5f));
      rec.constraint = std::move(cone);
      break;
    }
    case Joint::Type::Fixed:
      rec.constraint = std::make_unique<btFixedConstraint>(bodyA, bodyB, frameA, frameB);
      break;
  }
  // Bullet's flag turns collision between the linked bodies off, the opposite of enableCollision.
  world_->addConstraint(rec.constraint.get(), !s.enableCollision);
  Wake(bodyA);
  Wake(bodyB);
  rec.serialA = a->serial;
  rec.generationA = a->generation;
  rec.serialB = b != nullptr ? b->serial : 0;
  rec.generationB = b != nullptr ? b->generation : 0;
  rec.built = s;
}

void PhysicsScene::DropJoint(JointRec& rec) {
  if (!rec.constraint) return;
  // The bodies are reached through the constraint, so they are woken before it goes and must still
  // exist here. The world holds only a raw pointer, so removal comes before the reset.
  Wake(rec.constraint->getRigidBodyA());
  Wake(rec.constraint->getRigidBodyB());
  world_->removeConstraint(rec.constraint.get());
  rec.constraint.reset();
  rec.serialA = rec.serialB = 0;
}

// Matches the serials noted at build time, so it finds the right joints even if connectedBody has
// been changed since.
void PhysicsScene::DropJointsOf(const BodyRec& body) {
  for (auto& j : joints_)
    if (j->constraint && (j->serialA == body.serial || j->serialB == body.serial)) DropJoint(*j);
}

}  // namespace engine::detail
