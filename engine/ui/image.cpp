/*
 * Sets an image's fill, where NaN counts as 0, and its natural size.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite || sprite->pixelsPerUnit <= 0.0f) return;
  constexpr float kReferencePixelsPerUnit = 100.0f;
  RectTransform& rt = rectTransform();
  // With both anchors equal the parent's size drops out, so sizeDelta is the whole size: 200
  // pixels at 50 per unit gives 400.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(sprite->size * (kReferencePixelsPerUnit / sprite->pixelsPerUnit));
}

void Image::CopyDesignFrom(const Component& source) {
  Behaviour::CopyDesignFrom(source);
  fillAmount_ = static_cast<const Image&>(source).fillAmount_;
}

}  // namespace engine
