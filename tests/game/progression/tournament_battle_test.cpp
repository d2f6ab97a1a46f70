// The fight scene's tournament side: the round and the boss from the saved values and the debug
// flags, the objects and stage it swaps, the authored rounds and boss, and what a win or a loss
// stores.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/ui/text.h"
#include "game/fight/opponent_bodies.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/tournament_build.h"

namespace tourtest {
namespace {

using game::TournamentBattle;

struct RoundCase {
  const char* name;
  int isTournament;  // the saved mode; -1: absent
  // Absent needs -2 here because -1 is a real saved value: the tournament is on and no round has
  // been won yet.
  int tourIndex;     // the saved round won; -2: absent
  bool test, boss;   // the debug flags
  bool tournament;   // expected: a tournament fight
  int round;
  bool isBoss;
};

class BattleTest : public ::testing::TestWithParam<RoundCase> {
 protected:
  // The saved values go in before Load, so they are already there when the scene with the battle
  // is built.
  void Open(const RoundCase& c) {
    if (c.isTournament >= 0) h.save().SetInt("IsTournament", c.isTournament);
    if (c.tourIndex >= -1) h.save().SetInt("TourIndex", c.tourIndex);
    h.AddScene("Fight", [&](engine::Scene&) {
      engine::World& w = engine::World::Current();
      level = w.CreateObject("LevelLabel");
      tourLabel = w.CreateObject("TourRoundLabel");
      tourLabel->AddComponent<engine::Text>();
      // The label and the arena start hidden, the level label and the sea shown. A normal fight
      // must leave all four alone and a tournament fight must swap them.
      tourLabel->SetActive(false);
      sea = w.CreateObject("Water");
      arena = w.CreateObject("TournamentStage");
      arena->SetActive(false);
      battle = w.CreateObject("TournamentBattle")->AddComponent<TournamentBattle>();
      battle->test = c.test;
      battle->boss = c.boss;
      battle->Level1 = game::scenes::TournamentRounds();
      battle->level = level;
      battle->tournament = tourLabel;
      battle->normalStage = sea;
      battle->tournamentStage = arena;
    });
    h.Load("Fight");
  }

