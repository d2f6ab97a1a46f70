#pragma once
// A headless world with an optional game controller, the shared body template, and small
// hand-built parts for the morph and bake tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/art/body_template.h"
#include "game/body/bake_mesh.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_getter.h"
#include "game/body/body_part_animate.h"
#include "game/body/material_changer.h"
#include "game/frame/game_controller.h"
#include "game/frame/game_state.h"

namespace body_test {

using engine::GameObject;
using game::BodyDataController;
using game::BodyType;
using game::MutatedParts;
using game::SceneType;

inline constexpr float kFrame = 1.0f / 60.0f;

// The template is built once for the whole program, as the game does once per run.
inline const GameObject& Template() {
  static const std::unique_ptr<GameObject> kTemplate = game::art::BuildBodyTemplate();
  return *kTemplate;
}

// A mesh of one cube (half size 1) with `shapes` blend shapes: "Shrink" pulls every vertex to
// the origin, "Lift" raises it by 1.
inline std::shared_ptr<engine::Mesh> CubeMesh(int shapes) {
  auto mesh = std::make_shared<engine::Mesh>("cube");
  std::vector<glm::vec3> v;
  std::vector<uint32_t> idx;
  const glm::vec3 c[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                          {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                           {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
  for (const auto& q : quads) {
    const uint32_t base = static_cast<uint32_t>(v.size());
    for (int i : q) v.push_back(c[i]);
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh->SetVertices(v);
  EXPECT_TRUE(mesh->SetTriangles(idx));
  mesh->RecalculateNormals();
  std::vector<glm::vec3> toOrigin(v.size()), up(v.size(), glm::vec3(0, 1, 0));
  for (size_t i = 0; i < v.size(); ++i) toOrigin[i] = -v[i];
  if (shapes >= 1) mesh->AddBlendShape("Shrink", toOrigin);
  if (shapes >= 2) mesh->AddBlendShape("Lift", up);
  return mesh;
}

class BodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(kFrame);
    game::GameController::state = game::GameState::STARTING;
  }

  engine::World& world() { return h.world(); }

  // The scene's game controller; without one the body's components stay passive.
  game::GameController* Controller(SceneType type) {
    auto* c = world().CreateObject("GameController")->AddComponent<game::GameController>();
    c->_sceneType = type;
    return c;
  }

  // A body made from the template, as the laboratory, the map and the fight make theirs.
  BodyDataController* MakeBody(const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject* body = world().Instantiate(Template(), at, glm::quat(1, 0, 0, 0));
    return body->GetComponent<BodyDataController>();
  }

  // A part object under root / model, shaped like a body part, with a cube mesh.
  GameObject* Part(int shapes, BodyType type = BodyType::HEAD, bool active = true) {
    if (partRoot == nullptr) {
      partRoot = world().CreateObject("PartRoot");
      partRoot->AddComponent<BodyDataController>();
      partModel = world().CreateObject("Model", &partRoot->transform());
    }
    GameObject* part = world().CreateObject("Part", &partModel->transform());
    part->SetActive(false);
    part->transform().SetLocalScale(glm::vec3(game::BakeMesh::kBakeScale));
    auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMesh = CubeMesh(shapes);
    renderer->SetSharedMaterial(skin);
    part->AddComponent<game::BodyGetter>()->_bodyType = type;
    part->AddComponent<game::BodyPartAnimate>();
    part->AddComponent<game::BakeMesh>();
    part->AddComponent<game::MaterialChanger>();
    part->SetActive(active);
    return part;
  }

  static std::vector<float> Weights(const GameObject& part) {
    return part.GetComponent<engine::SkinnedMeshRenderer>()->blendShapeWeights;
  }
  static float Weight(const GameObject& part, int index) {
    return part.GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(index);
  }
  static engine::GameObject* Child(const GameObject& o, const std::string& name) {
    engine::Transform* t = o.transform().Find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
  }
  // A part of a body made from the template: "Head", or an animal's "SHARK_Head".
  static GameObject* BodyPart(const BodyDataController& body, const std::string& name) {
    const GameObject& model = body.transform().GetChild(0).gameObject();
    if (GameObject* human = Child(model, name)) return human;
    const std::string group = name.substr(0, name.find('_'));
    const GameObject* g = Child(model, group);
    return g != nullptr ? Child(*g, name) : nullptr;
  }

  engine::testing::Harness h;
  std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Standard", "skin");
  GameObject* partRoot = nullptr;
  GameObject* partModel = nullptr;
};

}  // namespace body_test
