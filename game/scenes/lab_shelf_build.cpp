// The laboratory's potion shelf: the vial slot template and the shelf that copies it once per
// potion, in a carousel of world objects along the bottom of the view.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/mesh_builder.h"
#include "game/scenes/lab_ui_build.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

using art::AddMesh;

// ---- Meshes ------------------------------------------------------------------------------

// Flat-shaded: every face has its own vertices.
std::shared_ptr<engine::Mesh> Finish(std::shared_ptr<engine::Mesh> mesh,
                                     std::vector<glm::vec3> vertices, std::vector<uint32_t> indices,
                                     std::vector<glm::vec2> uv = {}) {
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(indices));
  if (!uv.empty()) mesh->SetUVs(std::move(uv));
  mesh->RecalculateNormals();
  return mesh;
}

// A quad facing -z (towards the camera), UVs 0..1.
std::shared_ptr<engine::Mesh> Quad(glm::vec2 size) {
  const glm::vec2 h = size * 0.5f;
  return Finish(std::make_shared<engine::Mesh>("Quad"),
                {{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}},
                {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

std::shared_ptr<engine::Mesh> Box(glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  std::vector<glm::vec3> v;
  std::vector<uint32_t> idx;
  // Each face: a corner, then two edges spanning it clockwise seen from outside.
  const auto face = [&](glm::vec3 o, glm::vec3 a, glm::vec3 b) {
    const auto base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {o, o + b, o + a + b, o + a});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  face({-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, size.y, 0});  // front (-z)
  face({h.x, -h.y, h.z}, {-size.x, 0, 0}, {0, size.y, 0});   // back
  face({-h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0});  // left
  face({h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0});   // right
  face({-h.x, h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z});   // top
  face({-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z});  // bottom
  return Finish(std::make_shared<engine::Mesh>("Box"), std::move(v), std::move(idx));
}

// An upright cylinder centred on the origin, its sides and both caps.
std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments = 14) {
  std::vector<glm::vec3> v;
  std::vector<uint32_t> idx;
  const float h = height * 0.5f;
  const auto at = [&](int i, float y) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    return glm::vec3(radius * std::sin(a), y, -radius * std::cos(a));
  };
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 b0 = at(i, -h), b1 = at(i + 1, -h), t0 = at(i, h), t1 = at(i + 1, h);
    auto base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {b0, t0, t1, b1});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {glm::vec3(0, h, 0), t1, t0});
    idx.insert(idx.end(), {base, base + 1, base + 2});
    base = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {glm::vec3(0, -h, 0), b0, b1});
    idx.insert(idx.end(), {base, base + 1, base + 2});
  }
  return Finish(std::make_shared<engine::Mesh>("Cylinder"), std::move(v), std::move(idx));
}

// ---- Materials and pieces ----------------------------------------------------------------

std::shared_ptr<engine::Material> Paint(const std::string& shader, glm::vec4 color,
                                        bool transparent = false) {
  auto material = std::make_shared<engine::Material>(shader);
  material->SetColor(color);
  material->SetTransparent(transparent);
  return material;
}

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, glm::vec3 at) {
  engine::GameObject* child = parent.AddChild(name);
  child->transform().SetLocalPosition(at);
  return child;
}

engine::ParticleSystem* AddParticles(engine::GameObject& object, glm::vec4 color, bool idle) {
  auto* particles = object.AddComponent<engine::ParticleSystem>();
  particles->material = Paint("Particles", glm::vec4(1.0f), true);
  particles->startColor = color;
  particles->shape = engine::ParticleShape::Cone;
  particles->shapeRadius = 0.15f;
  particles->startSize = engine::ParticleRange(0.04f, 0.09f);
  if (idle) {  // a few bubbles rising from a full vial
    particles->rateOverTime = 4.0f;
    particles->startLifetime = engine::ParticleRange(0.8f, 1.4f);
    particles->startSpeed = engine::ParticleRange(0.2f, 0.4f);
    particles->shapeAngle = 10.0f;
  } else {  // one burst
    particles->looping = false;
    particles->playOnAwake = false;
    particles->duration = 0.6f;
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, 24}};
    particles->startLifetime = engine::ParticleRange(0.4f, 0.7f);
    particles->startSpeed = engine::ParticleRange(1.0f, 2.2f);
    particles->shapeAngle = 60.0f;
    particles->gravityModifier = 0.3f;
  }
  // Turned to emit upwards.
  object.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  return particles;
}

