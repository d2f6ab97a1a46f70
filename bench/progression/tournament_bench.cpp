// One frame of the laboratory's tournament bracket while the board zooms to the coming round and
// the winners of the round just played glide into their next slots: the bracket, its eight
// avatars, the tweens and the laboratory input it freezes, headless. The showing is rewound
// (the columns reset, the bracket shown again) outside the timing whenever the glide would end.
//
//   build/release/bench/bench_progression --benchmark_filter=Tournament

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "game/frame/saved_values.h"
#include "game/lab/input_manager.h"
#include "game/progression/tournament.h"
#include "game/scenes/scenes.h"
#include "game/scenes/tournament_build.h"

namespace {

// Frames from the showing to the advance, and how many frames of the glide are measured.
constexpr int kToTheAdvance = 62;
constexpr int kMeasuredFrames = 30;

void Rewind(engine::testing::Harness& h, engine::GameObject& bracket) {
  bracket.SetActive(false);
  for (int i = 0; i < game::Tournament::kEntrants; ++i) h.save().SetInt(game::saved::CntrKey(i), 0);
  bracket.SetActive(true);
  h.Frame(kToTheAdvance);
}

void BM_TournamentBracketFrame(benchmark::State& state) {
  engine::testing::Harness h({{"IsTournament", 1}, {"TourIndex", 0}});
  h.AddScene("Main", [](engine::Scene&) {
    engine::World::Current().CreateObject("LabInput")->AddComponent<game::InputManager>();
    game::scenes::BuildTournament(*game::scenes::AddTransition());
  });
  h.Load("Main");
  h.Frame();
  engine::GameObject& bracket = game::Tournament::Instance()->gameObject();
  Rewind(h, bracket);
  int frame = 0;
  for (auto _ : state) {
    h.Frame();
    if (++frame == kMeasuredFrames) {
      state.PauseTiming();
      Rewind(h, bracket);
      frame = 0;
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(game::Tournament::Instance()->round());
}
BENCHMARK(BM_TournamentBracketFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
