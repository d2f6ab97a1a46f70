#include "game/presentation/canvas_controller.h"

#include <string>

namespace game {

void CanvasController::SetCoin(int coinTo) {
  if (engine::Text* label = coin.Get()) label->text = std::to_string(coinTo);
}

void CanvasController::SetLevelTextUI(int level) {
  if (engine::Text* label = currentLevel.Get()) label->text = std::to_string(level);
}

}  // namespace game
