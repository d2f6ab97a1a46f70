#pragma once
// The coin pool of CoinsManager as a plain component, with only the world-point request.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/presentation/coin_pool.h"

namespace game {

class PopupPoolSystem : public engine::Behaviour<PopupPoolSystem>, public CoinPoolFields {
 public:
  using Fields = CoinPoolFields;

  // Takes the main camera.
  void Awake() override;
  // Makes the pool's icons under the heads-up display.
  void Start() override;

  // Flies up to `amount` idle coins from a world point; each arrival adds one runner coin.
  void AddCoins(const glm::vec3& point, int amount);

  [[nodiscard]] size_t idleCount() const { return pool_.idleCount(); }

 private:
  CoinPool pool_{*this};
};

}  // namespace game
