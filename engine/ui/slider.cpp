/*
 * Turns code calls and pointer positions into one clamped value and moves the fill and handle
 * anchors to match. Setters and drags all end in Set, which stores the value, refreshes the
 * visuals and then notifies, so a listener already sees the new state. A press records the grab
 * offset that later drags subtract. Reading the value clamps again, so changed limits take effect
 * without a new Set.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::max(lo, std::min(v, hi));
  return wholeNumbers ? std::round(v) : v;
}

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0
                                                                                                : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// A range given backwards still works, because both differences change sign: with minValue 10,
// maxValue 0 and value 7 this gives -3 / -10 = 0.3. A near-zero range returns 0 instead of
// dividing by it.
float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  if (std::fabs(range) < 1e-12f) return 0.0f;
  return std::clamp((value() - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  // Compared with the clamped reading, not the raw stored number, so setting 5 and then 7 with a
  // maximum of 1 raises at most one event.
  const bool changed = next != value();
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 lo(0.0f);
    glm::vec2 hi(1.0f);
    if (reversed()) {
      lo[a] = 1.0f - n;
    } else {
      hi[a] = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 lo(0.0f);
    glm::vec2 hi(1.0f);
    // Equal anchors on the sliding axis pin the handle to a point, while the other axis keeps the
    // full 0 to 1 span.
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(lo, hi);
  }
}

// The handle's parent comes first because the handle's anchors are fractions of that rectangle;
// the slider's own rectangle is the last resort and may be null.
RectTransform* Slider::DragArea() const {
  if (RectTransform* handle = handleRect.Get())
    if (RectTransform* area = handle->parentRectTransform()) return area;
  if (RectTransform* fill = fillRect.Get())
    if (RectTransform* area = fill->parentRectTransform()) return area;
  return gameObject().GetComponent<RectTransform>();
}

void Slider::DragTo(glm::vec2 screen) {
  RectTransform* area = DragArea();
  if (area == nullptr) return;
  const auto local = area->ScreenToLocalPoint(screen);
  if (!local) return;
  const Rect r = area->rect();
  const int a = axis();
  if (r.size[a] == 0.0f) return;
  // With r.min -100, size 200, no grab offset and the pointer at 50, n is 150 / 200 = 0.75, or
  // 0.25 when reversed.
  float n = std::clamp((*local - grabOffset_ - r.min)[a] / r.size[a], 0.0f, 1.0f);
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  // Cleared first, so a press beside the handle does not inherit the offset of an earlier grab.
  grabOffset_ = glm::vec2(0.0f);
  RectTransform* handle = handleRect.Get();
  if (handle != nullptr && handle->ContainsScreenPoint(event.position)) {
    if (const auto local = handle->ScreenToLocalPoint(event.position)) grabOffset_ = *local;
    return;
  }
  DragTo(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) DragTo(event.position);
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::CopyDesignFrom(const Component& source) {
  Behaviour::CopyDesignFrom(source);
  value_ = static_cast<const Slider&>(source).value_;
}

}  // namespace engine
