// Costs of the developer tools: one paint stroke (stamps along a finger's path) into a
// 1024 x 1024 paintable board, as the workshop paints it, on the CPU (headless) and on the GPU
// in a window; and a laboratory frame with the debug panel shown against one with it hidden,
// headless and in a window where Dear ImGui draws it. The window cases need a display: run
// under Xvfb in release,
//
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/release/bench/bench_debug
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true   (one line)
//
// and they are skipped without one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/sdl/frontend.h"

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

struct PaintBoard {
  engine::Ref<game::PaintManager> manager;
  engine::Ref<game::Paintable> board;
};

void BuildBoard(engine::World& world, PaintBoard& scene) {
  world.AddScene("Paint", [&world, &scene](engine::Scene&) {
    scene.manager = world.CreateObject("PaintManager")->AddComponent<game::PaintManager>();
    engine::GameObject* o = world.CreateObject("Board");
    o->AddComponent<engine::MeshFilter>()->sharedMesh = Board();
    o->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        std::make_shared<engine::Material>("Standard", "Board")};
    scene.board = o->AddComponent<game::Paintable>();
  });
  world.LoadSceneNow(0);
}

// One stroke: a stamp where the finger is in each frame of a short drag (8 frames).
void PaintStroke(benchmark::State& state, engine::World& world, PaintBoard& scene) {
  engine::RenderService& render = world.Service<engine::RenderService>();
  float x = -1.5f;
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) {
      scene.manager->paint(*scene.board, {x + 0.1f * static_cast<float>(i), 0.0f, 0.0f}, 0.25f,
                           2.0f, 0.8f);
    }
    x = x > 1.0f ? -1.5f : x + 0.05f;
    // The stroke counts once the device has drawn it; the window takes what was executed once
    // per drawn frame.
    if (render.executor() != nullptr) render.executor()->Finish();
    (void)render.TakeExecuted();
  }
  state.SetLabel("8 stamps");
}

void BM_PaintStroke1024(benchmark::State& state) {
  engine::World world;
  PaintBoard scene;
  BuildBoard(world, scene);
  world.Step();
  PaintStroke(state, world, scene);
}
BENCHMARK(BM_PaintStroke1024)->Unit(benchmark::kMillisecond);

engine::backend::WindowOptions HiddenWindow() {
  engine::backend::WindowOptions options;
  options.hidden = true;
  options.sound = false;
  options.vsync = false;
  options.maxFramesPerSecond = 0.0;
  return options;
}

// The same stroke in a window, where the command lists run in GL.
void BM_PaintStroke1024Gpu(benchmark::State& state) {
  engine::World world;
  engine::backend::Frontend frontend(world);
  if (!frontend.Open(HiddenWindow())) {
    state.SkipWithError("no display");
    return;
  }
  PaintBoard scene;
  BuildBoard(world, scene);
  (void)frontend.PumpEvents();
  (void)frontend.Frame(1.0f / 60.0f);
  PaintStroke(state, world, scene);
}
BENCHMARK(BM_PaintStroke1024Gpu)->Unit(benchmark::kMillisecond);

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

// A laboratory frame in a window, the panel shown with its categories drawn by Dear ImGui
// (arg 1) or hidden (arg 0): the whole frame (the world's update, the render stage and showing
// the picture with the panel over it), with each part's median as a counter.
void BM_LaboratoryWindowFrameWithPanel(benchmark::State& state) {
  engine::SetStore(std::make_unique<engine::MemoryStore>());
  game::GameController::state = game::GameState::STARTING;
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  engine::backend::Frontend frontend(world);
  engine::backend::WindowOptions options = HiddenWindow();
  options.timeGpu = true;  // the render stage waits for the GPU, so its work counts
  if (!frontend.Open(options)) {
    state.SkipWithError("no display");
    return;
  }
  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(2);
  for (int i = 0; i < 30; ++i) {
    (void)frontend.PumpEvents();
    (void)frontend.Frame(1.0f / 60.0f);
  }
  engine::DebugPanel& panel = world.Service<engine::DebugPanel>();
  if (state.range(0) != 0) panel.Show();
  std::vector<double> update, render, present;
  for (auto _ : state) {
    (void)frontend.PumpEvents();
    const engine::backend::FrameTiming t = frontend.Frame(1.0f / 60.0f);
    state.SetIterationTime(t.update + t.render + t.present);
    update.push_back(t.update);
    render.push_back(t.render);
    present.push_back(t.present);
  }
  const auto median = [](std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2] * 1e6;
  };
  state.counters["update_us"] = median(update);
  state.counters["render_us"] = median(render);
  state.counters["present_us"] = median(present);
  state.SetLabel(state.range(0) != 0 ? "panel shown" : "panel hidden");
}
BENCHMARK(BM_LaboratoryWindowFrameWithPanel)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
