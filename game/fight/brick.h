#pragma once
// A wall brick on the course: when the player's fighter (a collider tagged "Player") runs into
// it, a broken copy takes its place, a medium vibration plays, and the brick goes.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_listener.h"

namespace game {

struct BrickFields {
  engine::Ref<engine::GameObject> _prefab;  // the broken brick's template
};

class Brick : public engine::Behaviour<Brick>, public engine::PhysicsListener, public BrickFields {
 public:
  using Fields = BrickFields;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
