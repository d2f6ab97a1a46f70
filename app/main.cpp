// Serum Arena: command line and main loop.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/backend/sdl/window_entry.h"
#include "engine/core/world.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/remote_config.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/debugtools/auto_player.h"
#include "game/scenes/scenes.h"

namespace {

// The window module sits beside the program; loaded only here, so a headless run starts
// without the window's libraries. It stays loaded to the end of the process.
int RunInWindow(engine::World& world, const engine::backend::WindowOptions& options) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path module = self.parent_path() / "libserum_window.so";
  void* handle = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = handle != nullptr ? dlsym(handle, kSerumRunWindowedSymbol) : nullptr;
  if (entry == nullptr) {
    std::fprintf(stderr, "cannot open a window: the window module %s did not load (%s)\n",
                 module.c_str(), error ? error.message().c_str() : dlerror());
    return 1;
  }
  return reinterpret_cast<decltype(&serum_run_windowed)>(entry)(world, options);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Serum Arena: mutate, run and fight."};
  bool headless = false;
  int frames = 0;
  uint64_t seed = 1;
  std::string save;
  cli.add_flag("--headless", headless, "Run without a window at a fixed frame delta");
  cli.add_option("--frames", frames, "Frames to run before exiting (0 = until closed)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--save", save, "Path of the save file (default: the user's data folder)");
  bool autoplay = false;
  cli.add_flag("--autoplay", autoplay, "A scripted player plays level after level");
  bool tournament = false;
  cli.add_flag("--tournament", tournament,
               "With --autoplay: the scripted player switches tournaments on and wins four rounds");
  std::string screenshot;
  cli.add_option("--screenshot", screenshot,
                 "Draw --frames frames (at least one) in a window and write the last as a PNG");
  CLI11_PARSE(cli, argc, argv);

  // The save, and beside it the analytics log and the optional remote values.
  const std::filesystem::path savePath =
      save.empty() ? engine::DefaultSavePath() : std::filesystem::path(save);
  engine::SetStore(std::make_unique<engine::SqliteStore>(savePath));
  engine::RemoteConfig::StartFetch((savePath.parent_path() / "remote-config.json").string());

  // Assets before the world: the world's scenes refer to them until the world is gone.
  game::scenes::GameAssets assets;
  engine::World world;
  engine::Random::InitState(seed);
  // Headless runs and screenshots step exactly 1/60 s a frame; a window runs on the clock.
  if (headless || !screenshot.empty())
    engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  engine::Analytics::Get().SetLogFile(engine::Analytics::LogPathNextTo(savePath.string()));
  engine::Ads::Get().Initialize();

  game::scenes::RegisterScenes(world, assets);
  world.LoadSceneNow(0);
  const engine::Ref<game::AutoPlayer> player = autoplay ? game::AutoPlayer::AddTo(world) : nullptr;
  if (player.Get() != nullptr && tournament) player->PlayTournament();

  if (!headless) {
    engine::backend::WindowOptions window;
    window.frames = frames;
    window.screenshotPath = screenshot;
    return RunInWindow(world, window);
  }
  if (frames == 0) frames = 600;
  world.StepFrames(frames);
  if (player.Get() != nullptr) {
    const game::AutoPlayer::Tally& t = player->tally();
    std::printf("autoplay: %d injections, %d fights, %d won, %d lost, %d steps given up\n",
                t.injections, t.fights, t.wins, t.losses, t.giveUps);
    if (tournament) std::printf("autoplay: %d tournament rounds won\n", t.tournamentWins);
  }
  return 0;
}
