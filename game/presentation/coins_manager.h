#pragma once
// Coins that fly to the heads-up display's coin icon: from a world point (each arrival adds
// one runner coin to the counter) or from a screen point (the win screen's ten coins; arrivals
// change nothing). It declares its own creation step, so it registers at the first Instance
// look-up.

#include <glm/glm.hpp>

#include "game/frame/singleton.h"
#include "game/presentation/coin_pool.h"

namespace game {

class CoinsManager : public Singleton<CoinsManager>, public CoinPoolFields {
 public:
  using Fields = CoinPoolFields;

  // Takes the main camera (hides the base step).
  void Awake() override;
  // Makes the pool's icons under the heads-up display.
  void Start() override;

  // Flies up to `amount` idle coins from a world point.
  void AddCoins(const glm::vec3& point, int amount);
  // Flies up to `amount` idle coins from near a screen point (pixels).
  void AddCoinsCanvas(const glm::vec2& point, int amount);

  [[nodiscard]] size_t idleCount() const { return pool_.idleCount(); }

 private:
  CoinPool pool_{*this};
};

}  // namespace game
