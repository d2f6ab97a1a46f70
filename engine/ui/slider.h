#pragma once
// Slider: a value between minValue and maxValue, set by code or by dragging. A press off the
// handle jumps the value to the pointer; a press on the handle keeps the grab point under the
// finger while dragging. The fill rectangle stretches from the start to the value and the
// handle's anchors sit at the value (within the handle's parent rectangle).

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

struct SliderFields {
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;  // values are rounded to integers
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  EventList<float> onValueChanged;  // raised with the new value, only when it changes
};

class Slider : public Behaviour<Slider, Selectable>, public SliderFields {
 public:
  using Fields = SliderFields;

  // The value, clamped to the range (and rounded with wholeNumbers).
  [[nodiscard]] float value() const { return Clamp(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Position of the value in the range, 0..1.
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEnable() override;
  void CopyDesignFrom(const Component& source) override;

 private:
  [[nodiscard]] float Clamp(float v) const;
  [[nodiscard]] int axis() const;
  [[nodiscard]] bool reversed() const;
  [[nodiscard]] RectTransform* DragArea() const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void DragTo(glm::vec2 screen);

  float value_ = 0.0f;
  glm::vec2 grabOffset_{0.0f};  // where the handle was grabbed, relative to its pivot
};

}  // namespace engine
