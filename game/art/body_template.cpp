/*
 * Builds one detached body tree holding the human parts, a set of parts for every animal and the
 * three weapons, along with the animator controller the tree plays. BuildBodyTemplate makes the
 * materials first, then the weapons, because AddPart hands the weapon placer to the arm parts.
 * Human and animal parts go through the same AddPart and differ in mesh, parent and one flag. The
 * pointers that tie the tree together end up in BodyDataController for human parts and weapons, in
 * a MutantParts per animal, and in the placer for the mount poses.
 */
#include "game/art/body_template.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/art/body_meshes.h"
#include "game/body/bake_mesh.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_getter.h"
#include "game/body/body_part_animate.h"
#include "game/body/material_changer.h"
#include "game/body/mutant_parts.h"
#include "game/body/weapon_position_setter.h"

namespace game::art {
namespace {

// Where the weapon sits: the right hand, under the body's model object.
constexpr glm::vec3 kRightHand{0.41f, 0.86f, 0.0f};

struct Shared {
  std::shared_ptr<engine::Material> skin;
  std::shared_ptr<engine::Material> metal;
};

// The morph's designer values for a part: two-shape heads grow their features in after the
// part has grown to half size; one-shape parts grow all the way in one stage.
void SetMorph(BodyPartAnimate& morph, const engine::Mesh& mesh) {
  if (mesh.blendShapeCount() > 1) {
    morph._AnimationIndex = mesh.GetBlendShapeIndex("Features");
    morph._SecondAnimationIndex = mesh.GetBlendShapeIndex("Shrink");
    return;
  }
  // Both stages point at the single shape, index 0, as there is no second one to name.
  morph._AnimationIndex = 0;
  morph._SecondAnimationIndex = 0;
  morph.secondSkinnedTo = 0.0f;
}

// `human` decides two things at once: a human part starts active with onAwake set on its baker, an
// animal part starts inactive with it clear. `mesh` must not be null, since its shape count is
// read here.
engine::GameObject* AddPart(engine::GameObject& parent, const std::string& name, BodyType type,
                            std::shared_ptr<engine::Mesh> mesh, const Shared& shared, bool human,
                            WeaponPositionSetter* placer) {
  engine::GameObject* part = parent.AddChild(name);
  part->transform().SetLocalPosition(PartPivot(type));
  // Undoes the enlargement of the part meshes: a point 0.34 m from the pivot is stored at 1.0, and
  // 1.0 * 0.34 gives 0.34 m again.
  part->transform().SetLocalScale(glm::vec3(kPartScale));
  auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
  // One zero weight per shape, so the part starts undeformed. This must come before the move
  // below, which leaves `mesh` empty.
  renderer->blendShapeWeights.assign(static_cast<size_t>(mesh->blendShapeCount()), 0.0f);
  renderer->sharedMesh = std::move(mesh);
  renderer->SetSharedMaterial(shared.skin);
  part->AddComponent<BodyGetter>()->_bodyType = type;
  // Takes the mesh from the renderer because the local pointer has been moved from.
  SetMorph(*part->AddComponent<BodyPartAnimate>(), *renderer->sharedMesh);
  auto* baker = part->AddComponent<BakeMesh>();
  baker->onAwake = human;
  if (type == BodyType::ARMS) baker->_setter = placer;
  part->AddComponent<MaterialChanger>();
  part->SetActive(human);
  return part;
}

engine::GameObject* AddWeaponModel(engine::GameObject& root, const char* name,
                                   std::shared_ptr<engine::Mesh> mesh, const Shared& shared) {
  engine::GameObject* model = root.AddChild(name);
  model->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(mesh);
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared.metal);
  model->SetActive(false);
  return model;
}

engine::GameObject* AddMountPose(engine::GameObject& placer, const char* name,
                                 const glm::vec3& position, const glm::vec3& euler) {
  engine::GameObject* pose = placer.AddChild(name);
  pose->transform().SetLocalPosition(position);
  pose->transform().SetLocalEulerAngles(euler);
  return pose;
}

// The weapon root with its three models, and the placer with their mount poses.
WeaponPositionSetter* AddWeapons(engine::GameObject& root, engine::GameObject& model,
                                 BodyDataController& controller, const Shared& shared) {
  // The root hangs beside Model, not under the hand; its link to the hand is the placer, which
  // gets the root and the mount poses.
  engine::GameObject* weapons = root.AddChild("Weapons");
  engine::GameObject* hammer = AddWeaponModel(*weapons, "Hammer", HammerMesh(), shared);
  engine::GameObject* spear = AddWeaponModel(*weapons, "Spear", SpearMesh(), shared);
  engine::GameObject* shield = AddWeaponModel(*weapons, "Shield", ShieldMesh(), shared);
  controller.hideWeapon = weapons;
  controller.weapons = {hammer, spear, shield};

  engine::GameObject* hand = model.AddChild("RightHand");
  hand->transform().SetLocalPosition(kRightHand);
  engine::GameObject* placerObject = hand->AddChild("WeaponPlacer");
  auto* placer = placerObject->AddComponent<WeaponPositionSetter>();
  placer->weapon = weapons;
  placer->_weaponPos = {
      {hammer, AddMountPose(*placerObject, "HammerMount", {0.0f, -0.02f, -0.02f}, {-10, 0, 0})},
      {spear, AddMountPose(*placerObject, "SpearMount", {0.0f, -0.05f, -0.03f}, {-15, 0, 0})},
      {shield, AddMountPose(*placerObject, "ShieldMount", {0.06f, 0.12f, -0.1f}, {0, -20, 0})},
  };
  return placer;
}

}  // namespace

