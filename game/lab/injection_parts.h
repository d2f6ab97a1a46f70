#pragma once
// A body part and a potion set on an object of the laboratory's layout; no code reads them.

#include "engine/core/component.h"
#include "game/body/body_types.h"

namespace game {

struct InjectionPartsFields {
  BodyType type = BodyType::HEAD;
  MutatedParts mutatedPart = MutatedParts::BUNNY;
};

class InjectionParts : public engine::Behaviour<InjectionParts>, public InjectionPartsFields {
 public:
  using Fields = InjectionPartsFields;
};

}  // namespace game
