// Serum Arena: command line and main loop.

#include <dlfcn.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/backend/sdl/window_entry.h"
#include "engine/core/screen.h"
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

// The window module's entry, or why it is missing.
struct WindowModule {
  void* entry = nullptr;
  std::string problem;
};

// The window module sits beside the program; loaded only for a window, so a headless run
// starts without the window's libraries. It stays loaded to the end of the process. Loading it
// and the sixty-odd libraries behind it takes a while, so it loads on a worker thread while
// the game builds its assets and boot scene.
std::future<WindowModule> LoadWindowModule() {
  return std::async(std::launch::async, [] {
    WindowModule m;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path module = self.parent_path() / "libserum_window.so";
    void* handle = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    m.entry = handle != nullptr ? dlsym(handle, kSerumRunWindowedSymbol) : nullptr;
    if (m.entry == nullptr) {
      // dlerror() answers for this thread's last call, so it is read here.
      const char* why = error ? nullptr : dlerror();
      m.problem = "the window module " + module.string() + " did not load (" +
                  (error ? error.message() : std::string(why != nullptr ? why : "")) + ")";
    }
    return m;
  });
}

int RunInWindow(std::future<WindowModule> loading, engine::World& world,
                const engine::backend::WindowOptions& options) {
  const WindowModule module = loading.get();
  if (module.entry == nullptr) {
    std::fprintf(stderr, "cannot open a window: %s\n", module.problem.c_str());
    return 1;
  }
  return reinterpret_cast<decltype(&serum_run_windowed)>(module.entry)(world, options);
}

// The most frames a headless run may be asked for: about 19 hours of play at 60 frames a second.
constexpr int kMaxFrames = 4'000'000;

// The sides a --size may give the game's screen, in points.
constexpr int kMinSide = 240;
constexpr int kMaxSide = 8192;

// A whole number in [0, max] with nothing around it, or a one-line reason naming the option.
template <typename T>
std::string ParseCount(const std::string& option, const std::string& text, T max, T& out) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, out);
  if (text.empty() || error != std::errc() || end != last || out < T{0} || out > max) {
    return option + " must be a whole number from 0 to " + std::to_string(max) + ", not \"" + text +
           "\"";
  }
  return {};
}

// Whether the run kept the progress it made in the save it was given.
bool KeptProgress() {
  const auto* save = dynamic_cast<const engine::SqliteStore*>(&engine::Store());
  if (save == nullptr || (save->IsPersistent() && !save->LostWrites())) return true;
  std::fprintf(stderr, "progress of this run was not kept in %s\n", save->path().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Serum Arena: mutate, run and fight."};
  bool headless = false;
  int frames = 0;
  uint64_t seed = 1;
  std::string save;
  cli.add_flag("--headless", headless, "Run without a window at a fixed frame delta");
  std::string framesText = "0";
  std::string seedText = "1";
  cli.add_option(
      "--frames", framesText,
      "Frames to run before exiting, 0 to " + std::to_string(kMaxFrames) + " (0 = until closed)");
  cli.add_option("--seed", seedText, "Seed of the random source, 0 to 2^64-1");
  cli.add_option("--save", save, "Path of the save file (default: the user's data folder)");
  bool autoplay = false;
  cli.add_flag("--autoplay", autoplay, "A scripted player plays level after level");
  bool tournament = false;
  cli.add_flag("--tournament", tournament,
               "With --autoplay: the scripted player switches tournaments on and wins four rounds");
  std::string screenshot;
  cli.add_option("--screenshot", screenshot,
                 "Draw --frames frames (at least one) in a window and write the last as a PNG");
  std::string sizeText;
  cli.add_option("--size", sizeText,
                 "The game's screen in a window, WIDTH x HEIGHT points (default 720x1280)");
  CLI11_PARSE(cli, argc, argv);
  glm::ivec2 logicalSize{engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};
  if (!sizeText.empty()) {
    const size_t x = sizeText.find('x');
    int side[2] = {0, 0};
    const std::string problems[2] = {
        x == std::string::npos ? "--size must be WIDTHxHEIGHT, not \"" + sizeText + "\""
                               : ParseCount("--size", sizeText.substr(0, x), kMaxSide, side[0]),
        x == std::string::npos ? ""
                               : ParseCount("--size", sizeText.substr(x + 1), kMaxSide, side[1])};
    for (const std::string& problem : problems) {
      if (problem.empty()) continue;
      std::fprintf(stderr, "%s\n", problem.c_str());
      return 2;
    }
    if (side[0] < kMinSide || side[1] < kMinSide) {
      std::fprintf(stderr, "--size needs at least %d points a side\n", kMinSide);
      return 2;
    }
    logicalSize = {side[0], side[1]};
  }
  engine::Screen::SetSize(logicalSize.x, logicalSize.y);
  for (const std::string& problem :
       {ParseCount("--frames", framesText, kMaxFrames, frames),
        ParseCount("--seed", seedText, std::numeric_limits<uint64_t>::max(), seed)}) {
    if (problem.empty()) continue;
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }

  std::future<WindowModule> windowModule;
  if (!headless) windowModule = LoadWindowModule();

  // The save, and beside it the analytics log and the optional remote values.
  const std::filesystem::path savePath =
      save.empty() ? engine::DefaultSavePath() : std::filesystem::path(save);
  engine::SetStore(std::make_unique<engine::SqliteStore>(savePath));
  engine::RemoteConfig::StartFetch((savePath.parent_path() / "remote-config.json").string());

  // Assets before the world: the world's scenes refer to them until the world is gone. A
  // window's first frame is the loading screen, shown before the body template is built (with
  // the first scene after it): its meshes are the most memory the game holds by then.
  game::scenes::GameAssets assets(/*deferBodyTemplate=*/!headless);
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
    window.logicalSize = logicalSize;
    const int status = RunInWindow(std::move(windowModule), world, window);
    return KeptProgress() ? status : (status != 0 ? status : 3);
  }
  if (frames == 0) frames = 600;
  world.StepFrames(frames);
  if (player.Get() != nullptr) {
    const game::AutoPlayer::Tally& t = player->tally();
    std::printf("autoplay: %d injections, %d fights, %d won, %d lost, %d steps given up\n",
                t.injections, t.fights, t.wins, t.losses, t.giveUps);
    if (tournament) std::printf("autoplay: %d tournament rounds won\n", t.tournamentWins);
  }
  return KeptProgress() ? 0 : 3;
}
