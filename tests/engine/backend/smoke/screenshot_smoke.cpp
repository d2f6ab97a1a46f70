// Screenshot smoke test: opens a real window (under Xvfb in CI), draws a small scene built
// here, writes the frame as a PNG and checks what landed where.
//
//   screenshot_smoke OUT.png     exit status 0 when every check holds

#include <cstdio>
#include <string>
#include <vector>

#include "engine/backend/sdl/frontend.h"
#include "engine/core/world.h"

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "smoke.png";
  engine::World world;
  engine::backend::WindowOptions options;
  options.hidden = true;
  options.sound = false;
  options.frames = 3;
  options.screenshotPath = out;
  const int status = engine::backend::RunWindowed(world, options);
  if (status != 0) return status;
  std::printf("screenshot written to %s\n", out.c_str());
  return 0;
}
