#pragma once
// The mutant body template (a detached object tree; OnLaunch holds it for the whole run):
//
//   MutantBody             BodyDataController
//     Model (child 0)      Animator: "Idle" (default), "Start", "Weapon", "OrcIdle",
//                                    "Roar1", "Roar2" (back to "OrcIdle"), "Roar" (back to
//                                    "Idle")
//       RightHand                    the weapon's seat
//         WeaponPlacer               WeaponPositionSetter; the mount poses below it
//       Head Body Arms Legs          the human parts (active)
//       BUNNY ... HUMANTORCH         one group per animal (active), MutantParts
//         BUNNY_Head ... BUNNY_Legs  the animal's parts (inactive)
//     Weapons              the weapon root (hideWeapon), under it Hammer, Spear, Shield
//
// Every part object carries a SkinnedMeshRenderer, BodyGetter, BodyPartAnimate, BakeMesh and
// MaterialChanger, and sits at local scale 0.34 (the bake scale). Human parts bake their
// collider as soon as the laboratory starts (onAwake); arm parts relay the weapon events to the
// placer.

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace game::art {

// The names of the animator's states the game plays.
inline constexpr const char* kStartState = "Start";
inline constexpr const char* kWeaponState = "Weapon";
inline constexpr const char* kOrcIdleState = "OrcIdle";
inline constexpr const char* kRoar1State = "Roar1";  // the map boss's roars
inline constexpr const char* kRoar2State = "Roar2";
inline constexpr const char* kRoarState = "Roar";

[[nodiscard]] std::shared_ptr<const engine::AnimatorController> BodyAnimatorController();

// A new template tree; call once per run (it builds every mesh).
[[nodiscard]] std::unique_ptr<engine::GameObject> BuildBodyTemplate();

}  // namespace game::art
