// The course file's parser shares a source with course rules that call into the game controller
// and the math helpers; no parser reaches them, so the fuzz target links these in their place
// instead of the whole game. Reaching one is a fault the fuzzer reports.

#include <cstdlib>

#include "game/frame/a.h"
#include "game/frame/game_controller.h"

namespace game {

bool GameController::IsBonusLevel(int) {
  std::abort();
}

float A::Remap(float, float, float, float, float) {
  std::abort();
}

}  // namespace game
