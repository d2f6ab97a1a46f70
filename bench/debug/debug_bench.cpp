// Costs of the developer tools: one paint stroke (stamps along a finger's path) into a
// 1024 x 1024 paintable board, as the workshop paints it, and a laboratory frame with the debug
// panel shown against one with it hidden.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/debugpanel/debug_panel.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_service.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/frame/game_controller.h"
#include "game/presentation/paint_manager.h"
#include "game/presentation/paintable.h"
#include "game/scenes/scenes.h"

namespace {

std::shared_ptr<engine::Mesh> Board() {
  auto mesh = std::make_shared<engine::Mesh>("Board");
  mesh->SetVertices({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}});
  mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  (void)mesh->SetTriangles({0, 2, 1, 0, 3, 2});
  return mesh;
}

// One stroke: a stamp where the finger is in each frame of a short drag (8 frames).
void BM_PaintStroke1024(benchmark::State& state) {
  engine::World world;
  engine::Ref<game::PaintManager> manager;
  engine::Ref<game::Paintable> board;
  world.AddScene("Paint", [&](engine::Scene&) {
    manager = world.CreateObject("PaintManager")->AddComponent<game::PaintManager>();
    engine::GameObject* o = world.CreateObject("Board");
    o->AddComponent<engine::MeshFilter>()->sharedMesh = Board();
    o->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        std::make_shared<engine::Material>("Standard", "Board")};
    board = o->AddComponent<game::Paintable>();
  });
  world.LoadSceneNow(0);
  world.Step();
  float x = -1.5f;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) {
      manager->paint(*board, {x + 0.1f * static_cast<float>(i), 0.0f, 0.0f}, 0.25f, 2.0f, 0.8f);
    }
    x = x > 1.0f ? -1.5f : x + 0.05f;
    // The window takes what was executed once per drawn frame.
    (void)world.Service<engine::RenderService>().TakeExecuted();
  }
  state.SetLabel("8 stamps");
}
BENCHMARK(BM_PaintStroke1024)->Unit(benchmark::kMillisecond);

// A laboratory frame's update, the panel shown (arg 1) or hidden (arg 0).
void BM_LaboratoryFrameWithPanel(benchmark::State& state) {
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  game::GameController::state = game::GameState::STARTING;
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(2);
  world.StepFrames(30);
  engine::DebugPanel& panel = world.Service<engine::DebugPanel>();
  if (state.range(0) != 0) panel.Show();
  for (auto _ : state) world.Step();
  state.SetLabel(state.range(0) != 0 ? "panel shown" : "panel hidden");
}
BENCHMARK(BM_LaboratoryFrameWithPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
