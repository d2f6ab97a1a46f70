// The opponents' curve, played: the auto player walks the map from a first launch, as
// `serum_arena --headless --autoplay` does, and every duel's result is noted with the share of
// health the player has left when it ends. At the end it prints, by band of levels, how many
// duels were fought, how many were won and the health left on a win.
//
// Not a test and not timed: a designer's gauge of how hard the map is. bench/curve/curve.sh runs
// it for a few seeds.
//
//   bench_curve [--seed S] [--frames N] [--levels L] [--band B]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/sdk/ads.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/debugtools/auto_player.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/frame/game_controller.h"
#include "game/scenes/scenes.h"

#include "bench/autoplay_launch.h"

namespace {

struct Options {
  uint64_t seed = 1;
  long frames = 60L * 60 * 240;  // four hours of play at most
  int levels = 52;               // stop once this many levels are won
  int band = 4;                  // levels per printed row
};

struct Band {
  int fights = 0;
  int wins = 0;
  double healthLeftOnWins = 0.0;  // summed shares of full health
};

Options Parse(int argc, char** argv) {
  Options o;
  bench::ForEachOption(argc, argv, [&](std::string_view key, const char* value) {
    if (key == "--seed") o.seed = std::strtoull(value, nullptr, 10);
    if (key == "--frames") o.frames = std::max(1L, std::atol(value));
    if (key == "--levels") o.levels = std::max(1, std::atoi(value));
    if (key == "--band") o.band = std::max(1, std::atoi(value));
  });
  return o;
}

// The share of full health the player's fighter has left, 0 when it fell.
double HealthLeft(const game::Battle& battle) {
  const game::Character* player = battle._player.Get();
  if (player == nullptr || player->defaultHealth <= 0.0f) return 0.0;
  return std::clamp(static_cast<double>(player->CurrentHealth() / player->defaultHealth), 0.0, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  game::scenes::GameAssets assets;
  engine::World world;
  const engine::Ref<game::AutoPlayer> player =
      bench::LaunchWithAutoPlayer(world, assets, options.seed);
  if (player.Get() == nullptr) {
    std::fprintf(stderr, "curve: the game has no first scene\n");
    return 1;
  }

  std::map<int, Band> bands;  // by first level of the band (1-based)
  engine::Ref<game::Battle> counted;
  int levelsWon = 0;
  long frame = 0;
  for (; frame < options.frames && levelsWon < options.levels; ++frame) {
    world.StepFrames(1);
    game::Battle* battle = game::Battle::Instance();
    if (battle == nullptr || !battle->fatalityStarted() || counted.Get() == battle) continue;
    counted = battle;
    const int level = game::GameController::Level() + 1;
    Band& band = bands[(level - 1) / options.band * options.band + 1];
    ++band.fights;
    if (battle->winner() == game::CharacterType::Player) {
      ++band.wins;
      band.healthLeftOnWins += HealthLeft(*battle);
      levelsWon = std::max(levelsWon, level);
    }
  }

  std::printf("curve: seed %llu, %ld frames, %d levels won\n",
              static_cast<unsigned long long>(options.seed), frame, levelsWon);
  std::printf("%-9s %7s %6s %9s %12s\n", "levels", "duels", "won", "win rate", "health left");
  for (const auto& [first, b] : bands) {
    const std::string range =
        std::to_string(first) + "-" + std::to_string(first + options.band - 1);
    const double rate = b.fights > 0 ? 100.0 * b.wins / b.fights : 0.0;
    const double left = b.wins > 0 ? 100.0 * b.healthLeftOnWins / b.wins : 0.0;
    std::printf("%-9s %7d %6d %8.0f%% %11.0f%%\n", range.c_str(), b.fights, b.wins, rate, left);
  }
  return 0;
}
