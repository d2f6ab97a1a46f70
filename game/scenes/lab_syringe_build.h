#pragma once
// The laboratory's syringe as the designer lays it out, with its drag, tip sensor, liquid,
// plunger, drip and animator:
//
//   Syringe          InjectionDetector, Animator ("Injection", "Aim"); dragged; the ray's start
//     Pivot          the needle's pivot (reset after each injection); the clips move it
//       Model        tilts its point onto the part under the tip; Tariur
//         Lean         leans the syringe off its point to the right
//           Needle Barrel Liquid (Wobble) Plunger Drip DripGlow
//   SyringeDrag      InjectionController
//
// The root sits at the needle's point: the sensor casts from there along world +z.

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/lab/injection_controller.h"
#include "game/lab/injection_detector.h"
#include "game/lab/tariur.h"

namespace game::scenes {

struct SyringeLayout {
  glm::vec3 start{0.7f, 0.05f, 3.6f};  // the point's rest, in world space
  glm::vec2 limitsX{-0.85f, 0.85f};
  glm::vec2 limitsY{-1.25f, 0.95f};
  float sensitivity = 24.0f;  // a finger across the screen moves the syringe 2.4 units
  float modelScale = 0.6f;
  // Where the barrel points from the needle's point, in the model's own axes (its up is turned
  // onto the surface under the point), and in the world while the syringe rests.
  glm::vec3 lean{0.45f, 0.55f, 0.7f};
  glm::vec3 restLean{0.35f, 0.9f, -0.25f};
  // The mask of the body parts' colliders (the body template's parts lie on "Default").
  uint32_t bodyLayers = 1u;
};

struct SyringeParts {
  engine::GameObject* root = nullptr;
  InjectionDetector* sensor = nullptr;
  InjectionController* drag = nullptr;
  Tariur* tariur = nullptr;
  engine::Animator* animator = nullptr;  // starts disabled; the potion sequence enables it
};

SyringeParts BuildSyringe(const SyringeLayout& layout = {});

}  // namespace game::scenes
