// Per-frame cost of the world loop with many live components.
// "ns_per_component" should stay flat from 1,000 to 100,000 updating components.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

// The update is one multiply and one add, so the frame figures mostly reflect the cost of reaching
// each component.
class Spinner : public engine::Behaviour<Spinner> {
 public:
  void Update() override { angle += speed * engine::Time::deltaTime(); }
  float angle = 0.0f;
  float speed = 90.0f;
};

class Idle : public engine::Behaviour<Idle> {};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
  engine::World world;
  // A fixed step makes every frame add the same amount: 90 / 60 = 1.5 to each angle, however long
  // the frame really took.
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.CreateObject("spinner")->AddComponent<Spinner>();
  world.Step();  // pending starts
  for (auto _ : state) world.Step();
  // The inverted rate is elapsed time divided by component updates, in seconds: 100 iterations
  // over 1,000 components in 1 ms give 1e-8, shown as 10n.
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// Components without per-frame callbacks cost nothing per frame.
void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 10000; ++i) world.CreateObject("idle")->AddComponent<Idle>();
  // Run once untimed, so that first-frame work stays out of the loop.
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTree(benchmark::State& state) {
  engine::World world;
  auto prefab = engine::GameObject::CreateDetached("root");
  // Each copy holds 1 + 28 + 28 * 4 = 141 objects, 112 of them with a Spinner.
  for (int i = 0; i < 28; ++i) {
    engine::GameObject* group = prefab->AddChild("group");
    for (int j = 0; j < 4; ++j) group->AddChild("part")->AddComponent<Spinner>();
  }
  for (auto _ : state) {
    engine::GameObject* copy = world.Instantiate(*prefab);
    // Destroying the copy is timed too, and keeps copies from piling up across iterations.
    world.DestroyImmediate(copy);
  }
}
BENCHMARK(BM_InstantiateTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
