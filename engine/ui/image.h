#pragma once
// Image: a sprite (or a plain rectangle) tinted by the graphic's colour, optionally filled
// partly — a bar, a column or a clock-hand sweep.

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct ImageFields {
  SpriteRef sprite;  // null: a plain rectangle
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

class Image : public Behaviour<Image, Graphic>, public ImageFields {
 public:
  using Fields = ImageFields;

  // How much of the image shows when type is Filled: 0..1 (values outside are clamped).
  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Sizes the element to the sprite's pixels (at 100 pixels per unit) and collapses its
  // anchors to a point; nothing without a sprite.
  void SetNativeSize();

  void CopyDesignFrom(const Component& source) override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
