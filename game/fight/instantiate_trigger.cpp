#include "game/fight/instantiate_trigger.h"

#include "engine/core/game_object.h"

namespace game {

void InstantiateTrigger::Awake() {
  _boxCollider = gameObject().GetComponent<engine::BoxCollider>();
}

void InstantiateTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("MainCamera")) return;
  engine::BoxCollider* box = _boxCollider.Get();
  // A box already spent may still see the contact of the step that spent it.
  if (box == nullptr || !box->enabled()) return;
  box->SetEnabled(false);
  _event.Invoke();
}

}  // namespace game
