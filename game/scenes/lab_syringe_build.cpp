#include "game/scenes/lab_syringe_build.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/art/mesh_builder.h"
#include "game/art/syringe.h"
#include "game/lab/wobble.h"

namespace game::scenes {
namespace {

engine::MeshRenderer* AddMesh(engine::GameObject& parent, const char* name,
                              const std::shared_ptr<engine::Mesh>& mesh,
                              const std::shared_ptr<engine::Material>& material) {
  return art::AddMesh(*parent.AddChild(name), mesh, material);
}

// The drip at the point: slow drops falling off the needle, and a faint glow of the potion.
engine::ParticleSystem* AddDrip(engine::GameObject& model, const char* name, bool drops,
                                const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* o = model.AddChild(name);
  o->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the cone opens downwards
  auto* drip = o->AddComponent<engine::ParticleSystem>();
  drip->material = material;
  drip->shape = engine::ParticleShape::Cone;
  drip->shapeAngle = drops ? 4.0f : 30.0f;
  drip->shapeRadius = 0.01f;
  drip->rateOverTime = drops ? 3.0f : 10.0f;
  drip->startLifetime = drops ? engine::ParticleRange(0.5f, 0.7f) : engine::ParticleRange(0.3f);
  drip->startSpeed = drops ? engine::ParticleRange(0.05f, 0.1f) : engine::ParticleRange(0.15f);
  drip->startSize = drops ? engine::ParticleRange(0.035f, 0.05f) : engine::ParticleRange(0.08f);
  drip->gravityModifier = drops ? 0.12f : 0.0f;
  drip->simulationSpace = engine::ParticleSimulationSpace::World;
  drip->randomSeed = drops ? 7u : 11u;
  return drip;
}

}  // namespace

SyringeParts BuildSyringe(const SyringeLayout& layout) {
  engine::World& w = engine::World::Current();
  const art::SyringeMeshes meshes = art::BuildSyringeMeshes();
  const art::SyringeMaterials materials = art::BuildSyringeMaterials();

  SyringeParts parts;
  parts.root = w.CreateObject("Syringe");
  parts.root->transform().SetPosition(layout.start);
  engine::GameObject* pivot = parts.root->AddChild(art::kSyringePivot);
  engine::GameObject* model = pivot->AddChild("Model");
  model->transform().SetLocalScale(glm::vec3(layout.modelScale));
  // The syringe leans off its point, so while the point sits on a part (the model turns its up
  // onto the surface) the barrel and the plunger stand up and to the right of it, beside the
  // body, and never point at the camera over the face.
  engine::GameObject* lean = model->AddChild("Lean");
  const glm::vec3 leaned = glm::normalize(layout.lean);
  lean->transform().SetLocalRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), leaned));

  AddMesh(*lean, "Needle", meshes.needle, materials.steel);
  AddMesh(*lean, "Barrel", meshes.barrel, materials.glass)->castShadows = false;
  engine::MeshRenderer* liquid = AddMesh(*lean, "Liquid", meshes.liquid, materials.liquid);
  liquid->gameObject().AddComponent<Wobble>();
  engine::MeshRenderer* plunger = AddMesh(*lean, "Plunger", meshes.plunger, materials.plunger);
  plunger->transform().SetLocalPosition({0.0f, art::kPlungerIn, 0.0f});
  engine::ParticleSystem* drops = AddDrip(*lean, "Drip", true, materials.drip);
  engine::ParticleSystem* glow = AddDrip(*lean, "DripGlow", false, materials.drip);

  parts.tariur = model->AddComponent<Tariur>();
  parts.tariur->_drip = {drops, glow};
  parts.tariur->_tariur = liquid;
  parts.tariur->duration = 0.9f;
  parts.tariur->tariurDuration = 0.7f;
  parts.tariur->inValue = 0.92f;
  parts.tariur->outValue = 0.0f;
  parts.tariur->_bariul = &plunger->gameObject();
  parts.tariur->_inValue = art::kPlungerIn;
  parts.tariur->_outValue = art::kPlungerOut;

  parts.animator = parts.root->AddComponent<engine::Animator>();
  parts.animator->runtimeAnimatorController = art::SyringeAnimatorController();
  parts.animator->SetEnabled(false);

  parts.sensor = parts.root->AddComponent<InjectionDetector>();
  parts.sensor->_tariur = parts.tariur;
  parts.sensor->injection = model;
  parts.sensor->_layerMask = layout.bodyLayers;
  parts.sensor->rotationSpeed = 7.0f;
  // At rest the barrel stands up and a little to the right, the point down toward the body.
  parts.sensor->defaultRotation =
      glm::degrees(glm::eulerAngles(glm::rotation(leaned, glm::normalize(layout.restLean))));
  model->transform().SetEulerAngles(parts.sensor->defaultRotation);
  parts.sensor->_rotation = pivot;
  // The part under the point lights up bright (the colour multiplies the part's own).
  parts.sensor->colorTo = {1.5f, 1.5f, 1.3f, 1.0f};
  parts.sensor->colorFrom = {1.0f, 1.0f, 1.0f, 1.0f};
  parts.sensor->startPosition = layout.start;

  parts.drag = w.CreateObject("SyringeDrag")->AddComponent<InjectionController>();
  parts.drag->injection = parts.root;
  parts.drag->moveLimitsX = layout.limitsX;
  parts.drag->moveLimitsY = layout.limitsY;
  parts.drag->_sensitivity = layout.sensitivity;
  parts.drag->returnSeconds = 0.35f;
  parts.drag->_detector = parts.sensor;
  parts.drag->_tariur = parts.tariur;
  parts.sensor->_injectionController = parts.drag;
  return parts;
}

}  // namespace game::scenes