  engine::testing::Harness h;
  // These point into the world that Open builds and stay null until then.
  TournamentBattle* battle = nullptr;
  engine::GameObject* level = nullptr;
  engine::GameObject* tourLabel = nullptr;
  engine::GameObject* sea = nullptr;
  engine::GameObject* arena = nullptr;
};

TEST_P(BattleTest, TheSavedRoundAndTheDebugFlagsDecideTheFight) {
  const RoundCase& c = GetParam();
  Open(c);
  ASSERT_EQ(TournamentBattle::IsTournament(), c.tournament);
  EXPECT_EQ(level->activeSelf(), !c.tournament);
  EXPECT_EQ(tourLabel->activeSelf(), c.tournament);
  EXPECT_EQ(sea->activeSelf(), !c.tournament);
  EXPECT_EQ(arena->activeSelf(), c.tournament);
  // Normal fights have no round, so their round and isBoss columns are only placeholders.
  if (!c.tournament) return;
  EXPECT_EQ(battle->round(), c.round);
  EXPECT_EQ(TournamentBattle::IsBoss(), c.isBoss);
  EXPECT_EQ(tourLabel->GetComponent<engine::Text>()->text, TournamentBattle::RoundTitle(c.round));
  // With a table of four rows, round 3 reads row 3, and the held round 4 reads row 3 as well.
  const game::EnemyData row = battle->GetDamage();
  // A round past the table fights with its last row.
  const game::EnemyData& expected =
      battle->Level1[std::min(static_cast<size_t>(c.round), battle->Level1.size() - 1)];
  EXPECT_EQ(row.health, expected.health);
  EXPECT_EQ(row.minDamage, expected.minDamage);
  EXPECT_EQ(row.maxDamage, expected.maxDamage);
}

// The round is the saved one plus 1, so 2 leads to round 3, the boss. Only a mode of exactly 1
// turns the tournament on; 3 counts as off. The test flag turns it on whatever the mode, and
// together with the boss flag it makes round 1 a boss fight. INT_MAX plus 1 would overflow, so
// that case expects 4.
INSTANTIATE_TEST_SUITE_P(
    Rounds, BattleTest,
    ::testing::Values(RoundCase{"NormalPlay", -1, 2, false, false, false, 0, false},
                      RoundCase{"ModeOff", 0, 1, false, false, false, 0, false},
                      RoundCase{"DamagedMode", 3, 1, false, false, false, 0, false},
                      RoundCase{"FirstFightAfterTheSwitch", 1, -1, false, false, true, 0, false},
                      RoundCase{"SecondFight", 1, 0, false, false, true, 1, false},
                      RoundCase{"BossFight", 1, 2, false, false, true, 3, true},
                      RoundCase{"TestWithoutTourIndex", 0, -2, true, false, true, 1, false},
                      RoundCase{"TestBoss", -1, 0, true, true, true, 1, true},
                      // A damaged round past the boss is held to it: no overflow, no boss again.
                      RoundCase{"DamagedHugeRound", 1, INT_MAX, false, false, true, 4, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The authored tournament: a row of stats for every round from the first fight to the boss,
// each round harder than the one before, and a boss body.
TEST(TournamentRoundsTest, EveryRoundHasStatsAndTheBossABody) {
  const auto rounds = game::scenes::TournamentRounds();
  ASSERT_GE(rounds.size(), static_cast<size_t>(TournamentBattle::kRounds));
  for (size_t r = 0; r < rounds.size(); ++r) {
    EXPECT_GT(rounds[r].health, 0);
    EXPECT_GT(rounds[r].minDamage, 0);
    EXPECT_LE(rounds[r].minDamage, rounds[r].maxDamage);
    // Only health has to rise from row to row; the damage range is checked within its own row.
    if (r > 0) {
      EXPECT_GT(rounds[r].health, rounds[r - 1].health);
    }
  }
  const game::MutationsData parts = game::MutationsData::Load(game::MutationsData::DefaultPath());
  game::OpponentBodyRecord bossRow;
  // Only the first part is named; the other three stay empty.
  bossRow.parts = {std::string("THANOS"), std::nullopt, std::nullopt, std::nullopt};
  const std::unique_ptr<game::BodyData> boss =
      game::OpponentBodies::MakeRecord(bossRow, parts.table());
  // Used without a scene: the checks below need only Level1 and levelBoss. The boss is declared
  // earlier and so outlives the battle, which does not own it.
  TournamentBattle battle;
  battle.Level1 = rounds;
  EXPECT_FALSE(battle.Problem().empty()) << "a tournament without a boss body is reported";
  battle.levelBoss = {boss.get()};
  EXPECT_EQ(battle.Problem(), "");
  EXPECT_EQ(battle.GetBodyData(0), boss.get());
  EXPECT_EQ(battle.GetBodyData(1), nullptr);
  // Taking away one row is enough to be reported, so the authored table has no spare rows.
  battle.Level1.pop_back();
  EXPECT_FALSE(battle.Problem().empty()) << "a round without stats is reported";
}

// A win stores savedRound + 1, so -1 becomes 0 and 2 becomes 3; a loss keeps savedRound.
struct ResultCase {
  const char* name;
  bool won;
  int savedRound;  // "TourIndex" before the fight
  int stored;      // "TourIndex" after
};

TEST(TournamentResultTest, AWinStoresTheRoundAndNotTheLevelALossStoresNothing) {
  const ResultCase cases[] = {
      {"FirstWin", true, -1, 0}, {"BossWin", true, 2, 3}, {"Loss", false, 1, 1}};
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so that no saved round carries over from the one before.
    engine::testing::Harness h;
    h.save().SetInt("IsTournament", 1);
    h.save().SetInt("TourIndex", c.savedRound);
    // A win that also counted as a normal level would change this 6.
    h.save().SetInt("level", 6);
    TournamentBattle* battle = nullptr;
    h.AddScene("Fight", [&](engine::Scene&) {
      // The labels and stages are left unset, since storing a result does not need them.
      battle = engine::World::Current().CreateObject("TB")->AddComponent<TournamentBattle>();
      battle->Level1 = game::scenes::TournamentRounds();
    });
    h.Load("Fight");
    if (c.won) {
      battle->Win();
    } else {
      battle->Lose();
    }
    EXPECT_EQ(h.save().GetInt("TourIndex", -99), c.stored);
    EXPECT_EQ(h.save().GetInt("level", -99), 6) << "the saved level never moves";
  }
}

}  // namespace
}  // namespace tourtest
