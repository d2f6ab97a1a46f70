/*
 * Wraps UI properties as tweens: each function hands Tweens::To a getter, a setter, the end value
 * and the duration, then ties the result to the element and its game object. The lambdas can run
 * after the function has returned, so they hold a copy of the element's address, not a reference
 * to a local. The element itself must still exist whenever they run.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/game_object.h"

namespace engine {

Tween DOFillAmount(Image& image, float endValue, float duration) {
  Image* i = &image;
  return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); },
                    endValue, duration)
      .SetTarget(i, &i->gameObject());
}

Tween DOColor(Graphic& graphic, const glm::vec4& endValue, float duration) {
  Graphic* g = &graphic;
  // The whole vector is written, alpha included, so a DOFade running on the same graphic competes
  // for that channel.
  return Tweens::To([g] { return g->color; }, [g](const glm::vec4& c) { g->color = c; }, endValue,
                    duration)
      .SetTarget(g, &g->gameObject());
}

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return Tweens::To([g] { return g->color.w; }, [g](float a) { g->SetAlpha(a); }, endAlpha,
                    duration)
      .SetTarget(g, &g->gameObject());
}

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* c = &group;
  return Tweens::To([c] { return c->alpha; }, [c](float a) { c->alpha = a; }, endAlpha, duration)
      .SetTarget(c, &c->gameObject());
}

Tween DOAnchorPos(RectTransform& rect, const glm::vec2& endValue, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->anchoredPosition(); },
                    [r](const glm::vec2& p) { r->SetAnchoredPosition(p); }, endValue, duration)
      .SetTarget(r, &r->gameObject());
}

Tween DOSizeDelta(RectTransform& rect, const glm::vec2& endValue, float duration) {
  RectTransform* r = &rect;
  return Tweens::To([r] { return r->sizeDelta(); }, [r](const glm::vec2& s) { r->SetSizeDelta(s); },
                    endValue, duration)
      .SetTarget(r, &r->gameObject());
}

}  // namespace engine
