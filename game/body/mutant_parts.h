#pragma once
// On the group object of one animal under a body: registers the animal's four part objects
// with the body's controller (on the group's grandparent) the first time the group is enabled.
// It acts in every scene, the map and the collection book included.

#include "engine/core/component.h"
#include "game/body/body_records.h"
#include "game/body/body_types.h"

namespace game {

class BodyDataController;

struct MutantPartsFields {
  MutatedParts _mutantType = MutatedParts::BUNNY;
  MutantData _mutantData;  // the animal's four part objects, by BodyType
};

class MutantParts : public engine::Behaviour<MutantParts>, public MutantPartsFields {
 public:
  using Fields = MutantPartsFields;

  [[nodiscard]] bool isAdded() const { return isAdded_; }

  void OnEnable() override;

 private:
  engine::Ref<BodyDataController> _bodyDataController;
  bool isAdded_ = false;  // run time: a copy of a body starts unregistered
};

}  // namespace game
