#pragma once
// Tweens on UI elements, built on Tweens::To. Each uses the element (image, graphic, group or
// rect transform) as its target key and the element's game object as guard.

#include <glm/glm.hpp>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween DOFillAmount(Image& image, float endValue, float duration);
Tween DOColor(Graphic& graphic, const glm::vec4& endValue, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOAnchorPos(RectTransform& rect, const glm::vec2& endValue, float duration);
Tween DOSizeDelta(RectTransform& rect, const glm::vec2& endValue, float duration);

}  // namespace engine
