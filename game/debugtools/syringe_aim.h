#pragma once
// Aiming the laboratory's syringe as a finger does, for the auto player and the end-to-end
// tests: where on a body part to aim, and how far to drag the finger to carry the tip there.

#include <glm/glm.hpp>

#include "game/body/body_types.h"

namespace engine {
class Collider;
}

namespace game {

class InjectionDetector;

// The syringe's tip sensor in the current laboratory; null outside it.
[[nodiscard]] InjectionDetector* SyringeTip();
// The collider of what the lab mutant's `part` shows: the animal part once it is mutated, else
// the human part; null when there is no mutant or part.
[[nodiscard]] engine::Collider* SyringeTarget(BodyType part);
// The laboratory's drag sensitivity (24, the scene's, when no drag is found).
[[nodiscard]] float SyringeSensitivity();

// A point of `part` that a ray along +z from depth `z` reaches first (where the player sees the
// part); the middle of its bounds when none is found.
[[nodiscard]] glm::vec3 SyringeSpotOn(const engine::Collider& part, float z);

// The finger's move in screen pixels that carries the syringe's tip from `tip` to `aim` (x and
// y): a drag across the whole `screen` moves the syringe a tenth of `sensitivity` world units.
[[nodiscard]] glm::vec2 SyringeFingerMove(const glm::vec3& tip, const glm::vec3& aim,
                                          float sensitivity, const glm::vec2& screen);

}  // namespace game
