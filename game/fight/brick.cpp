/*
 * Swaps the brick for its broken copy on the player's touch.
 */
#include "game/fight/brick.h"

#include "engine/core/world.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/collider.h"

namespace game {

void Brick::OnTriggerEnter(engine::Collider& other) {
  // The brick deactivates itself last, so this active check turns away further contacts and
  // prevents a second copy or vibration.
  if (!other.gameObject().CompareTag("Player") || !gameObject().activeInHierarchy()) return;
  if (const engine::GameObject* broken = _prefab.Get()) {
    engine::GameObject* copy = engine::World::Current().Instantiate(*broken, transform().position(),
                                                                    transform().rotation());
    copy->SetActive(true);
  }
  engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
  gameObject().SetActive(false);
}

}  // namespace game
