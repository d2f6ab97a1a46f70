#pragma once
// The morph of one body part: tweens the blend-shape weights of the part's mesh to grow it in
// (Show) or shrink it away (Hide). Weight 0 on every shape is the shown pose, 100 the hidden.
//
// A two-shape part (its mesh has two or more shapes) moves the shape at `_AnimationIndex`
// (first) and the one at `_SecondAnimationIndex` (second); a one-shape part moves only the
// shape at `_SecondAnimationIndex`. With the defaults:
//   Show, two shapes: second 100 -> 50 in 0.6 s, then first 100 -> 0 and second 50 -> 0 in
//         0.5 s, then the collider is baked (1.1 s in all).
//   Show, one shape:  100 -> 50 in 0.6 s, then the collider is baked.
//   Hide, two shapes: first from its current weight -> 100 in 0.5 s; then as one shape.
//   Hide, one shape:  from its current weight -> 100 in 0.6 s; the part is deactivated once the
//         weight passes 80.
// Show eases with `ease`; Hide uses the tween library's default ease. Each tween moves a value
// of its own and writes it into the shape on every update. The tweens are keyed on this
// component: a Show or Hide first kills the part's running morph, and destroying the component
// kills its own tweens (and no others).

#include "engine/core/component.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/ease.h"

namespace game {

class BakeMesh;

struct BodyPartAnimateFields {
  bool hide = true;  // Show activates the part object first
  float secondSkinnedFrom = 100.0f;
  float secondSkinnedTo = 50.0f;
  float secondDuration = 0.6f;  // seconds
  int _SecondAnimationIndex = 0;
  float skinnedFrom = 100.0f;
  float skinnedTo = 0.0f;
  float duration = 0.5f;  // seconds
  int _AnimationIndex = 0;
  engine::Ease ease = engine::Ease::OutSine;
};

class BodyPartAnimate : public engine::Behaviour<BodyPartAnimate>, public BodyPartAnimateFields {
 public:
  using Fields = BodyPartAnimateFields;

  // Puts the shapes at their start weights (first at skinnedFrom, second at secondSkinnedFrom).
  void SetReset();
  // Morphs the part in, then asks the collider baker to bake. Nothing without a cached renderer.
  void Show();
  // Morphs the part out and deactivates it. Nothing without a cached renderer.
  void Hide();

  [[nodiscard]] bool secondAnimation() const { return secondAnimation_; }
  [[nodiscard]] engine::SkinnedMeshRenderer* renderer() const { return _skinnedMeshRenderer.Get(); }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowSecondStage();
  void HideLastStage();
  void WriteWeight(int index, float weight) const;
  void BakeCollider() const;
  void ResetColorAndDeactivate() const;

  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  engine::Ref<BakeMesh> _bakeMesh;
  bool secondAnimation_ = false;
};

}  // namespace game
