#pragma once
// One level point of the map: when it starts, the label on its first child reads its place
// among its siblings + 1, so point i reads i + 1.

#include "engine/core/component.h"

namespace game::Progression {

class Point : public engine::Behaviour<Point> {
 public:
  void Start() override;
};

}  // namespace game::Progression
