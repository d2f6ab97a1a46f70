#pragma once
// The black-panther suit: it appears by a dissolve of its first two materials' "_Threshold"
// from 1 (hidden) to 0 (shown). With fewer than two materials it does nothing.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

struct BlackPantherFields {
  std::vector<std::shared_ptr<engine::Material>> materials;
  float duration = 1.0f;  // seconds of the dissolve
};

class BlackPanther : public engine::Behaviour<BlackPanther>, public BlackPantherFields {
 public:
  using Fields = BlackPantherFields;

  // Hides the suit: "_Threshold" 1 on the first two materials.
  void Start() override;
  // Dissolves the suit in over `duration`; bound to the black-panther move's signal.
  void Suit();
  void OnDestroy() override;
};

}  // namespace game
