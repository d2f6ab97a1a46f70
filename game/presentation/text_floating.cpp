/*
 * Places a label over a world point and plays its animation: SetPosition maps the point onto the
 * canvas through the main camera, and Animate sets text and colour before starting the state.
 */
#include "game/presentation/text_floating.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/frame/a.h"

namespace game {
namespace {

const int32_t kPlayHash = engine::Animator::StringToHash("Play");

}  // namespace

void TextFloating::Awake() {
  _rect = gameObject().GetComponent<engine::RectTransform>();
}

void TextFloating::SetPosition(const glm::vec3& worldPoint) {
  engine::RectTransform* rect = _rect.Get();
  engine::RectTransform* canvas = _canvas.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (rect == nullptr || canvas == nullptr || camera == nullptr) return;
  A::WorldToCanvasPoint(*rect, worldPoint, *canvas, *camera);
}

void TextFloating::Animate(float damageText, const glm::vec4& color) {
  if (engine::Text* label = _text.Get()) {
    label->color = color;
    label->text = FloatText(damageText);
  }
  // Starting at time 0 replays the animation from its beginning even if it is still running.
  if (engine::Animator* animator = _animator.Get()) animator->Play(kPlayHash, 0, 0.0f);
}

std::string TextFloating::FloatText(float value) {
  char buffer[32];
  // With no format given, to_chars writes the shortest text that reads back as the same float:
  // 12.0f gives "12", 12.5f gives "12.5". It adds no terminator, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace game
