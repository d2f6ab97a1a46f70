/*
 * Picks which screen side the canvas scaler matches by comparing aspect ratios, once at creation
 * and then each frame.
 */
#include "game/presentation/canvas_fit.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"

namespace game {

float CanvasFit::MatchFor(glm::vec2 screen, glm::vec2 reference) {
  if (screen.y <= 0.0f || reference.y <= 0.0f) return 0.0f;
  // A 1920 x 1080 window with a 1080 x 1920 reference compares 1.78 with 0.56 and gives 1
  // (height); equal shapes give 0 (width).
  return screen.x / screen.y > reference.x / reference.y ? 1.0f : 0.0f;
}

void CanvasFit::Awake() {
  scaler_ = gameObject().GetComponent<engine::CanvasScaler>();
  Update();
}

void CanvasFit::Update() {
  engine::CanvasScaler* scaler = scaler_.Get();
  if (scaler == nullptr) return;
  const glm::vec2 screen{static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
  scaler->matchWidthOrHeight = MatchFor(screen, scaler->referenceResolution);
}

}  // namespace game
