#pragma once
// Paints wherever the pointer's ray hits a paintable surface: on the press only, or every
// frame while the pointer is held.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace game {

struct MousePainterFields {
  engine::Ref<engine::Camera> cam;
  bool mouseSingleClick = false;
  glm::vec4 paintColor{1.0f, 0.0f, 0.0f, 1.0f};
  float radius = 1.0f;
  float strength = 1.0f;
  float hardness = 1.0f;
};

class MousePainter : public engine::Behaviour<MousePainter>, public MousePainterFields {
 public:
  using Fields = MousePainterFields;
  static constexpr float kReach = 100.0f;  // how far the pointer's ray looks

  void Update() override;
};

}  // namespace game
