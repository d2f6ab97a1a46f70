#pragma once
// A part-set switch that scenes may bind: Show stops its animator and puts blend shape 0 (and
// 1 with `_HasSecond`) of every listed renderer at the show weights; Hide puts them at the hide
// weights and starts the animator again. No code calls it.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace game {

struct PartsFields {
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _meshRenderers;
  bool hasBlendshape = true;  // without it Show and Hide do nothing
  bool _HasSecond = false;    // also move blend shape 1
  float _showBlend = 0.0f;
  float _showBlendSecond = 0.0f;
  float _hideBlend = 100.0f;
  float _hideBlendSecond = 100.0f;
};

class Parts : public engine::Behaviour<Parts>, public PartsFields {
 public:
  using Fields = PartsFields;

  void Show();
  void Hide();

 private:
  void SetWeights(float first, float second) const;
};

}  // namespace game
