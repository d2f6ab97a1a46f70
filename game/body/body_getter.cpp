/*
 * Refreshes the cached renderer on each enable; without a game controller the cache is left as it
 * was.
 */
#include "game/body/body_getter.h"

#include "engine/core/game_object.h"
#include "game/frame/game_controller.h"

namespace game {

void BodyGetter::OnEnable() {
  if (GameController::Instance() == nullptr) return;
  _skinnedMeshRenderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

}  // namespace game