// A plate's face: a crisp painted pill of `color` in a white rim, `size` world units at `at`
// under `plate`, its word bold on a dark outline. Returns the word's label.
engine::Text* AddPlateFace(engine::GameObject& plate, const std::string& name, glm::vec2 size,
                           glm::vec3 at, glm::vec4 color, const std::string& label, int fontSize) {
  // A hundred canvas units to a world unit, so the painted face and the word share a scale.
  engine::GameObject* face = Child(plate, "Label", at);
  engine::RectTransform::Ensure(*face).SetSizeDelta(100.0f * size);
  face->transform().SetLocalScale(glm::vec3(0.01f));
  face->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  FaceStyle pill;
  pill.pixels = {256, static_cast<int>(std::lround(256.0f * size.y / size.x))};
  pill.radius = 0.45f * static_cast<float>(pill.pixels.y);
  pill.color = color;
  pill.rim = 8.0f;
  pill.highlight = 0.35f;
  pill.shade = 0.2f;
  engine::Image* image = AddImage(*face, glm::vec4(1.0f));
  image->sprite = FaceSprite("Plate_" + name, pill);
  image->raycastTarget = false;
  engine::Text* text = AddText(*AddStretched(*face, "Text"), label, fontSize);
  text->color = {1, 1, 1, 1};
  text->outlineColor = {0.08f, 0.04f, 0.18f, 1.0f};
  text->outlineWidth = 0.055f * static_cast<float>(fontSize);
  return text;
}

// A button a finger hits through the physics ray: a plate with a label, tagged for the input.
engine::GameObject* AddOfferButton(engine::GameObject& vial, const std::string& name,
                                   const std::string& tag, glm::vec4 color,
                                   const std::string& label, engine::Text** text) {
  // Authored large and shown at Poison::kOfferButtonScale, the size its pop ends at.
  const glm::vec3 plate{5.2f, 2.3f, 0.6f};
  engine::GameObject* button = Child(vial, name, {0.0f, -0.82f, -0.25f});
  button->SetTag(tag);
  button->transform().SetLocalScale(glm::vec3(Poison::kOfferButtonScale));
  button->AddComponent<engine::BoxCollider>()->size = plate;
  // The block behind the face, darker and tucked inside its rounded corners, gives it depth.
  AddMesh(*Child(*button, "Plate", {}), Box({3.8f, 1.7f, plate.z}),
          Paint("Standard", {0.55f * color.x, 0.55f * color.y, 0.55f * color.z, 1.0f}));
  engine::Text* t =
      AddPlateFace(*button, name, {plate.x, plate.y}, {0.0f, 0.0f, -0.35f}, color, label, 105);
  if (text != nullptr) *text = t;
  button->SetActive(false);
  return button;
}

