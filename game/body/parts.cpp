/*
 * Switches a list of skinned renderers between two sets of blend shape weights, with the animator
 * off for the shown set and on for the hidden one.
 */
#include "game/body/parts.h"

namespace game {

void Parts::SetWeights(float first, float second) const {
  for (const auto& entry : _meshRenderers) {
    engine::SkinnedMeshRenderer* renderer = entry.Get();
    if (renderer == nullptr) continue;
    renderer->SetBlendShapeWeight(0, first);
    if (_HasSecond) renderer->SetBlendShapeWeight(1, second);
  }
}

void Parts::Show() {
  if (!hasBlendshape) return;
  // Stopped before the weights are written, so the animator does not animate over them afterwards.
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  SetWeights(_showBlend, _showBlendSecond);
}

void Parts::Hide() {
  if (!hasBlendshape) return;
  SetWeights(_hideBlend, _hideBlendSecond);
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

}  // namespace game