// The controller is a function-local static: the first call builds it and later calls return the
// same const object, so every template shares it.
std::shared_ptr<const engine::AnimatorController> BodyAnimatorController() {
  static const std::shared_ptr<const engine::AnimatorController> kController = [] {
    auto c = std::make_shared<engine::AnimatorController>("Mutant");
    c->AddState("Idle", 2.0f, true);
    // No transition added here leads out of this state or the weapon state, so leaving them is up
    // to whoever plays them.
    c->AddState(kStartState, 1.2f, false);
    c->AddState(kWeaponState, 1.0f, false);
    c->AddState(kOrcIdleState, 2.0f, true);
    // The map's bosses roar once, swelling up, and settle back into their idle.
    auto roar1 = std::make_shared<engine::Clip>(kRoar1State, 1.0f);
    // The scale starts and ends at 1.0 and the last key falls on the clip's 1.0 s length, so the
    // return to idle shows no jump in size.
    roar1->AddScaleCurve(
        "", {{0.0f, glm::vec3(1.0f)}, {0.3f, glm::vec3(1.15f)}, {1.0f, glm::vec3(1.0f)}});
    auto roar2 = std::make_shared<engine::Clip>(kRoar2State, 1.2f);
    roar2->AddScaleCurve("", {{0.0f, glm::vec3(1.0f)},
                              {0.25f, glm::vec3(1.2f, 1.25f, 1.2f)},
                              {0.6f, glm::vec3(1.1f)},
                              {1.2f, glm::vec3(1.0f)}});
    // The hop peaks at 0.25 s together with the swelling, 0.08 up, but lands at 0.5 s while the
    // scale takes until 1.2 s to settle.
    roar2->AddPositionCurve(
        "",
        {{0.0f, glm::vec3(0.0f)}, {0.25f, glm::vec3(0.0f, 0.08f, 0.0f)}, {0.5f, glm::vec3(0.0f)}});
    c->AddState(kRoar1State, roar1);
    c->AddState(kRoar2State, roar2);
    for (const char* roar : {kRoar1State, kRoar2State}) {
      engine::AnimatorTransition back;
      back.from = roar;
      back.to = kOrcIdleState;
      back.hasExitTime = true;
      back.exitTime = 1.0f;
      c->AddTransition(back);
    }
    // The collection book's cheer after an upgrade or unlock; it settles back into idling.
    c->AddState(kRoarState, 1.0f, false);
    engine::AnimatorTransition settle;
    settle.from = kRoarState;
    settle.to = "Idle";
    settle.hasExitTime = true;
    c->AddTransition(settle);
    c->SetDefaultState("Idle");
    return c;
  }();
  return kController;
}

std::unique_ptr<engine::GameObject> BuildBodyTemplate() {
  Shared shared;
  shared.skin = std::make_shared<engine::Material>("Standard", "MutantSkin");
  shared.metal = std::make_shared<engine::Material>("Standard", "Weapon");
  auto silhouette = std::make_shared<engine::Material>("Silhouette", "MutantSilhouette");
  silhouette->SetColor({0.09f, 0.07f, 0.16f, 1.0f});

  auto root = engine::GameObject::CreateDetached("MutantBody");
  auto* controller = root->AddComponent<BodyDataController>();
  controller->hideMaterial = silhouette;
  // Model has to be added before Weapons to keep its place as child 0.
  engine::GameObject* model = root->AddChild("Model");
  model->AddComponent<engine::Animator>()->runtimeAnimatorController = BodyAnimatorController();

  WeaponPositionSetter* placer = AddWeapons(*root, *model, *controller, shared);

  // The order must follow Index(type), which picks both the name here and the slot in the part
  // arrays.
  static constexpr const char* kPartNames[kBodyTypeCount] = {"Head", "Body", "Arms", "Legs"};
  for (BodyType type : kBodyTypes) {
    const char* name = kPartNames[Index(type)];
    controller->_bodyParts[static_cast<size_t>(Index(type))] =
        AddPart(*model, name, type, PartMesh(HumanLook(), type, false, name), shared, true, placer);
  }
  for (int a = 0; a < kMutatedPartsCount; ++a) {
    const MutatedParts animal = AnimalAt(a);
    const std::string animalName(ToString(animal));
    // The group itself stays active and just its parts are off, so a single part can be shown by
    // activating that part.
    engine::GameObject* group = model->AddChild(animalName);
    auto* parts = group->AddComponent<MutantParts>();
    parts->_mutantType = animal;
    for (BodyType type : kBodyTypes) {
      const std::string name = animalName + "_" + kPartNames[Index(type)];
      parts->_mutantData._parts[static_cast<size_t>(Index(type))] =
          AddPart(*group, name, type, PartMesh(LookOf(animal), type, true, name.c_str()), shared,
                  false, placer);
    }
  }
  return root;
}

}  // namespace game::art
