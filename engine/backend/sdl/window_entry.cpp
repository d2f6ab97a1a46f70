/*
 * Passes both arguments straight to RunWindowed and returns its result unchanged.
 */
#include "engine/backend/sdl/window_entry.h"

extern "C" int serum_run_windowed(engine::World& world,
                                  const engine::backend::WindowOptions& options) {
  return engine::backend::RunWindowed(world, options);
}
