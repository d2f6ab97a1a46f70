/*
 * On enable, climbs two parents and hands the animal's part objects to the controller found there.
 */
#include "game/body/mutant_parts.h"

#include "engine/core/game_object.h"
#include "game/body/body_data_controller.h"

namespace game {

void MutantParts::OnEnable() {
  if (isAdded_ || _mutantData.empty()) return;
  const engine::GameObject* parent = gameObject().parentObject();
  const engine::GameObject* grandparent = parent != nullptr ? parent->parentObject() : nullptr;
  BodyDataController* controller =
      grandparent != nullptr ? grandparent->GetComponent<BodyDataController>() : nullptr;
  _bodyDataController = controller;
  if (controller == nullptr) return;
  controller->AddBodyPart(_mutantType, _mutantData);
  // Set only after the hand-over, so an enable that found no controller is tried again next time.
  isAdded_ = true;
}

}  // namespace game
