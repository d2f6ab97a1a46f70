/*
 * Builds the fight's surroundings as children of one "Environment" object and puts the
 * LevelManagement that drives them on that object. The fixed pieces (ground, water, road) come
 * first, then a loop over the themes appends a water colour, sky, road material and scenery object
 * to the level's lists. Those lists run in parallel, so one theme index picks matching entries
 * from each. Scenery is assembled by small functions that add cones and boxes to a shared mesh
 * builder, which makes each set a single mesh.
 */
#include "game/art/fight_environment.h"

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "game/art/fight_meshes.h"
#include "game/art/mesh_builder.h"

namespace game::art {
namespace {

// Scenery stands in two rows behind the road, so the duel is never hidden.
void Palms(FightMeshBuilder& b) {
  // i & 1 is 1 for odd i, negative ones included, so odd palms stand one unit further back: i = -3
  // gives x = -9.6 and z = 7.5, i = -2 gives z = 6.5.
  for (int i = -3; i <= 3; ++i) {
    const glm::vec3 at{static_cast<float>(i) * 3.2f, 0.0f, 6.5f + static_cast<float>(i & 1)};
    b.Cone(at, 0.18f, 2.6f, {0.55f, 0.36f, 0.2f, 1.0f}, 5, 0.12f);
    b.Cone(at + glm::vec3(0, 2.4f, 0), 1.3f, 0.7f, {0.2f, 0.75f, 0.3f, 1.0f}, 7);
  }
}

void Trees(FightMeshBuilder& b) {
  for (int i = -4; i <= 4; ++i) {
    const glm::vec3 at{static_cast<float>(i) * 2.6f, 0.0f, 6.0f + 1.5f * static_cast<float>(i & 1)};
    b.Cone(at, 0.22f, 1.0f, {0.45f, 0.3f, 0.18f, 1.0f}, 5, 0.2f);
    // The cones overlap so that no gap shows: the trunk ends at 1.0, the lower crown spans 0.8 to
    // 3.0 and the upper one 1.9 to 3.5.
    b.Cone(at + glm::vec3(0, 0.8f, 0), 1.1f, 2.2f, {0.1f, 0.55f, 0.25f, 1.0f}, 6);
    b.Cone(at + glm::vec3(0, 1.9f, 0), 0.8f, 1.6f, {0.15f, 0.65f, 0.3f, 1.0f}, 6);
  }
}

void Rocks(FightMeshBuilder& b) {
  for (int i = -3; i <= 3; ++i) {
    const glm::vec3 at{static_cast<float>(i) * 3.4f, 0.0f, 7.0f + static_cast<float>(i & 1)};
    // Odd rocks are both further back and taller, 2.3 against 1.8, so they show over the front
    // row.
    b.Cone(at, 1.4f, 1.8f + 0.5f * static_cast<float>(i & 1), {0.3f, 0.25f, 0.3f, 1.0f}, 5);
    b.Cone(at + glm::vec3(0.9f, 0, -0.6f), 0.7f, 0.9f, {0.9f, 0.35f, 0.15f, 1.0f}, 4);
  }
}

void Icebergs(FightMeshBuilder& b) {
  for (int i = -3; i <= 3; ++i) {
    // The base at -0.3 lies just under the water's surface at -0.25, so the ice rises out of the
    // water without a visible underside.
    const glm::vec3 at{static_cast<float>(i) * 3.6f, -0.3f, 7.5f + static_cast<float>(i & 1)};
    b.Cone(at, 1.6f, 2.4f, {0.9f, 0.97f, 1.0f, 1.0f}, 5, 0.4f);
    b.Box(at + glm::vec3(1.2f, 0.2f, -0.8f), {0.5f, 0.4f, 0.5f}, {0.75f, 0.9f, 1.0f, 1.0f});
  }
}

std::shared_ptr<engine::Mesh> SceneryMesh(const std::string& kind, int theme) {
  FightMeshBuilder b;
  if (kind == "palms") {
    Palms(b);
  } else if (kind == "trees") {
    Trees(b);
  } else if (kind == "rocks") {
    Rocks(b);
  } else if (kind == "icebergs") {
    Icebergs(b);
  } else {
    // A scenery kind the art does not know: the four kinds by theme.
    static void (*const byTheme[])(FightMeshBuilder&) = {Palms, Trees, Rocks, Icebergs};
    // The remainder wraps the index, so theme 5 gets trees. `theme` must not be negative, since %
    // would keep its sign; the caller passes a loop index.
    byTheme[theme % 4](b);
  }
  return b.Build("Scenery_" + kind);
}

std::shared_ptr<engine::Material> SkyMaterial(const EnvironmentTheme& theme) {
  auto sky = std::make_shared<engine::Material>("Sky", "Sky_" + theme.name);
  sky->SetColor("_TopColor", theme.skyTop);
  sky->SetColor("_BottomColor", theme.skyBottom);
  return sky;
}

}  // namespace

// An empty `themes` still gives the ground, water and road, with the per-theme lists left empty.
LevelManagement* BuildFightEnvironment(const std::vector<EnvironmentTheme>& themes) {
  engine::World& world = engine::World::Current();
  engine::GameObject* root = world.CreateObject("Environment");

  engine::GameObject* ground = root->AddChild("Ground");
  ground->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
  // The collider's size is its full extent, so a height of 1 centred at -0.5 puts the top at 0.
  ground->AddComponent<engine::BoxCollider>()->size = {60.0f, 1.0f, 60.0f};

  const glm::vec4 white{1.0f};
  engine::GameObject* waterObject = root->AddChild("Water");
  auto waterMaterial = std::make_shared<engine::Material>("Water", "Water");
  engine::MeshRenderer* water = AddMesh(
      *waterObject, FightMeshBuilder().Quad(-0.25f, {-180, -120}, {60, 120}, white).Build("Water"),
      waterMaterial);

  engine::GameObject* roadObject = root->AddChild("Road");
  FightMeshBuilder road;
  // Box takes half extents: the road spans -0.3 to 0, level with the ground's top and reaching
  // just below the water at -0.25. Its edge at z = 2.5 stays clear of the scenery rows.
  road.Box({0.0f, -0.15f, 0.0f}, {kRoadHalfLength, 0.15f, 2.5f}, white);
  engine::MeshRenderer* roadRenderer =
      AddMesh(*roadObject, road.Build("Road"), std::make_shared<engine::Material>("Standard"));

  auto* level = root->AddComponent<LevelManagement>();
  level->_water = water;
  level->roads = {roadRenderer};
  // The background request leaves the fighters on the road over an empty scene: the water goes
  // here, and each theme's scenery below.
  level->hideBackground = {waterObject};
  for (size_t t = 0; t < themes.size(); ++t) {
    const EnvironmentTheme& theme = themes[t];
    // Each list must get exactly one entry per theme, in this order of themes. hideBackground
    // alone is shifted by one, because the water is its first entry: scenery t is at t + 1.
    level->_waterColors.push_back(theme.water);
    level->skybox.push_back(SkyMaterial(theme));
    auto roadMaterial = std::make_shared<engine::Material>("Standard", "Road_" + theme.name);
    roadMaterial->SetColor(theme.road);
    level->road.push_back(roadMaterial);

    engine::GameObject* scenery = root->AddChild("Scenery" + std::to_string(t));
    auto material = std::make_shared<engine::Material>("Standard", "Scenery_" + theme.name);
    // The scenery's colours are in its vertices, so the material stays white.
    material->SetColor(white);
    AddMesh(*scenery, SceneryMesh(theme.scenery, static_cast<int>(t)), material);
    scenery->SetActive(false);
    level->environment.push_back(scenery);
    level->hideBackground.push_back(scenery);
  }
  return level;
}

}  // namespace game::art
