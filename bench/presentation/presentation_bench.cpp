// Cost of the fight scene's display at work: a frame in which every pooled coin is in flight
// (the pool reuses its icons, so a flight makes only its tween), and a burst of runner coins
// onto the counter with the icon's punch rewound each time.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/frame/game_controller.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"

namespace {

struct FightDisplay {
  FightDisplay() {
    engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    engine::Store().SetInt("level", 14);
    game::scenes::AddMainCamera();
    world.CreateObject("GameController")->AddComponent<game::GameController>();
    hud = game::scenes::AddHeadsUpDisplay();
    pool = game::scenes::AddCoinRewards(*hud);
    world.Step();
  }
  engine::World world;
  game::CanvasController* hud = nullptr;
  game::CoinsManager* pool = nullptr;
};

void BM_FrameWithEveryCoinInFlight(benchmark::State& state) {
  FightDisplay d;
  const auto all = static_cast<int>(d.pool->maxItems);
  for (auto _ : state) {
    if (d.pool->idleCount() == static_cast<size_t>(all)) d.pool->AddCoins({0, 1, 6}, all);
    d.world.Step();
  }
  state.counters["coins"] = all;
}
BENCHMARK(BM_FrameWithEveryCoinInFlight)->Unit(benchmark::kMicrosecond);

void BM_RunnerCoinOntoTheCounter(benchmark::State& state) {
  FightDisplay d;
  int coins = 0;
  for (auto _ : state) {
    d.hud->IncreaseCoin();
    // A frame now and then, as in play: ended tweens give their slots back after a pass.
    if (++coins % 64 == 0) {
      state.PauseTiming();
      d.hud->SetCoin(0);
      d.world.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_RunnerCoinOntoTheCounter)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
