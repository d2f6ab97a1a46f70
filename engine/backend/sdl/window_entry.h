#pragma once
// The one way into the window module (libserum_window.so) that the game program loads at run
// time, so that a headless run never maps SDL, OpenGL and the sixty-odd libraries behind them
// (the audio stack comes later still, with the audio device). The module takes the engine from the
// program that loads it (the program exports its symbols), so both share one world, one store and
// one set of services.

#include "engine/backend/sdl/frontend.h"

// The symbol the program looks up in the module.
inline constexpr const char* kSerumRunWindowedSymbol = "serum_run_windowed";

// Same as engine::backend::RunWindowed.
extern "C" int serum_run_windowed(engine::World& world,
                                  const engine::backend::WindowOptions& options);
