#pragma once
// Mask: children are drawn only inside the shape of the graphic on the mask's object (through
// the stencil, see ui_material.h), and the pointer hits nothing of them outside the mask's
// rectangle.

#include "engine/core/component.h"

namespace engine {

struct MaskFields {
  bool showMaskGraphic = true;  // false: the shape clips but is not itself seen
};

class Mask : public Behaviour<Mask>, public MaskFields {
 public:
  using Fields = MaskFields;

  // Clips drawing: active, enabled and with a graphic on its object to give the shape.
  [[nodiscard]] bool MaskEnabled() const;

  void Awake() override;
};

}  // namespace engine
