// Cost of a win-screen frame in the fight scene: the reward wheel turning (its label rewritten
// as the pointer passes from row to row) while the ten coins of a paid reward fly to the
// display's counter, sent again as soon as they have all landed.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/frame/game_controller.h"
#include "game/progression/level_upgrader.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"
#include "game/scenes/win_screen_build.h"

namespace {

struct WinScreenScene {
  WinScreenScene() {
    engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
    engine::SetStore(std::make_unique<engine::MemoryStore>());
    // Past the offer's levels: the wheel follows at once.
    engine::Store().SetInt("level", 24);
    game::scenes::AddMainCamera();
    world.CreateObject("GameController")->AddComponent<game::GameController>();
    hud = game::scenes::AddHeadsUpDisplay();
    pool = game::scenes::AddCoinRewards(*hud);
    game::scenes::WinScreenLinks links;
    links.transition = game::scenes::AddTransition();
    screen = game::scenes::BuildWinScreen(links);
    world.Step();
    screen->gameObject().SetActive(true);  // what the frame's win channel does
    for (int frame = 0; frame < 60 && !screen->wheelShown(); ++frame) world.Step();
  }
  engine::World world;
  game::CanvasController* hud = nullptr;
  game::CoinsManager* pool = nullptr;
  game::LevelUpgrader* screen = nullptr;
};

void BM_WinScreenFrameWheelTurningCoinsFlying(benchmark::State& state) {
  WinScreenScene s;
  if (!s.screen->wheelShown()) {
    state.SkipWithError("the wheel never showed");
    return;
  }
  const size_t all = static_cast<size_t>(s.pool->maxItems);
  for (auto _ : state) {
    if (s.pool->idleCount() == all) s.screen->Coins();
    s.world.Step();
  }
}
BENCHMARK(BM_WinScreenFrameWheelTurningCoinsFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
