// Tween engine throughput: many concurrent tweens advanced for one frame.
//   bench_tween --benchmark_counters_tabular=true
// "per_tween" is the time of one frame's pass divided by the number of tweens.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void PerTween(benchmark::State& state, int tweens) {
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(tweens),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Float tweens on plain values, endless yoyo so none ever ends; the manager's pass alone.
void BM_FloatTweens(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                       0.5f + 0.0001f * static_cast<float>(i))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  world.Step();  // every tween has started
  engine::TweenManager& manager = engine::TweenManager::Current();
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
  PerTween(state, n);
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000);

// The same through whole frames (every stage of the frame loop, tweens the only work).
void BM_FloatTweensWorldStep(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
        .SetEase(engine::Ease::OutBack)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(values.data());
  PerTween(state, n);
}
BENCHMARK(BM_FloatTweensWorldStep)->Arg(10000);

// World-space moves of root objects, guarded by their objects.
void BM_TransformMoves(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    engine::Transform& t = world.CreateObject("mover")->transform();
    const float f = static_cast<float>(i);
    engine::DOMove(t, {f, 2.0f * f, -f}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  world.Step();
  engine::TweenManager& manager = engine::TweenManager::Current();
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  PerTween(state, n);
}
BENCHMARK(BM_TransformMoves)->Arg(10000);

// Making, starting and ending short tweens, as a busy screen does.
void BM_CreateRunComplete(benchmark::State& state) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f);
    }
    world.Step();
    engine::Tweens::KillAll(true);
  }
  PerTween(state, n);
}
BENCHMARK(BM_CreateRunComplete)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
