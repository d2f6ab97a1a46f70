#pragma once
// One animal's list of objects, kept as designer data in scenes. Nothing reads these lists (the
// laboratory's filing of them had no reader), so the component has no behaviour.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/body/body_types.h"

namespace game {

struct BodyFields {
  std::vector<engine::Ref<engine::GameObject>> _objects;
  MutatedParts _mutated = MutatedParts::BUNNY;
};

class Body : public engine::Behaviour<Body>, public BodyFields {
 public:
  using Fields = BodyFields;
};

}  // namespace game
