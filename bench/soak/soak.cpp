// Memory over a long run, played: the auto player walks the map from a first launch, as
// `serum_arena --headless --autoplay` does, and every few duels the resident memory and the
// counts of what the game keeps alive are printed: objects and components in the loaded scene
// and kept across loads, listeners on the game's static event channels, live tweens, step
// sequences, async tasks and the analytics events kept in memory. Whatever grows with the duels is
// a leak.
//
// Not a test and not timed: scripts/soak quotes peak memory of whole runs; this says what grows.
//
//   bench_soak [--seed S] [--duels N] [--every K]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/store/store.h"
#include "engine/task/routine.h"
#include "engine/task/task.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "game/debugtools/auto_player.h"
#include "game/fight/battle.h"
#include "game/frame/game_controller.h"
#include "game/frame/settings.h"
#include "game/lab/input_manager.h"
#include "game/lab/player.h"
#include "game/presentation/coin_rotator.h"
#include "game/scenes/scenes.h"

#include "bench/autoplay_launch.h"

namespace {

struct Options {
  uint64_t seed = 1;
  int duels = 100;
  int every = 10;
};

Options Parse(int argc, char** argv) {
  Options o;
  bench::ForEachOption(argc, argv, [&](std::string_view key, const char* value) {
    if (key == "--seed") o.seed = std::strtoull(value, nullptr, 10);
    if (key == "--duels") o.duels = std::max(1, std::atoi(value));
    if (key == "--every") o.every = std::max(1, std::atoi(value));
  });
  return o;
}

// Resident and peak resident memory of this process, in kB.
std::pair<long, long> Memory() {
  std::ifstream status("/proc/self/status");
  long rss = 0;
  long peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
  }
  return {rss, peak};
}

size_t StaticListeners() {
  using game::GameController;
  return GameController::ChangeEnvironment.listenerCount() +
         GameController::StartRun.listenerCount() +
         GameController::StartWithoutRun.listenerCount() +
         GameController::RemoveUIAction.listenerCount() +
         GameController::RemoveBackgroundAction.listenerCount() +
         GameController::ToFightScene.listenerCount() +
         GameController::GoToFightScene.listenerCount() +
         game::Settings::OnVibrationChanged.listenerCount() +
         game::Settings::OnMusicVolumeChanged.listenerCount() +
         game::InputManager::Wobble.listenerCount() + game::Player::WeaponShow.listenerCount() +
         game::Player::WeaponHide.listenerCount() + game::CoinRotator::Coin.listenerCount();
}

// Objects and components in a tree.
size_t CountTree(const engine::GameObject& object) {
  size_t n = 1 + object.components().size();
  const engine::Transform& t = object.transform();
  for (size_t i = 0; i < t.childCount(); ++i) n += CountTree(t.GetChild(i).gameObject());
  return n;
}

size_t CountScene(const engine::Scene& scene) {
  size_t n = 0;
  for (const auto& root : scene.roots()) n += CountTree(*root);
  return n;
}

void Print(engine::World& world, int duels) {
  const auto [rss, peak] = Memory();
  const size_t scene = CountScene(world.activeScene());
  const size_t kept = CountScene(world.persistentScene());
  std::printf("%6d %7d %9ld %9ld %8zu %5zu %9zu %6d %8zu %6zu %9zu\n", duels,
              game::GameController::Level() + 1, rss, peak, scene, kept, StaticListeners(),
              world.Service<engine::TweenManager>().ActiveCount(), world.routines().runningCount(),
              world.tasks().pendingCount(), engine::Analytics::Get().events().size());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  game::scenes::GameAssets assets;
  engine::World world;
  if (bench::LaunchWithAutoPlayer(world, assets, options.seed) == nullptr) {
    std::fprintf(stderr, "soak: the game has no first scene\n");
    return 1;
  }
  std::printf("%6s %7s %9s %9s %8s %5s %9s %6s %8s %6s %9s\n", "duels", "level", "rss kB",
              "peak kB", "objects", "kept", "listeners", "tweens", "routines", "tasks",
              "analytics");
  engine::Ref<game::Battle> counted;
  int duels = 0;
  while (duels < options.duels) {
    world.StepFrames(1);
    game::Battle* battle = game::Battle::Instance();
    if (battle == nullptr || !battle->fatalityStarted() || counted.Get() == battle) continue;
    counted = battle;
    if (++duels % options.every == 0 || duels == 1) Print(world, duels);
  }
  return 0;
}
