#pragma once
// A camera box on the course: the first time the run's camera (a collider tagged "MainCamera")
// enters it, its own box switches off and its designer-bound event is raised; so it fires once.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_listener.h"

namespace game {

struct InstantiateTriggerFields {
  engine::EventList<> _event;
};

class InstantiateTrigger : public engine::Behaviour<InstantiateTrigger>,
                           public engine::PhysicsListener,
                           public InstantiateTriggerFields {
 public:
  using Fields = InstantiateTriggerFields;

  // Takes the box collider on its own object.
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::BoxCollider> _boxCollider;
};

}  // namespace game
