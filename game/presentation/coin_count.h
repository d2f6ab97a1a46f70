#pragma once
// Coin sums that stay in an int. A balance read from a damaged save or a label may sit near
// the limit; wrapping round would turn the player's coins into a debt.

#include <algorithm>
#include <limits>

namespace game {

// balance + amount, held to the range of an int.
[[nodiscard]] constexpr int SumCoins(int balance, long long amount) {
  const long long sum = static_cast<long long>(balance) + amount;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace game
