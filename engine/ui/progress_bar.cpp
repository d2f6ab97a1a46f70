/*
 * Clamps a value, reading NaN as 0, and pushes it to the fill image; OnEnable pushes it again,
 * which shows a value that CopyDesignFrom only stored.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace engine {

void ProgressBar::SetValue(float v) {
  value_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  Show();
}

void ProgressBar::Show() {
  if (Image* image = fill.Get()) image->SetFillAmount(value_);
}

void ProgressBar::OnEnable() {
  Show();
}

void ProgressBar::CopyDesignFrom(const Component& source) {
  Behaviour::CopyDesignFrom(source);
  value_ = static_cast<const ProgressBar&>(source).value_;
}

}  // namespace engine
