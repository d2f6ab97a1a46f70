// Tween engine throughput: many concurrent tweens advanced for one frame.
//   bench_tween --benchmark_counters_tabular=true
// "per_tween" is the time of one frame's pass divided by the number of tweens.
// BM_FloatReference is the lower bound of BM_FloatTweens' work: the same values, eases, loops and
// durations kept in flat arrays with no tween engine around them. Compare the two as a ratio
// from one run (bench/ratios.py does it). BM_FloatTweens' setters are small lambdas, which a
// tween keeps and calls from a loop made for their type; BM_FloatFunctionTweens gives the same
// setters as std::function objects, called through the function; BM_FloatPointerTweens does the
// same work on values tweened in place, without a setter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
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

float Duration(int i) {
  return 0.5f + 0.0001f * static_cast<float>(i);
}

// The work of BM_FloatTweens by hand: each value runs 0 -> 1 over its own duration, yoyo
// forever, with the default ease.
void BM_FloatReference(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::vector<float> values(n, 0.0f);
  std::vector<float> elapsed(n, 0.0f);
  std::vector<float> durations(n);
  std::vector<int32_t> loops(n, 0);
  for (size_t i = 0; i < n; ++i) durations[i] = Duration(static_cast<int>(i));
  for (auto _ : state) {
    for (size_t i = 0; i < n; ++i) {
      float t = elapsed[i] + kFrame;
      if (t >= durations[i]) {
        const float wraps = std::floor(t / durations[i]);
        loops[i] += static_cast<int32_t>(wraps);
        t -= wraps * durations[i];
      }
      elapsed[i] = t;
      float progress = t / durations[i];
      if ((loops[i] & 1) != 0) progress = 1.0f - progress;
      values[i] = engine::EvaluateEase(engine::Tweens::kDefaultEase, progress);
    }
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
  PerTween(state, static_cast<int>(n));
}
BENCHMARK(BM_FloatReference)->Arg(1000)->Arg(10000)->Arg(100000);

// The manager's pass alone over one endless yoyo tween a value (so none ever ends), each made by
// `make(value, duration)`.
template <class Make>
void RunFloatPass(benchmark::State& state, Make make) {
  engine::World world;
  engine::Time::SetCaptureDeltaTime(kFrame);
  const int n = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i)
    make(&values[static_cast<size_t>(i)], Duration(i)).SetLoops(-1, engine::LoopType::Yoyo);
  world.Step();  // every tween has started
  engine::TweenManager& manager = engine::TweenManager::Current();
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(values.data());
  PerTween(state, n);
}

// Float tweens on plain values through a getter and a setter.
void BM_FloatTweens(benchmark::State& state) {
  RunFloatPass(state, [](float* v, float duration) {
    return engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration);
  });
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// The same through setters given as std::function objects (what a setter too big to be kept by
// the tween itself costs: a call through the function a tween).
void BM_FloatFunctionTweens(benchmark::State& state) {
  RunFloatPass(state, [](float* v, float duration) {
    return engine::Tweens::To([v] { return *v; },
                              engine::TweenSetter<float>([v](float x) { *v = x; }), 1.0f, duration);
  });
}
BENCHMARK(BM_FloatFunctionTweens)->Arg(1000)->Arg(10000)->Arg(100000);

// The same values tweened in place (no getter or setter): what the engine itself adds to the
// reference's work.
void BM_FloatPointerTweens(benchmark::State& state) {
  RunFloatPass(state,
               [](float* v, float duration) { return engine::Tweens::To(v, 1.0f, duration); });
}
BENCHMARK(BM_FloatPointerTweens)->Arg(1000)->Arg(10000)->Arg(100000);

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
