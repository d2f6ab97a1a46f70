#pragma once
// The laboratory's syringe, low-poly and flat-shaded. The model stands along +y with the
// needle's point at its origin, so tilting the model about its origin turns the point onto a
// body part:
//
//   Needle   a thin steel cone, point at y = 0
//   Barrel   a clear glass tube from y = kBarrelBottom to kBarrelTop, with finger grips
//   Liquid   the potion inside the barrel ("Liquid" shader: "_LiquidAmount" 0..1 of its height)
//   Plunger  the rod and thumb rest; its object's local y runs from kPlungerIn (pushed in, the
//            syringe empty) to kPlungerOut (drawn, the syringe full)

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace game::art {

inline constexpr float kBarrelBottom = 0.36f;
inline constexpr float kBarrelTop = 1.26f;
inline constexpr float kPlungerIn = 0.38f;
inline constexpr float kPlungerOut = 1.16f;

struct SyringeMeshes {
  std::shared_ptr<engine::Mesh> needle;
  std::shared_ptr<engine::Mesh> barrel;
  std::shared_ptr<engine::Mesh> liquid;
  std::shared_ptr<engine::Mesh> plunger;
};
[[nodiscard]] SyringeMeshes BuildSyringeMeshes();

struct SyringeMaterials {
  std::shared_ptr<engine::Material> steel;
  std::shared_ptr<engine::Material> glass;   // see-through
  std::shared_ptr<engine::Material> liquid;  // empty until the first fill
  std::shared_ptr<engine::Material> plunger;
  std::shared_ptr<engine::Material> drip;
};
[[nodiscard]] SyringeMaterials BuildSyringeMaterials();

// The names of the syringe animator's states the laboratory plays.
inline constexpr const char* kSyringeIdleState = "Idle";
inline constexpr const char* kSyringeInjectionState = "Injection";
inline constexpr const char* kSyringeAimState = "Aim";
// The object the syringe's clips move, under the animator's object.
inline constexpr const char* kSyringePivot = "Pivot";

// "Idle" (default, moves nothing); "Injection": the syringe dips toward the shelf and holds
// while it fills; "Aim": back up to its rest pose, ready to inject.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> SyringeAnimatorController();

}  // namespace game::art
