#pragma once
// Where the fight's pieces sit on a mutant body's model (the body's first child, the object
// that carries its animator): names and rest poses in the model's own space, shared by the
// fight rig that adds them and the clips and timelines that key them. The model faces +z and
// stands on y = 0, about 1.7 units tall.

#include <glm/glm.hpp>

namespace game::art::rig {

// Limb hitboxes (inactive between blows).
inline constexpr const char* kFistL = "FistL";
inline constexpr const char* kFistR = "FistR";
inline constexpr const char* kFootL = "FootL";
inline constexpr const char* kFootR = "FootR";
inline constexpr glm::vec3 kFistLRest{-0.41f, 0.86f, 0.15f};
inline constexpr glm::vec3 kFistRRest{0.41f, 0.86f, 0.15f};
inline constexpr glm::vec3 kFootLRest{-0.15f, 0.1f, 0.05f};
inline constexpr glm::vec3 kFootRRest{0.15f, 0.1f, 0.05f};

// Hurtboxes: a sphere on the head, boxes on the body and the legs.
inline constexpr const char* kHurtHead = "HurtHead";
inline constexpr const char* kHurtBody = "HurtBody";
inline constexpr const char* kHurtLegs = "HurtLegs";
inline constexpr glm::vec3 kHeadCenter{0.0f, 1.45f, 0.0f};
inline constexpr float kHeadRadius = 0.22f;
inline constexpr glm::vec3 kBodyCenter{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kBodySize{0.5f, 0.6f, 0.35f};
inline constexpr glm::vec3 kLegsCenter{0.0f, 0.45f, 0.0f};
inline constexpr glm::vec3 kLegsSize{0.4f, 0.9f, 0.3f};

// Effect objects the finishing timelines switch on, the fever effect and the suit.
inline constexpr const char* kHitEffect = "HitEffect";
inline constexpr const char* kStunned = "Stunned";
inline constexpr const char* kFever = "Fever";
inline constexpr const char* kSuit = "PantherSuit";
inline constexpr glm::vec3 kStunnedAt{0.0f, 1.85f, 0.0f};

// The ragdoll: the model itself is the pelvis, the root of the chain; the other limbs are
// objects under it, each a rigid body with a solid box (a sphere for the head) centred on its
// object and a joint to its parent limb at `joint` (in the limb's own space). The body parts
// ride on the limbs that carry them: the head parts on the head, the torso and arm parts on the
// chest, the leg parts on the pelvis. Boxes of limbs that are not jointed to each other do not
// overlap in the rest pose.
inline constexpr glm::vec3 kPelvisCenter{0.0f, 0.85f, 0.0f};
inline constexpr glm::vec3 kPelvisSize{0.34f, 0.2f, 0.25f};
inline constexpr float kPelvisMass = 12.0f;

enum class LimbJoint { Ball, Hinge };

struct Limb {
  const char* name;
  const char* parent;  // an earlier limb of the table; null: the pelvis (the model)
  glm::vec3 center;    // in the model's space
  glm::vec3 size;      // the box; x is the head's sphere radius
  glm::vec3 joint;     // the joint's anchor in the limb's space
  LimbJoint kind;
  float mass;
};

inline constexpr const char* kChest = "RagdollChest";
inline constexpr const char* kHead = "RagdollHead";
// clang-format off
inline constexpr Limb kLimbs[] = {
    {kChest, nullptr, {0.0f, 1.15f, 0.0f}, {0.45f, 0.4f, 0.3f}, {0.0f, -0.2f, 0.0f}, LimbJoint::Ball, 12.0f},
    {kHead, kChest, {0.0f, 1.45f, 0.0f}, {0.18f, 0.0f, 0.0f}, {0.0f, -0.15f, 0.0f}, LimbJoint::Ball, 5.0f},
    {"RagdollUpperArmL", kChest, {-0.36f, 1.15f, 0.0f}, {0.12f, 0.3f, 0.12f}, {0.0f, 0.15f, 0.0f}, LimbJoint::Ball, 3.0f},
    {"RagdollLowerArmL", "RagdollUpperArmL", {-0.36f, 0.85f, 0.0f}, {0.1f, 0.3f, 0.1f}, {0.0f, 0.15f, 0.0f}, LimbJoint::Hinge, 2.0f},
    {"RagdollUpperArmR", kChest, {0.36f, 1.15f, 0.0f}, {0.12f, 0.3f, 0.12f}, {0.0f, 0.15f, 0.0f}, LimbJoint::Ball, 3.0f},
    {"RagdollLowerArmR", "RagdollUpperArmR", {0.36f, 0.85f, 0.0f}, {0.1f, 0.3f, 0.1f}, {0.0f, 0.15f, 0.0f}, LimbJoint::Hinge, 2.0f},
    {"RagdollUpperLegL", nullptr, {-0.1f, 0.55f, 0.0f}, {0.14f, 0.4f, 0.14f}, {0.0f, 0.2f, 0.0f}, LimbJoint::Ball, 5.0f},
    {"RagdollLowerLegL", "RagdollUpperLegL", {-0.1f, 0.18f, 0.0f}, {0.12f, 0.34f, 0.12f}, {0.0f, 0.17f, 0.0f}, LimbJoint::Hinge, 3.0f},
    {"RagdollUpperLegR", nullptr, {0.1f, 0.55f, 0.0f}, {0.14f, 0.4f, 0.14f}, {0.0f, 0.2f, 0.0f}, LimbJoint::Ball, 5.0f},
    {"RagdollLowerLegR", "RagdollUpperLegR", {0.1f, 0.18f, 0.0f}, {0.12f, 0.34f, 0.12f}, {0.0f, 0.17f, 0.0f}, LimbJoint::Hinge, 3.0f},
};
// clang-format on

}  // namespace game::art::rig
