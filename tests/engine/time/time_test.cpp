/*
 * Pins down the random generator: seeding repeats a sequence, integer ranges leave out their upper
 * end, and float ranges stay within both bounds.
 */
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random::InitState(7);
  std::vector<uint32_t> a;
  for (int i = 0; i < 16; ++i) a.push_back(engine::Random::NextUInt());
  engine::Random::InitState(7);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(engine::Random::NextUInt(), a[static_cast<size_t>(i)]);
}

TEST(RandomTest, IntegerRangeExcludesUpperEndAndCoversTheRest) {
  engine::Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  // With 2000 draws over four values, a missing one points to a wrong range rather than bad luck.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(-2, -1), -2);
}

TEST(RandomTest, FloatRangeIsInclusive) {
  engine::Random::InitState(3);
  // Both start at the opposite end, so the first draw replaces them.
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = engine::Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
