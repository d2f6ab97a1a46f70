#pragma once
// A place on a track where a course segment goes. It lists itself with the scene's spawn
// manager when enabled; the manager fills only the points active in the hierarchy.

#include "engine/core/component.h"

namespace game {

class SpawnPoint : public engine::Behaviour<SpawnPoint> {
 public:
  void OnEnable() override;
};

}  // namespace game
