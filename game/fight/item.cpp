/*
 * Coins turn by listening to a shared rotator signal between OnEnable and OnDisable; other kinds
 * do not subscribe.
 */
#include "game/fight/item.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/presentation/coin_rotator.h"

namespace game {

void Item::OnEnable() {
  if (ItemType != game::ItemType::Coin) return;
  // The lambda holds a Ref and looks it up at each call, so a signal that finds no item does
  // nothing.
  CoinRotator::Coin.Subscribe(
      [self = engine::Ref<Item>(this)](float speed) {
        if (Item* item = self.Get()) item->Rotate(speed);
      },
      this);
}

void Item::OnDisable() {
  CoinRotator::Coin.UnsubscribeAll(this);
}

void Item::Rotate(float degreesPerSecond) {
  const float angle = glm::radians(engine::Time::deltaTime() * degreesPerSecond);
  engine::Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
