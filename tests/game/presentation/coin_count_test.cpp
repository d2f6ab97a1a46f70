/*
 * Runs one table of cases through game::SumCoins, checking that an int balance plus a long long
 * amount is exact while it fits and stops at the nearest int limit otherwise.
 */
#include "game/presentation/coin_count.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SumCoins, AddsAndHoldsToTheRangeOfAnInt) {
  struct Case {
    int balance;
    long long amount;
    int expected;
  };
  // kMax - (1LL << 32) is -2147483649, one below kMin, so it must stop at kMin. Narrowed to int
  // first, that amount would be 0.
  const Case cases[] = {
      {300, 128, 428},           {300, -120, 180},         {0, 0, 0},
      {kMax - 10, 128, kMax},    {kMax, 1, kMax},          {kMin + 5, -100, kMin},
      {10, -(1LL << 40), kMin},  {kMax, -(1LL << 32), kMin}, {-50, 80, 30},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::SumCoins(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
}

}  // namespace
