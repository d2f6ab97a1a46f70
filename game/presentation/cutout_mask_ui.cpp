#include "game/presentation/cutout_mask_ui.h"

namespace game {

engine::UiMaterial CutoutMaskUI::GetModifiedMaterial(const engine::UiMaterial& base) const {
  engine::UiMaterial m = base;
  m.stencil.comparison = engine::StencilCompare::NotEqual;
  // A material the backend keeps under a name cannot be copied here; the stencil state above
  // is what it draws the comparison from.
  if (!base.material && !base.materialName.empty()) return m;
  if (!copied_ || copiedFrom_ != base.material) {
    copy_ = base.material ? std::make_shared<engine::Material>(*base.material)
                          : std::make_shared<engine::Material>("UI/Default", "CutoutCover");
    copy_->SetFloat("_StencilComp", kNotEqual);
    copiedFrom_ = base.material;
    copied_ = true;
  }
  m.material = copy_;
  return m;
}

}  // namespace game
