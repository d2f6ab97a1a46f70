#pragma once
// The cut-out's cover: an image drawn only outside the enclosing mask's shape, so it covers
// everything but the hole.

#include <memory>

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace game {

class CutoutMaskUI : public engine::Behaviour<CutoutMaskUI, engine::Image> {
 public:
  // The stencil comparison "not equal", as shader properties carry it.
  static constexpr float kNotEqual = 6.0f;

  // A copy of the base material with "_StencilComp" = 6, and the stencil test turned to match.
  [[nodiscard]] engine::UiMaterial GetModifiedMaterial(
      const engine::UiMaterial& base) const override;

 private:
  // The copy is made once per base material, not once per frame.
  mutable std::shared_ptr<const engine::Material> copiedFrom_;
  mutable std::shared_ptr<engine::Material> copy_;
  mutable bool copied_ = false;
};

}  // namespace game
