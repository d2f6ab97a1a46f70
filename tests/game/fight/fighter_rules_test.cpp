/*
 * Pins the rules that turn stars, levels, hit zones and health into the numbers, bodies and
 * colours of a fight. Tables of literal inputs go straight into the functions, so no world or
 * fixture is needed and the tests do not depend on their order. An input without an answer is
 * expected as an empty optional, which compares unequal to any number.
 */
#include "game/fight/fighter_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::EnemyData;
using game::HealthBarTint;
using game::HitPart;

// Each half step is worth 15 health: 4.5 stars give 215 + 7 * 15 = 320. From 5 stars on the value
// stays at 335, while 0.75 and 4.75 lie between steps and get no value.
TEST(HealthForStarsTest, ReadsOnlyExactHalfStepsFromOneAndFiveOrMore) {
  struct Case {
    float stars;
    std::optional<int> health;
  };
  const Case cases[] = {
      {0.5f, std::nullopt},  {0.75f, std::nullopt}, {1.0f, 215}, {1.5f, 230}, {2.0f, 245},
      {2.5f, 260},           {3.0f, 275},           {3.5f, 290}, {4.0f, 305}, {4.5f, 320},
      {4.75f, std::nullopt}, {5.0f, 335},           {5.5f, 335}, {9.0f, 335}, {-1.0f, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(game::HealthForStars(c.stars), c.health) << c.stars;
}

// The row is (stars - 1) * 2, capped at 8, so 3.0 gives 4. 2.0000002f is the float right after
// 2.0; rejecting it shows that the match has no tolerance.
TEST(StarPointRowTest, MapsHalfStepsToTheirRowAndEverythingElseToNone) {
  struct Case {
    float stars;
    std::optional<int> row;
  };
  const Case cases[] = {{0.5f, std::nullopt},
                        {1.0f, 0},
                        {1.5f, 1},
                        {3.0f, 4},
                        {4.5f, 7},
                        {5.0f, 8},
                        {7.5f, 8},
                        {1.25f, std::nullopt},
                        {2.0000002f, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(game::StarPointRow(c.stars), c.row) << c.stars;
}

TEST(OpponentStatsTest, UsesTheLevelsRowThenExtrapolatesFromTheLastRow) {
  const std::vector<EnemyData> rows = {{100, 5, 8}, {120, 6, 9}, {150, 8, 12}};
  EXPECT_EQ(game::OpponentStats(rows, 0), (EnemyData{100, 5, 8}));
  EXPECT_EQ(game::OpponentStats(rows, 2), (EnemyData{150, 8, 12}));
  // At the level equal to the row count the last row gains once, then once more per level.
  EXPECT_EQ(game::OpponentStats(rows, 3), (EnemyData{165, 10, 14}));
  EXPECT_EQ(game::OpponentStats(rows, 4), (EnemyData{180, 12, 16}));
  // Ten gains past the last row: 150 + 10 * 15 = 300, 8 + 10 * 2 = 28 and 12 + 10 * 2 = 32. The
  // gain is fixed, not compounded.
  EXPECT_EQ(game::OpponentStats(rows, 12), (EnemyData{300, 28, 32}));
  EXPECT_FALSE(game::OpponentStats({}, 0).has_value());
}

// Levels past the list use level % (count - 1), so level 10 of ten gives 10 % 9 = 1 and level 18
// gives 0. With one body that divisor would be 0, hence the cases that expect body 0.
TEST(OpponentBodyIndexTest, WrapsPastTheListSoTheLastBodyIsMetOnlyAtItsOwnLevel) {
  struct Case {
    int level;
    int count;
    bool easier;
    int index;
  };
  const Case cases[] = {
      {0, 10, false, 0},
      {9, 10, false, 9},
      {10, 10, false, 1},
      {18, 10, false, 0},
      {19, 10, false, 1},
      {27, 10, false, 0},
      {5, 1, false, 0},
      {1, 1, false, 0},
      {2, 10, true, game::kEasyBody},
      {2, 10, false, 2},
      // The easier body needs the list to reach level index 2.
      {2, 2, true, 0},
      {3, 10, true, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::OpponentBodyIndex(c.level, c.count, c.easier), c.index)
        << "level " << c.level << " of " << c.count;
  // Over many levels past the list, body 9 of ten never appears.
  for (int level = 10; level < 200; ++level)
    EXPECT_NE(game::OpponentBodyIndex(level, 10, false), 9) << level;
}

// Draws wrap at count - 1: with four bodies, draws 0 to 3 give 0, 1, 2 and 0.
TEST(TournamentBodyIndexTest, NeverTheLastAndTheFirstTwiceAsOften) {
  std::vector<int> seen(4, 0);
  for (int draw = 0; draw < 4; ++draw)
    ++seen[static_cast<size_t>(game::TournamentBodyIndex(draw, 4))];
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 1, 0}));
  EXPECT_EQ(game::TournamentBodyIndex(0, 1), 0);
}

// Body damage is scaled before it is truncated: 17 * 0.8 = 13.6 deals 13. A leg hit ignores the
// damage passed in and deals minDamage.
TEST(ZoneDamageTest, HeadTruncatesBodyTakesEightyPercentLegTakesTheMinimum) {
  struct Case {
    HitPart part;
    float damage;
    int minDamage;
    float dealt;
  };
  const Case cases[] = {
      {HitPart::HEAD, 15.0f, 10, 15.0f}, {HitPart::BODY, 15.0f, 10, 12.0f},
      {HitPart::LEG, 15.0f, 10, 10.0f},  {HitPart::HEAD, 17.0f, 10, 17.0f},
      {HitPart::BODY, 17.0f, 10, 13.0f}, {HitPart::HEAD, 16.9f, 3, 16.0f},
      {HitPart::BODY, 9.0f, 3, 7.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::ZoneDamage(c.part, c.damage, c.minDamage), c.dealt)
        << static_cast<int>(c.part) << " " << c.damage;
  EXPECT_FALSE(game::ZoneDamage(static_cast<HitPart>(3), 15.0f, 10).has_value());
}

TEST(ZoneColorTest, RedHeadDesignerBodyYellowLeg) {
  const glm::vec4 orange{1.0f, 0.5f, 0.0f, 1.0f};
  EXPECT_EQ(game::ZoneColor(HitPart::HEAD, orange), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(game::ZoneColor(HitPart::BODY, orange), orange);
  EXPECT_EQ(game::ZoneColor(HitPart::LEG, orange), glm::vec4(1, 235.0f / 255.0f, 4.0f / 255.0f, 1));
}

// Exactly 60 of 100 belongs to neither side and leaves the tint as it was; health below zero still
// counts as wounded.
TEST(HealthBarTintTest, WoundedBelowSixtyPercentHealthyAbove) {
  struct Case {
    float current;
    HealthBarTint tint;
  };
  const Case cases[] = {
      {100.0f, HealthBarTint::Healthy},  {61.0f, HealthBarTint::Healthy},
      {60.0f, HealthBarTint::Unchanged}, {59.0f, HealthBarTint::Wounded},
      {31.0f, HealthBarTint::Wounded},   {30.0f, HealthBarTint::Wounded},
      {25.0f, HealthBarTint::Wounded},   {20.0f, HealthBarTint::Wounded},
      {0.0f, HealthBarTint::Wounded},    {-12.0f, HealthBarTint::Wounded},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::HealthBarTintFor(c.current, 100.0f), c.tint) << c.current;
}

}  // namespace
