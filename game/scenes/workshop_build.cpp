/*
 * Assembles a small painting scene in the current world: sky, camera, light, paintable board,
 * brush and buttons. BuildWorkshop creates the camera first because two later steps depend on it:
 * the brush keeps a pointer to it, and the screenshot handler is a component on its object.
 * AddInterface then gives that handler its thumbnails and connects the shot button to it. The back
 * button loads the map scene.
 */
#include "game/scenes/workshop_build.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/debugtools/screen_shot_handler.h"
#include "game/presentation/camera_helpers.h"
#include "game/presentation/mouse_painter.h"
#include "game/presentation/paint_manager.h"
#include "game/presentation/paintable.h"
#include "game/scenes/debug_build.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

constexpr int kThumbnails = 3;
// Shared by the quad and its collider, so the two keep the same width and height.
constexpr glm::vec2 kBoardSize{4.0f, 4.4f};

// The board: one quad whose texture space spans the whole paint texture, so every stroke
// lands on it.
std::shared_ptr<engine::Mesh> BoardMesh() {
  auto mesh = std::make_shared<engine::Mesh>("WorkshopBoard");
  // Half the size, so the quad is centred on its object: corners lie at 2 units either side and
  // 2.2 above and below.
  const glm::vec2 h = kBoardSize * 0.5f;
  mesh->SetVertices({{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}});
  mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  // Both triangles run clockwise as seen from the camera at negative z. Their edge cross products
  // point to negative z, so the front faces the viewer; reversing the order would turn the board
  // away.
  mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  mesh->RecalculateNormals();
  return mesh;
}

engine::Camera* AddCamera() {
  engine::GameObject* eye = AddMainCamera();
  eye->transform().SetPosition({0.0f, 0.0f, -8.0f});
  auto* camera = eye->GetComponent<engine::Camera>();
  camera->backgroundColor = {0.16f, 0.12f, 0.26f, 1.0f};
  return camera;
}

void AddBoard() {
  engine::World& w = engine::World::Current();
  // Created ahead of the board so that the manager is already in the world when the Paintable is
  // added.
  w.CreateObject("PaintManager")->AddComponent<PaintManager>();
  engine::GameObject* board = w.CreateObject("PaintBoard");
  board->transform().SetPosition({0.0f, 1.0f, 0.0f});
  board->AddComponent<engine::MeshFilter>()->sharedMesh = BoardMesh();
  auto material = std::make_shared<engine::Material>("Standard", "PaintBoard");
  material->SetColor("_Color", {0.98f, 0.96f, 0.9f, 1.0f});
  board->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
  // Covers the quad exactly in width and height; the small depth gives the flat board some
  // thickness.
  board->AddComponent<engine::BoxCollider>()->size = {kBoardSize.x, kBoardSize.y, 0.05f};
  board->AddComponent<Paintable>()->extendsIslandOffset = 2.0f;
}

void AddLight() {
  engine::GameObject* sun = engine::World::Current().CreateObject("Sun");
  sun->transform().SetEulerAngles({40.0f, -25.0f, 0.0f});
  sun->AddComponent<engine::Light>()->intensity = 1.0f;
  sun->AddComponent<LightDirection>()->intensitiy = 1.0f;
}

// The brush stores the camera's address, so the camera has to outlive it. Both are created by the
// same build.
void AddBrush(engine::Camera& camera) {
  auto* brush = engine::World::Current().CreateObject("Brush")->AddComponent<MousePainter>();
  brush->cam = &camera;
  brush->paintColor = {0.95f, 0.2f, 0.45f, 1.0f};
  brush->radius = 0.25f;
  brush->hardness = 2.0f;
  brush->strength = 0.8f;
}

void AddInterface(ScreenShotHandler& shots) {
  engine::GameObject* canvas = AddCanvas("WorkshopCanvas", 10);
  for (int i = 0; i < kThumbnails; ++i) {
    // Frames are centred at x = -200, 0 and 200; at 150 units wide they leave gaps of 50. They
    // enter the handler's list from left to right.
    engine::GameObject* frame = AddElement(*canvas, "Shot" + std::to_string(i + 1), {0.5f, 0.0f},
                                           {150.0f, 200.0f}, {-200.0f + 200.0f * i, 280.0f});
    shots.s_renderer.emplace_back(AddImage(*frame, {1.0f, 1.0f, 1.0f, 0.9f}));
  }
  engine::GameObject* shoot =
      AddElement(*canvas, "ShotButton", {0.25f, 0.0f}, {280.0f, 100.0f}, {0.0f, 100.0f});
  AddText(*AddStretched(*shoot, "Label"), "SHOT", 40);
  AddButton(*shoot, {0.3f, 0.6f, 1.0f, 1.0f})
      ->onClick.AddListener(&shots, &ScreenShotHandler::TakeSHOT);
  engine::GameObject* back =
      AddElement(*canvas, "BackButton", {0.75f, 0.0f}, {280.0f, 100.0f}, {0.0f, 100.0f});
  AddText(*AddStretched(*back, "Label"), "BACK", 40);
  // The handler captures nothing and looks up the current world when pressed, so it holds no
  // pointer from build time.
  AddButton(*back, {1.0f, 0.7f, 0.2f, 1.0f})->onClick.AddListener([] {
    engine::World::Current().LoadScene(kMapScene);
  });
}

}  // namespace

// Objects are created through World::Current(), so the scene argument is left unnamed and unused.
void BuildWorkshop(engine::Scene&, GameAssets& assets) {
  auto sky = std::make_shared<engine::Material>("Sky", "WorkshopSky");
  sky->SetColor("_TopColor", {0.3f, 0.25f, 0.55f, 1.0f});
  sky->SetColor("_BottomColor", {0.1f, 0.08f, 0.2f, 1.0f});
  engine::RenderSettings::SetSkybox(sky);
  engine::Camera* camera = AddCamera();
  auto* shots = camera->gameObject().AddComponent<ScreenShotHandler>();
  AddLight();
  AddBoard();
  AddBrush(*camera);
  AddInterface(*shots);
  AddDebugTools(assets);
}

}  // namespace game::scenes
