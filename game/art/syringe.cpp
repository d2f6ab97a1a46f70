/*
 * Builds the syringe's meshes, its materials and the animator controller that dips it and brings
 * it back. The needle, glass and liquid are placed from the same barrel constants, so changing
 * those moves the parts together, while the plunger is modelled around its own origin so that its
 * object can slide. The clips address the pivot by name, and Aim starts from the pose in which
 * Injection ends.
 */
#include "game/art/syringe.h"

#include "engine/anim/clip.h"
#include "game/art/mesh_builder.h"

namespace game::art {
namespace {

constexpr glm::vec4 kSteel{0.78f, 0.8f, 0.86f, 1.0f};
constexpr glm::vec4 kNeedle{0.3f, 0.32f, 0.4f, 1.0f};
constexpr glm::vec4 kCollar{1.0f, 0.85f, 0.2f, 1.0f};
constexpr glm::vec4 kGlass{0.82f, 0.94f, 1.0f, 0.28f};
constexpr glm::vec4 kRubber{0.16f, 0.14f, 0.2f, 1.0f};
constexpr glm::vec4 kPlastic{0.97f, 0.97f, 1.0f, 1.0f};

// Where the pivot dips to while the syringe draws a potion: down toward the shelf, tipped so
// the point faces it.
constexpr glm::vec3 kDipPosition{0.0f, -0.45f, 0.6f};
constexpr glm::vec3 kDipEuler{-35.0f, 0.0f, 0.0f};
// The dip takes the first 0.35 s of the 1.2 s injection, which leaves 0.85 s of holding still.
constexpr float kDipSeconds = 0.35f;
constexpr float kInjectionSeconds = 1.2f;
constexpr float kAimSeconds = 0.6f;

}  // namespace

SyringeMeshes BuildSyringeMeshes() {
  SyringeMeshes m;
  {
    MeshBuilder b;
    // A long, dark needle reads against skin and sky alike, and its bright collar shows where
    // the point begins.
    b.Tube({0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.026f, 0.0f, Solid(kNeedle), 6);
    b.Tube({0.0f, 0.25f, 0.0f}, {0.0f, 0.3f, 0.0f}, 0.045f, 0.045f, Solid(kCollar), 8);
    // This hub widens from 0.035 to 0.07 and ends exactly at kBarrelBottom, so needle and barrel
    // join without a gap.
    b.Tube({0.0f, 0.3f, 0.0f}, {0.0f, kBarrelBottom, 0.0f}, 0.035f, 0.07f, Solid(kSteel), 6);
    m.needle = b.Build("SyringeNeedle");
  }
  {
    MeshBuilder b;
    b.Tube({0.0f, kBarrelBottom, 0.0f}, {0.0f, kBarrelTop, 0.0f}, 0.12f, 0.12f, Solid(kGlass), 10);
    b.Box({0.0f, kBarrelTop, 0.0f}, {0.24f, 0.018f, 0.07f}, Solid(kGlass));
    m.barrel = b.Build("SyringeBarrel");
  }
  {
    MeshBuilder b;
    // A radius of 0.105 inside the glass's 0.12, with both ends set in from the barrel's, keeps
    // the liquid's surfaces from coinciding with the glass.
    b.Tube({0.0f, kBarrelBottom + 0.01f, 0.0f}, {0.0f, kBarrelTop - 0.04f, 0.0f}, 0.105f, 0.105f,
           Solid(glm::vec4(1.0f)), 10);
    m.liquid = b.Build("SyringeLiquid");
  }
  {
    MeshBuilder b;
    // The stopper reaches 0.02 below the object's origin, so at kPlungerIn (0.38) its lower face
    // sits at 0.36, exactly kBarrelBottom. At kPlungerOut (1.16) its top is at 1.21, still inside
    // the barrel that ends at 1.26.
    b.Tube({0.0f, -0.02f, 0.0f}, {0.0f, 0.05f, 0.0f}, 0.104f, 0.104f, Solid(kRubber), 10);
    b.Tube({0.0f, 0.05f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.03f, 0.03f, Solid(kPlastic), 6);
    b.Tube({0.0f, 1.0f, 0.0f}, {0.0f, 1.04f, 0.0f}, 0.14f, 0.14f, Solid(kPlastic), 10);
    m.plunger = b.Build("SyringePlunger");
  }
  return m;
}

SyringeMaterials BuildSyringeMaterials() {
  SyringeMaterials m;
  m.steel = std::make_shared<engine::Material>("Standard", "SyringeSteel");
  m.glass = std::make_shared<engine::Material>("Standard", "SyringeGlass");
  m.glass->SetTransparent(true);
  m.liquid = std::make_shared<engine::Material>("Liquid", "SyringeLiquid");
  m.liquid->SetFloat("_LiquidAmount", 0.0f);
  m.liquid->SetTransparent(true);
  m.plunger = std::make_shared<engine::Material>("Standard", "SyringePlunger");
  m.drip = std::make_shared<engine::Material>("Particles", "SyringeDrip");
  return m;
}

std::shared_ptr<const engine::AnimatorController> SyringeAnimatorController() {
  auto dip = std::make_shared<engine::Clip>(kSyringeInjectionState, kInjectionSeconds);
  // The last two keys are equal, which is what holds the dipped pose until the clip ends.
  dip->AddPositionCurve(
      kSyringePivot,
      {{0.0f, glm::vec3(0.0f)}, {kDipSeconds, kDipPosition}, {kInjectionSeconds, kDipPosition}});
  dip->AddEulerCurve(
      kSyringePivot,
      {{0.0f, glm::vec3(0.0f)}, {kDipSeconds, kDipEuler}, {kInjectionSeconds, kDipEuler}});
  auto aim = std::make_shared<engine::Clip>(kSyringeAimState, kAimSeconds);
  // The first key repeats Injection's last pose, so going from Injection to Aim does not jump;
  // change both through the shared dip constants.
  aim->AddPositionCurve(kSyringePivot, {{0.0f, kDipPosition}, {kAimSeconds, glm::vec3(0.0f)}});
  aim->AddEulerCurve(kSyringePivot, {{0.0f, kDipEuler}, {kAimSeconds, glm::vec3(0.0f)}});

  auto controller = std::make_shared<engine::AnimatorController>("Syringe");
  controller->AddState(kSyringeIdleState, 1.0f, true);
  controller->AddState(kSyringeInjectionState, dip);
  controller->AddState(kSyringeAimState, aim);
  controller->SetDefaultState(kSyringeIdleState);
  return controller;
}

}  // namespace game::art
