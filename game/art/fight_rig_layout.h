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

// Centre of the solid shape the body falls with as a ragdoll.
inline constexpr glm::vec3 kRagdollCenter{0.0f, 0.85f, 0.0f};
inline constexpr glm::vec3 kRagdollSize{0.5f, 1.7f, 0.35f};

}  // namespace game::art::rig
