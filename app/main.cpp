// Serum Arena: command line and main loop.

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/world.h"
#include "engine/time/time.h"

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
  CLI11_PARSE(cli, argc, argv);

  engine::World world;
  engine::Random::InitState(seed);
  engine::Time::SetCaptureDeltaTime(engine::Time::kDefaultCaptureDeltaTime);
  if (!headless) std::fprintf(stderr, "serum_arena: no window in this build; running headless\n");
  if (frames == 0) frames = 600;
  world.StepFrames(frames);
  return 0;
}
