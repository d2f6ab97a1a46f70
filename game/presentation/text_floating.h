#pragma once
// The damage number that floats up over a fighter's hit point; one per fighter.

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

struct TextFloatingFields {
  engine::Ref<engine::Animator> _animator;     // plays the float-up state "Play"
  engine::Ref<engine::Text> _text;             // the number
  engine::Ref<engine::RectTransform> _canvas;  // the canvas the number is placed in
};

class TextFloating : public engine::Behaviour<TextFloating>, public TextFloatingFields {
 public:
  using Fields = TextFloatingFields;

  // Takes its own rectangle.
  void Awake() override;

  // Places the number over a world point as the main camera sees it; call before Animate so
  // the number starts at the hit.
  void SetPosition(const glm::vec3& worldPoint);
  // Colours and writes the number (a whole value without a fraction) and floats it up from
  // the start.
  void Animate(float damageText, const glm::vec4& color);

  // The shortest decimal text that reads back as `value`: 12 -> "12", 12.5 -> "12.5".
  [[nodiscard]] static std::string FloatText(float value);

 private:
  engine::Ref<engine::RectTransform> _rect;
};

}  // namespace game
