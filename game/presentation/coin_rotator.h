#pragma once
// Broadcasts the spin speed of the runner's coin pick-ups every frame while anyone listens. It
// stays on with no listener, since the course's coins are made after its first frame.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

struct CoinRotatorFields {
  float rotator = 180.0f;  // degrees per second
};

class CoinRotator : public engine::Behaviour<CoinRotator>, public CoinRotatorFields {
 public:
  using Fields = CoinRotatorFields;

  // Raised every frame with `rotator`; listeners subscribe and unsubscribe themselves.
  static inline engine::Event<float> Coin;

  void Update() override;
};

}  // namespace game
