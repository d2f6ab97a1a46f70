/*
 * Checks the fight's data files and the parsers behind them. One group of tests loads the real
 * files and judges their numbers: table sizes, how difficulty climbs from level to level, and
 * which animals and finishers the opponents' bodies offer. The other group feeds in broken text or
 * a missing file and expects both a message on stderr that names the trouble and a usable result
 * filled from the defaults. Each stderr capture has to be read back before the next begins,
 * because GoogleTest allows only one at a time.
 */
#include "game/fight/fight_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/body/body_types.h"
#include "game/fight/fighter_rules.h"
#include "game/frame/game_controller.h"

namespace {

// SERUM_TEST_DATA_DIR has to be defined by the build as a string literal.
std::string DataFile(const std::string& name) {
  return std::string(SERUM_TEST_DATA_DIR) + "/" + name;
}

// Counts the slots that name an animal; a slot without one is an empty optional.
int PartCount(const game::OpponentBodyRecord& body) {
  return static_cast<int>(std::count_if(body.parts.begin(), body.parts.end(),
                                        [](const auto& p) { return p.has_value(); }));
}

TEST(EnemyTablesFileTest, HoldsARowForEveryMapLevelAndNineStarRows) {
  testing::internal::CaptureStderr();
  const game::EnemyTables tables = game::LoadEnemyTables(DataFile("enemies.json"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The size checks are fatal because the loops below index by these counts. Rows and bodies go in
  // pairs, one body for each level's row.
  ASSERT_EQ(tables.enemyData.size(), 52u);
  ASSERT_EQ(tables.starPoint.size(), 9u);
  ASSERT_EQ(tables.bodies.size(), 52u);
  for (size_t i = 0; i < tables.enemyData.size(); ++i) {
    const game::EnemyData& row = tables.enemyData[i];
    EXPECT_GT(row.health, 0) << i;
    EXPECT_LE(row.minDamage, row.maxDamage) << i;
  }
  // Stars buy damage: every row of the star table is at least the one before it.
  for (size_t i = 1; i < tables.starPoint.size(); ++i) {
    EXPECT_GE(tables.starPoint[i].damageMin, tables.starPoint[i - 1].damageMin) << i;
    EXPECT_GE(tables.starPoint[i].damageMax, tables.starPoint[i - 1].damageMax) << i;
  }
}

// The curve rises steadily: each ordinary level adds at least what the one before added (give
// or take rounding), and by the table's end the rise meets what every level past it adds, so
// the map flows into the levels beyond it without a jump. Boss rows are a clear step up.
TEST(EnemyTablesFileTest, TheCurveRisesSteadilyIntoTheSlopePastTheTableWithBossesAStepUp) {
  const game::EnemyTables tables = game::LoadEnemyTables(DataFile("enemies.json"));
  const std::vector<game::EnemyData>& rows = tables.enemyData;
  ASSERT_EQ(rows.size(), 52u);
  // Holds the level indices left once the boss levels are taken out: 0, 1, 3, 4, 5, 7 and so on.
  // Below, k counts places in this list and is not a level.
  std::vector<int> ordinary;
  for (int level = 0; level < 52; ++level)
    if (!game::GameController::IsBonusLevel(level)) ordinary.push_back(level);
  // The rise is per level, so a gap left by a boss doesn't look like a jump: if health went from
  // 150 at level 1 to 190 at level 3, the rise would be 40 / 2 = 20.
  const auto rise = [&](size_t k, auto field) {
    const int a = ordinary[k - 1], b = ordinary[k];
    return static_cast<double>(field(rows[static_cast<size_t>(b)]) -
                               field(rows[static_cast<size_t>(a)])) /
           (b - a);
  };
  const auto health = [](const game::EnemyData& r) { return r.health; };
  const auto hit = [](const game::EnemyData& r) { return r.maxDamage; };
  // Starts at 2 because rise(k - 1) itself looks one entry further back. The slack of 1 covers
  // health being stored in whole numbers.
  for (size_t k = 2; k < ordinary.size(); ++k) {
    EXPECT_GE(rise(k, health), rise(k - 1, health) - 1.0) << ordinary[k];
    EXPECT_GE(rise(k, health), 1.0) << ordinary[k];
  }
  const size_t last = ordinary.size() - 1;
  EXPECT_NEAR(rise(last, health), game::kExtraHealthPerLevel, 1.5);
  // Damage moves in small whole steps, so a single rise is coarse. The last two, from level 48 to
  // 49 and from 49 to 51, are averaged before the comparison.
  EXPECT_NEAR((rise(last, hit) + rise(last - 1, hit)) / 2.0, game::kExtraDamagePerLevel, 0.5);
  EXPECT_LT(rise(1, health), game::kExtraHealthPerLevel / 2.0) << "the first levels stay gentle";
  // Boss levels are 2, 6, 10 up to 50. Stopping short of 51 keeps level + 1 inside the 52 rows.
  for (int level = 2; level < 51; level += 4) {
    ASSERT_TRUE(game::GameController::IsBonusLevel(level));
    const auto& boss = rows[static_cast<size_t>(level)];
    for (const int n : {level - 1, level + 1}) {
      const auto& near = rows[static_cast<size_t>(n)];
      // Health must beat both neighbours by at least 15 percent, so 200 next door asks for 230
      // here; for damage, one point more is enough.
      EXPECT_GE(boss.health, near.health * 1.15) << level;
      EXPECT_GT(boss.maxDamage, near.maxDamage) << level;
    }
  }
}

TEST(EnemyTablesFileTest, OpponentsGetHarderWithTheLevel) {
  const game::EnemyTables tables = game::LoadEnemyTables(DataFile("enemies.json"));
  ASSERT_EQ(tables.enemyData.size(), 52u);
  // Ordinary levels compared with ordinary levels: boss levels are tougher than their
  // neighbours on purpose.
  int lastHealth = 0;
  // Starting from zero lets the first row pass. Equal values pass too: from one ordinary level to
  // the next, health and the number of parts may stand still but not drop.
  int lastParts = 0;
  for (int level = 0; level < 52; ++level) {
    if (game::GameController::IsBonusLevel(level)) continue;
    const auto i = static_cast<size_t>(level);
    EXPECT_GE(tables.enemyData[i].health, lastHealth) << level;
    EXPECT_GE(PartCount(tables.bodies[i]), lastParts) << level;
    lastHealth = tables.enemyData[i].health;
    lastParts = PartCount(tables.bodies[i]);
  }
  // Past the table the last row keeps growing.
  EXPECT_GT(game::OpponentStats(tables.enemyData, 52)->health, tables.enemyData.back().health);
}

TEST(EnemyTablesFileTest, EveryBodyNamesOnlyTheTwentyFourAnimals) {
  const std::set<std::string> animals = {
      "BUNNY",    "ZEBRA",   "BEAR",    "SHARK",        "KITTY",     "KANGAROO",
      "KONG",     "IRONMAN", "HULK",    "BLACKPANTHER", "SPIDERMAN", "THANOS",
      "BATMAN",   "THOR",    "CAPTAIN", "WONDER",       "HARLEY",    "MARVEL",
      "SUPERMAN", "VENOM",   "JOKER",   "BEN",          "LIZARD",    "HUMANTORCH"};
  game::EnemyTables tables = game::LoadEnemyTables(DataFile("enemies.json"));
  // The easy body joins the list so that the same loop checks it; that is why `tables` isn't const
  // here.
  tables.bodies.push_back(tables.easyBody);
  for (const auto& body : tables.bodies) {
    EXPECT_GE(PartCount(body), 1);
    for (const auto& part : body.parts)
      if (part) {
        EXPECT_TRUE(animals.count(*part)) << *part;
      }
  }
}

TEST(EnemyTablesFileTest, EveryTimelineFinisherCanComeFromSomeOpponentBody) {
  using M = game::MutatedParts;
  const game::EnemyTables tables = game::LoadEnemyTables(DataFile("enemies.json"));
  // Bodies hold animals as text, so each name is matched against the enum's names and then turned
  // into its finisher kind. The `part &&` in the loop condition skips empty slots before they are
  // dereferenced.
  std::set<M> reachable;
  for (const auto& body : tables.bodies)
    for (const auto& part : body.parts)
      for (int i = 0; part && i < game::kMutatedPartsCount; ++i)
        if (game::ToString(game::AnimalAt(i)) == *part)
          reachable.insert(game::FinisherKind(game::AnimalAt(i)));
  // If editing the bodies removes the last animal that leads to one of these eleven kinds, this
  // fails and prints the number of the lost move.
  for (const M kind : {M::BEAR, M::HULK, M::KONG, M::KITTY, M::SHARK, M::ZEBRA, M::THANOS,
                       M::KANGAROO, M::SPIDERMAN, M::HARLEY, M::MARVEL})
    EXPECT_TRUE(reachable.count(kind))
        << "no opponent can play timeline move " << static_cast<int>(kind);
}

TEST(EnemyTablesParseTest, AMalformedFileFallsBackWithAMessageNamingIt) {
  testing::internal::CaptureStderr();
  // The second argument is only the name to show in the message; the text itself is passed
  // directly.
  const game::EnemyTables tables = game::ParseEnemyTables("{ not json", "enemies.json");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("enemies.json"), std::string::npos);
  EXPECT_EQ(tables.starPoint, game::DefaultEnemyTables().starPoint);
  EXPECT_FALSE(tables.enemyData.empty());
}

TEST(EnemyTablesParseTest, ABadFieldKeepsTheRestAndNamesTheField) {
  // Each block meets a different fate: enemyData is good, starPoint is too short, bodies has a
  // number where a name belongs, and easyBody simply leaves slots out.
  const std::string text = R"({
    "enemyData": [{"health": 90, "minDamage": 4, "maxDamage": 6}],
    "starPoint": [{"damageMin": 1, "damageMax": 2}],
    "bodies": [{"health": 0, "head": "SHARK", "body": null, "arms": 7, "legs": null}],
    "easyBody": {"arms": "BUNNY"}
  })";
  testing::internal::CaptureStderr();
  const game::EnemyTables tables = game::ParseEnemyTables(text, "enemies.json");
  const std::string message = testing::internal::GetCapturedStderr();
  // A single row is accepted here, whereas the star table must have its nine.
  EXPECT_EQ(tables.enemyData, (std::vector<game::EnemyData>{{90, 4, 6}}));
  EXPECT_NE(message.find("starPoint"), std::string::npos) << "one row is not nine";
  EXPECT_EQ(tables.starPoint.size(), 9u);
  EXPECT_NE(message.find("bodies[0].arms"), std::string::npos);
  // One bad part costs the whole list: the valid "SHARK" in the same body is dropped along with
  // it.
  EXPECT_EQ(tables.bodies, game::DefaultEnemyTables().bodies);
  // Index 2 is the arms slot.
  EXPECT_EQ(tables.easyBody.parts[2], "BUNNY");
}

