#pragma once
// A pick-up on the runner course (tagged "Item"): good and bad ones grow and shrink the
// fighter's pick-up bar, a coin flies off and adds a runner coin. Coins spin with the scene's
// coin rotator while enabled; good and bad pick-ups stand still.

#include "engine/core/component.h"

namespace game {

enum class ItemType { GOOD = 0, BAD = 1, Coin = 2 };

struct ItemFields {
  game::ItemType ItemType = game::ItemType::GOOD;
};

class Item : public engine::Behaviour<Item>, public ItemFields {
 public:
  using Fields = ItemFields;

  void OnEnable() override;
  void OnDisable() override;
  // Turns the pick-up about its local vertical by deltaTime × `degreesPerSecond`.
  void Rotate(float degreesPerSecond);
};

}  // namespace game
