#pragma once
// The collection book's wallet label (map scene). It shows a copy of the balance, read when
// created; spending subtracts from the saved balance (never from a stale copy) and stores it.

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

struct CoinDataFields {
  engine::Ref<engine::Text> _coin;  // shows the wallet
};

class CoinData : public engine::Behaviour<CoinData>, public CoinDataFields {
 public:
  using Fields = CoinDataFields;

  // Reads the saved balance and shows it.
  void Awake() override;

  // Spends `data` coins: the wallet, its label and the saved balance.
  void SetCoin(int data);
  [[nodiscard]] int GetCoin() const { return coin; }

 private:
  void Show() const;
  int coin = 0;
};

}  // namespace game