TEST(FightTuningTest, TheFileReadsAndBadValuesKeepTheirDefaults) {
  testing::internal::CaptureStderr();
  const game::FightTuning tuning = game::LoadFightTuning(DataFile("fight.json"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(tuning.healthColors.size(), 2u);
  EXPECT_EQ(tuning.orange, (glm::vec4{1.0f, 154.0f / 255.0f, 31.0f / 255.0f, 1.0f}))
      << "as authored";
  EXPECT_GT(tuning.progressAdd, 0.0f);
  EXPECT_LT(tuning.timeScale, 1.0f);

  testing::internal::CaptureStderr();
  // Four bad values of different kinds, a list that is too short, a text that is no colour, a
  // negative number and a word for a number, sit beside good ones, and each must be reported by
  // its field name.
  const game::FightTuning bad = game::ParseFightTuning(
      R"({"healthColors": ["#00FF00"], "orange": "not a colour", "progressAdd": -1,
          "attackTimeDelay": "soon", "timeScale": 0.5, "hitRadius": 0.3})",
      "fight.json");
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("healthColors"), std::string::npos);
  EXPECT_NE(message.find("progressAdd"), std::string::npos);
  EXPECT_NE(message.find("attackTimeDelay"), std::string::npos);
  EXPECT_NE(message.find("orange"), std::string::npos);
  EXPECT_EQ(bad.orange, game::DefaultFightTuning().orange);
  EXPECT_EQ(bad.healthColors, game::DefaultFightTuning().healthColors);
  EXPECT_EQ(bad.progressAdd, game::DefaultFightTuning().progressAdd);
  // The good value is kept although its neighbours fail. Exact comparison works since 0.5 has an
  // exact float form.
  EXPECT_EQ(bad.timeScale, 0.5f);
}

TEST(EnvironmentThemesTest, FourThemesWithDistinctWater) {
  testing::internal::CaptureStderr();
  const auto themes = game::LoadEnvironmentThemes(DataFile("environments.json"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(themes.size(), 4u);
  // Starting j at i + 1 compares each pair once, six pairs for four themes.
  for (size_t i = 0; i < themes.size(); ++i)
    for (size_t j = i + 1; j < themes.size(); ++j) EXPECT_NE(themes[i].water, themes[j].water);

  testing::internal::CaptureStderr();
  // An empty list is valid JSON but still too short, so the four default themes take its place.
  const auto short_list = game::ParseEnvironmentThemes(R"({"themes": []})", "environments.json");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("themes"), std::string::npos);
  EXPECT_EQ(short_list.size(), 4u);
}

TEST(EnvironmentThemesTest, AMissingFileFallsBackWithAMessage) {
  testing::internal::CaptureStderr();
  // The name has to be one that is absent from the data folder, or the fallback isn't exercised.
  const auto themes = game::LoadEnvironmentThemes(DataFile("no-such-file.json"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no-such-file.json"), std::string::npos);
  EXPECT_EQ(themes.size(), 4u);
}

}  // namespace
