#pragma once
// ProgressBar: shows a 0..1 value as the fill of an image.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace engine {

struct ProgressBarFields {
  Ref<Image> fill;  // its fillAmount follows the value
};

class ProgressBar : public Behaviour<ProgressBar>, public ProgressBarFields {
 public:
  using Fields = ProgressBarFields;

  [[nodiscard]] float value() const { return value_; }
  // Clamped to 0..1; the fill shows it at once.
  void SetValue(float v);

  void OnEnable() override;
  void CopyDesignFrom(const Component& source) override;

 private:
  void Show();
  float value_ = 0.0f;
};

}  // namespace engine
