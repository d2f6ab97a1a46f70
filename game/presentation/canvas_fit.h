#pragma once
// Keeps a canvas's whole reference layout on screen, whatever the window's shape: it matches
// the screen's width on screens as narrow as the reference or narrower (phones), and its height
// on wider ones (a desktop window), so a centred panel is never cut off at the top and bottom.

#include "engine/core/component.h"
#include "engine/ui/canvas_scaler.h"

namespace game {

class CanvasFit : public engine::Behaviour<CanvasFit> {
 public:
  // The match for a screen of `screen` pixels and a layout of `reference` units: 0 or 1.
  [[nodiscard]] static float MatchFor(glm::vec2 screen, glm::vec2 reference);

  void Awake() override;
  // Follows the window as it is resized.
  void Update() override;

 private:
  engine::Ref<engine::CanvasScaler> scaler_;
};

}  // namespace game
