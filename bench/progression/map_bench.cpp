// The map's costs, headless:
//   BM_BuildMap       the path's build when the map opens: 52 numbered points, 13 boss stands
//                     with their connectors, the spline meshes and the placed bosses
//   BM_MapSceneLoad   the whole "Progression" scene load (templates, scenery, book, interface)
//   BM_ScrollingFrame one map frame while the finger drags the view back and forth
//
//   build/release/bench/bench_progression

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/testing/harness.h"
#include "game/frame/game_controller.h"
#include "game/frame/on_launch.h"
#include "game/progression/path.h"
#include "game/scenes/scenes.h"

namespace {

using game::Progression::Path;

// The map on a save a few levels in, with the boot scene's body template holder.
struct OpenMap {
  explicit OpenMap(int level) : h({{"level", level}, {"LastLevel", level - 1}}) {
    h.AddScene("Progression", [this](engine::Scene& scene) {
      auto* holder =
          engine::World::Current().CreateObject("OnLaunch")->AddComponent<game::OnLaunch>();
      holder->bodyTemplate = assets.bodyTemplate.get();
      game::scenes::BuildProgression(scene, assets);
    });
    h.Load("Progression");
    h.Frame(2);
  }
  game::scenes::GameAssets assets;
  engine::testing::Harness h;
};

// Takes away what a build made, so the next enabling builds the whole map again.
void Unbuild(Path& path) {
  engine::World& w = engine::World::Current();
  for (auto& point : path.points)
    if (engine::GameObject* o = point.Get()) w.DestroyImmediate(o);
  std::vector<engine::GameObject*> bosses;
  for (auto& child : path.Dummies->transform().children()) bosses.push_back(child.get());
  for (engine::GameObject* b : bosses) w.DestroyImmediate(b);
  std::vector<engine::GameObject*> blocks;
  for (auto& root : w.activeScene().roots())
    if (root->name() == "Environment") blocks.push_back(root.get());
  for (engine::GameObject* b : blocks) w.DestroyImmediate(b);
  path.isEnemyInstantiated.assign(path.isEnemyInstantiated.size(), false);
  path.secondEnv = false;
  path.gameObject().SetActive(false);
}

void BM_BuildMap(benchmark::State& state) {
  OpenMap map(6);
  Path& path = *Path::Instance.Get();
  for (auto _ : state) {
    state.PauseTiming();
    Unbuild(path);
    state.ResumeTiming();
    path.gameObject().SetActive(true);
    path.shapeController->BakeMesh();
    benchmark::DoNotOptimize(path.points.data());
  }
}
BENCHMARK(BM_BuildMap)->Unit(benchmark::kMillisecond);

void BM_MapSceneLoad(benchmark::State& state) {
  OpenMap map(6);
  for (auto _ : state) {
    map.h.Load("Progression");
    benchmark::DoNotOptimize(Path::Instance.Get());
  }
}
BENCHMARK(BM_MapSceneLoad)->Unit(benchmark::kMillisecond);

void BM_ScrollingFrame(benchmark::State& state) {
  OpenMap map(6);
  engine::Input& input = map.h.world().Service<engine::Input>();
  map.h.Seconds(2.0f);  // the walk is over
  bool down = true;
  for (auto _ : state) {
    if (!input.scriptPending()) {
      const glm::vec2 from{360.0f, down ? 1100.0f : 300.0f};
      input.ScriptDrag({from, {360.0f, down ? 300.0f : 1100.0f}}, 40);
      down = !down;
    }
    map.h.Frame();
  }
}
BENCHMARK(BM_ScrollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