// The vial: glass, liquid, cork and label, the cover with its chains, the lock, the two offer
// buttons, the undo button above, the particles and the infinite ring.
Poison* BuildVial(engine::GameObject& slot) {
  engine::GameObject* vial = Child(slot, "Vial", {});
  vial->AddComponent<engine::BoxCollider>()->size = {0.8f, 1.15f, 0.8f};
  auto* poison = vial->AddComponent<Poison>();
  poison->outValue = 0.85f;
  poison->inValue = 0.0f;
  poison->duration = 0.45f;

  AddMesh(*Child(*vial, "Glass", {}), Cylinder(0.36f, 1.05f),
          Paint("Standard", {0.85f, 0.95f, 1.0f, 0.35f}, true));
  auto liquidMaterial = Paint("Liquid", glm::vec4(1.0f));
  liquidMaterial->SetFloat("_LiquidAmount", poison->outValue);
  poison->_poison = AddMesh(*Child(*vial, "Liquid", {}), Cylinder(0.31f, 0.95f), liquidMaterial);
  AddMesh(*Child(*vial, "Cork", {0.0f, 0.6f, 0.0f}), Cylinder(0.2f, 0.16f),
          Paint("Standard", {0.62f, 0.42f, 0.25f, 1.0f}));
  poison->_Normal = AddMesh(*Child(*vial, "Label", {0.0f, -0.05f, -0.37f}), Quad({0.42f, 0.32f}),
                            Paint("Unlit", glm::vec4(1.0f), true));

  engine::GameObject* cover = Child(*vial, "NotPurchased", {});
  AddMesh(*cover, Cylinder(0.385f, 1.08f), Paint("Standard", {0.12f, 0.06f, 0.22f, 0.65f}, true));
  for (const float angle : {32.0f, -32.0f}) {
    engine::GameObject* link = Child(*cover, "Chain", {0.0f, 0.0f, -0.42f});
    link->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    poison->chain.emplace_back(AddMesh(*link, Box({1.0f, 0.08f, 0.05f}),
                                       Paint("Standard", {0.7f, 0.72f, 0.78f, 1.0f}, true)));
  }
  cover->SetActive(false);
  poison->_NotPurchased = cover;

  engine::GameObject* lock = Child(*vial, "Lock", {0.0f, 0.0f, -0.46f});
  AddMesh(*lock, Box({0.3f, 0.26f, 0.12f}), Paint("Standard", {1.0f, 0.78f, 0.2f, 1.0f}));
  auto unlock = std::make_shared<engine::AnimatorController>();
  unlock->AddState("Locked", 1.0f, true);
  unlock->AddState("Unlock", 0.5f, false);
  auto* lockAnimator = lock->AddComponent<engine::Animator>();
  lockAnimator->runtimeAnimatorController = unlock;
  poison->lockAnimation = lockAnimator;
  lock->SetActive(false);
  poison->_locked = lock;

  engine::Text* price = nullptr;
  poison->getPurchase = AddOfferButton(*vial, "Buy", "Buy", {0.2f, 0.72f, 0.3f, 1.0f}, "0", &price);
  poison->_moneyText = price;
  poison->getButton = AddOfferButton(*vial, "Video", "RVwatch", {0.25f, 0.5f, 0.95f, 1.0f},
                                     "<b>WATCH</b>", nullptr);

  // The undo button's collider lies two levels below the vial, as the input looks it up.
  engine::GameObject* undoHolder = Child(*vial, "UndoHolder", {0.0f, 0.88f, -0.2f});
  engine::GameObject* undo = Child(*undoHolder, "Undo", {});
  undo->SetTag("Undo");
  undo->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.36f, 0.3f};
  AddMesh(*undo, Box({0.34f, 0.24f, 0.1f}), Paint("Standard", {0.55f, 0.25f, 0.1f, 1.0f}));
  AddPlateFace(*undo, "Undo", {0.46f, 0.32f}, {0.0f, 0.0f, -0.06f}, {1.0f, 0.45f, 0.2f, 1.0f},
               "<b>UNDO</b>", 11);
  undo->SetActive(false);
  poison->_undoButton = undo;

  poison->_particle =
      AddParticles(*Child(*vial, "Bubbles", {0.0f, 0.45f, 0.0f}), glm::vec4(1.0f), true);
  poison->_particleSplash =
      AddParticles(*Child(*vial, "Splash", {0.0f, 0.55f, 0.0f}), glm::vec4(1.0f), false);
  poison->_particleSystems = {poison->_particle, poison->_particleSplash};
  poison->_Unlock = AddParticles(*Child(*vial, "UnlockBurst", {0.0f, 0.1f, -0.3f}),
                                 {1.0f, 0.85f, 0.3f, 1.0f}, false);

  engine::GameObject* ring = Child(*vial, "Infinite", {0.0f, -0.56f, 0.0f});
  AddMesh(*ring, Cylinder(0.48f, 0.04f, 20), Paint("Unlit", {0.4f, 1.0f, 0.95f, 0.8f}, true));
  ring->SetActive(false);
  poison->isInfiniteEffects = ring;
  return poison;
}

// One shelf slot: a holder (the carousel's element, with a rectangle the hints scroll to)
// whose first child is the vial.
engine::GameObject* BuildSlotTemplate(engine::GameObject& shelf) {
  engine::GameObject* slot = shelf.AddChild("PotionSlot");
  engine::RectTransform::Ensure(*slot).SetSizeDelta({1.2f, 1.6f});
  BuildVial(*slot);
  return slot;
}

}  // namespace

ShelfParts BuildShelf(const ShelfData& data, const ShelfLayout& layout) {
  engine::World& world = engine::World::Current();
  // The slot template waits under an inactive holder: copies of it come out active.
  engine::GameObject* templates = world.CreateObject("ShelfTemplates");
  templates->SetActive(false);
  engine::GameObject* slot = BuildSlotTemplate(*templates);

  engine::GameObject* shelfObject = world.CreateObject("Shelf");
  shelfObject->transform().SetPosition(layout.position);
  engine::GameObject* content = shelfObject->AddChild("ShelfContent");

  engine::GameObject* touch = AddCanvas("ShelfTouch", -10);
  engine::GameObject* band = AddStretched(*touch, "ShelfBand");
  engine::RectTransform& bandRect = *band->GetComponent<engine::RectTransform>();
  bandRect.SetAnchors({0.0f, 0.0f}, {1.0f, layout.touchBandTop});

  auto* scroll = shelfObject->AddComponent<engine::ScrollView>();
  scroll->content = content;
  scroll->viewport = &bandRect;
  scroll->spacing = layout.spacing;

  auto* shelf = shelfObject->AddComponent<GlassManager>();
  shelf->potion = slot;
  shelf->parentPotions = content;
  shelf->poisonData = data.potions;
  shelf->poisonCoins = data.prices;
  shelf->_scroll = scroll;
  shelf->interactableSprite = LabSprite("FightOn");
  shelf->UninteractableSprite = LabSprite("FightOff");
  return {shelf, scroll};
}

}  // namespace game::scenes
