/*
 * Builds the laboratory and then the fight scene through the shared fixture and checks what a
 * fighter is made of when the duel begins and how it answers blows. Whatever shapes a fighter,
 * such as star records, remote settings, saved tournament progress or debug options, has to be in
 * place before the scenes are built, because body, stats and limb flags are settled at set-up.
 * Fight() leaves the duel unstarted, while Duel() gives a running one in which hits, the health
 * bar, death and timed animator parameters are tested.
 */
#include "game/fight/character.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/clip_player.h"
#include "engine/tween/tween.h"
#include "fight_fixture.h"
#include "game/body/body_part_animate.h"

namespace game {
// The fighter's private object switches, reached from the tests only.
struct CharacterAccess {
  static void Hide(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    Character::HideObjects(objects);
  }
  static void Show(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    Character::ShowObjects(objects);
  }
};
}  // namespace game

namespace fight_test {
namespace {

using game::BodyDataController;
using game::WeaponType;
using M = MutatedParts;

// Only the topmost ancestor is asked for its scene, so a body nested under other objects gives the
// right answer. An object whose root lies in the persistent scene outlives a scene load.
bool IsKept(const GameObject& o) {
  const GameObject* root = &o;
  while (root->parentObject() != nullptr) root = root->parentObject();
  return root->scene() == &engine::World::Current().persistentScene();
}

// ---- Taking the body ---------------------------------------------------------------------

class BodyOrderTest : public FightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BodyOrderTest, ThePlayerTakesTheLaboratorysBodyAndTheOpponentACopyWhateverTheOrder) {
  Laboratory(WeaponType::SPEAR);
  BodyDataController* kept = labBody.Get();
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(IsKept(kept->gameObject()));
  // True sets up the opponent first. Its copy must not use up the laboratory's body, which is the
  // player's in either order.
  Fight(5, GetParam());

  EXPECT_EQ(player->bodyDataController(), kept);
  EXPECT_TRUE(kept->transform().IsChildOf(player->transform().GetChild(0)));
  EXPECT_FALSE(IsKept(kept->gameObject())) << "the body now ends with the fight scene";
  EXPECT_TRUE(player->hasWeapon);
  ASSERT_NE(player->GetAnimate(), nullptr);
  EXPECT_TRUE(player->GetAnimate()->gameObject().transform().IsChildOf(kept->transform()));

  BodyDataController* copy = enemy->bodyDataController();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, kept);
  EXPECT_TRUE(copy->transform().IsChildOf(enemy->transform()));
  // The laboratory's body carries a spear, yet the copy must come without a weapon, whereas the
  // player keeps it.
  EXPECT_EQ(copy->GetWeaponType(), WeaponType::NONE);
  ASSERT_NE(enemy->GetAnimate(), nullptr);
  EXPECT_NE(enemy->GetAnimate(), player->GetAnimate());
  EXPECT_FALSE(enemy->hasWeapon);
}

INSTANTIATE_TEST_SUITE_P(Fighters, BodyOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "OpponentFirst" : "PlayerFirst");
                         });

TEST_F(FightTest, WithoutAKeptBodyBothFightersStandEmptyAndSetUpWithoutACrash) {
  Fight(5);
  EXPECT_EQ(player->bodyDataController(), nullptr);
  EXPECT_EQ(enemy->bodyDataController(), nullptr);
  EXPECT_EQ(player->GetAnimate(), nullptr);
  // Level index 5 lies two past the last row, index 3, so 210 + 2 * 15 = 240. A player without
  // stars has 200.
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 240.0f);  // the table still gives the stats
  EXPECT_FLOAT_EQ(player->CurrentHealth(), 200.0f);
}

TEST_F(FightTest, ThePlayersBodyTakesTheFightsDuelNotTheLaboratorysNone) {
  Laboratory();
  CharacterAnimate* animate =
      labBody->transform().GetChild(0).gameObject().GetComponent<CharacterAnimate>();
  ASSERT_NE(animate, nullptr);
  // The body, with its animation component, existed before this duel did, so it must take up the
  // duel of the scene it now enters; otherwise the hits below would not move this gauge.
  Fight(5);
  battle->BattleStart();
  // A blow on the opponent goes to this duel's fever gauge through the player's own body.
  battle->progressAdd = 0.25f;
  enemy->GetHit(5.0f, game::HitPart::HEAD, glm::vec3(0.0f), glm::vec4(1.0f));
  // One hit on the opponent adds progressAdd to the empty gauge, 0 + 0.25; a hit on the player
  // then empties it.
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.25f);
  player->GetHit(5.0f, game::HitPart::BODY, glm::vec3(0.0f), glm::vec4(1.0f));
  EXPECT_FLOAT_EQ(battle->currentProgress(), 0.0f) << "the player's hit reaches the same duel";
}

// ---- Stats at set-up ---------------------------------------------------------------------

struct PlayerStarsCase {
  const char* name;
  // Each slot gives body part, animal, damage stars and health stars, in that order.
  std::vector<Slot> slots;
  // Half a star is one step of 15: 0.5 gives 215 and two stars 200 + 4 * 15 = 260. The line does
  // not run on evenly to the top, as 5 stars in all expect 335. A total that is not on the
  // half-star scale, such as 0.25, leaves 200.
  int health;
  // Lowest and highest damage of a blow. Rows start at one star and go up by halves, so 1.5 stars
  // are row 1, (14.5, 20.5) cut to (14, 20), and 5 stars are row 8, (32, 45). 1.25 falls between
  // rows and 0.5 below the first, so both keep (10, 15).
  glm::vec2 hand;
  glm::vec2 leg;
};

class PlayerStarsTest : public FightTest, public ::testing::WithParamInterface<PlayerStarsCase> {};

TEST_P(PlayerStarsTest, HealthAndDamageComeFromTheRecordsStars) {
  const PlayerStarsCase& c = GetParam();
  // The stars must be in the record before the scenes are built, since the fighter reads them at
  // set-up.
  for (const Slot& s : c.slots) Inject({s});
  Laboratory();
  Fight(7);
  EXPECT_EQ(player->health, c.health);
  EXPECT_FLOAT_EQ(player->CurrentHealth(), static_cast<float>(c.health));
  EXPECT_FLOAT_EQ(player->defaultHealth, static_cast<float>(c.health));
  EXPECT_EQ(player->_text->text, std::to_string(c.health));
  EXPECT_EQ(player->damageHand, c.hand);
  EXPECT_EQ(player->damageLeg, c.leg);
}

// The fixture's star rows: row i = (12 + 2.5 i, 17 + 3.5 i), truncated.
INSTANTIATE_TEST_SUITE_P(
    Fighter, PlayerStarsTest,
    ::testing::Values(
        PlayerStarsCase{"AllHuman", {}, 200, {10, 15}, {10, 15}},
        PlayerStarsCase{"HeadAndBodyOneStarEach",
                        {{BodyType::HEAD, M::BEAR, 0, 1.0f}, {BodyType::BODY, M::KONG, 0, 1.0f}},
                        260,
                        {10, 15},
                        {10, 15}},
        PlayerStarsCase{"HalfAStarMoreIsOneStepOnTheScale",
                        {{BodyType::HEAD, M::BEAR, 0, 0.5f}},
                        215,
                        {10, 15},
                        {10, 15}},
        PlayerStarsCase{"FivePointFiveReadsAsFive",
                        {{BodyType::HEAD, M::BEAR, 0, 2.5f}, {BodyType::BODY, M::KONG, 0, 2.5f}},
                        335,
                        {10, 15},
                        {10, 15}},
        PlayerStarsCase{"OffTheScaleLeavesTwoHundred",
                        {{BodyType::HEAD, M::BEAR, 0, 0.25f}},
                        200,
                        {10, 15},
                        {10, 15}},
        PlayerStarsCase{"ArmsAndLegsPickTheirRows",
                        {{BodyType::ARMS, M::SHARK, 1.5f, 0}, {BodyType::LEGS, M::ZEBRA, 5.0f, 0}},
                        200,
                        {14, 20},
                        {32, 45}},
        PlayerStarsCase{"ADamageBetweenStepsIsTheBaseRange",
                        {{BodyType::ARMS, M::SHARK, 1.25f, 0}, {BodyType::LEGS, M::ZEBRA, 0.5f, 0}},
                        200,
                        {10, 15},
                        {10, 15}}),
    [](const ::testing::TestParamInfo<PlayerStarsCase>& p) { return std::string(p.param.name); });

struct OpponentCase {
  int level;
  game::EnemyData stats;
};

class OpponentStatsTest : public FightTest, public ::testing::WithParamInterface<OpponentCase> {};

// Past the table each level adds 15 health and 2 to both damages of the last row, so index 6,
// three past it, gives 210 + 45 = 255, 9 + 6 = 15 and 13 + 6 = 19.
TEST_P(OpponentStatsTest, TheTableGivesTheRowAndExtrapolatesPastIt) {
  const OpponentCase& c = GetParam();
  Laboratory();
  Fight(c.level);
  EXPECT_EQ(enemy->health, c.stats.health);
  EXPECT_EQ(enemy->damageMin, c.stats.minDamage);
  EXPECT_EQ(enemy->damageMax, c.stats.maxDamage);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), static_cast<float>(c.stats.health));
  EXPECT_EQ(enemy->_text->text, std::to_string(c.stats.health));
  EXPECT_EQ(enemy->transform().localScale(), glm::vec3(2.0f));
}

// Four rows; the last is (210, 9, 13).
INSTANTIATE_TEST_SUITE_P(Fighter, OpponentStatsTest,
                         ::testing::Values(OpponentCase{0, {120, 6, 9}},
                                           OpponentCase{3, {210, 9, 13}},
                                           OpponentCase{4, {225, 11, 15}},
                                           OpponentCase{6, {255, 15, 19}}));

struct BodyChoiceCase {
  const char* name;
  int level;
  // Asks for the easy body. In these cases it changes level index 2; index 4 has it on and still
  // wears its usual body.
  bool easier;
  M shownAnimal;  // the part the opponent's copy wears
  BodyType shownPart;
};

class OpponentBodyTest : public FightTest, public ::testing::WithParamInterface<BodyChoiceCase> {};

// Level indices 0 to 2 have a body each. Past the list the index wraps over all but the last body,
// here two: 3 % 2 = 1 is the BEAR head and 4 % 2 = 0 the BUNNY arms, so the ZEBRA legs do not come
// round again.
TEST_P(OpponentBodyTest, TheOpponentWearsTheBodyOfItsLevel) {
  const BodyChoiceCase& c = GetParam();
  engine::RemoteConfig::StartFetchOf({{game::DVR::kEasierOpponentLevelThree, c.easier}}, 0.0);
  Laboratory();
  Fight(c.level);
  BodyDataController* copy = enemy->bodyDataController();
  ASSERT_NE(copy, nullptr);
  // Dressed from the record, then the record applied: each part's move twice.
  EXPECT_EQ(copy->GetFatalities().size(), 2u);
  const game::BodyPartAnimate* part = copy->GetBodyAnimation(c.shownAnimal, c.shownPart);
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(part->gameObject().activeSelf());
  // The stats still follow the level's row.
  EXPECT_EQ(enemy->health, c.level < 4 ? enemyRows[static_cast<size_t>(c.level)].health
                                       : 210 + 15 * (c.level - 3));
}

// Three bodies (BUNNY arms, BEAR head, ZEBRA legs) and the easy KONG body.
INSTANTIATE_TEST_SUITE_P(
    Fighter, OpponentBodyTest,
    ::testing::Values(BodyChoiceCase{"LevelZero", 0, false, M::BUNNY, BodyType::ARMS},
                      BodyChoiceCase{"LevelTwoHasItsOwn", 2, false, M::ZEBRA, BodyType::LEGS},
                      BodyChoiceCase{"LevelTwoEasier", 2, true, M::KONG, BodyType::BODY},
                      BodyChoiceCase{"PastTheListWrapsShortOfTheLast", 3, false, M::BEAR,
                                     BodyType::HEAD},
                      BodyChoiceCase{"FourWrapsToTheFirst", 4, true, M::BUNNY, BodyType::ARMS}),
    [](const ::testing::TestParamInfo<BodyChoiceCase>& p) { return std::string(p.param.name); });

// ---- Tournament rounds ---------------------------------------------------------------------

struct TournamentCase {
  const char* name;
  bool savedMode;   // "IsTournament" = 1
  int savedRound;   // "TourIndex", or -2 for none saved
  // With test on, boss alone decides about the final, whatever the round: DebugBoss is a boss
  // fight in round 1, DebugOrdinary an ordinary one in round 3.
  bool test, boss;  // the tournament side's debug flags
  // TourIndex plus one, or 1 when nothing is saved; it indexes Level1 directly.
  int round;        // the fight's round index
  bool bossBody;
};

class TournamentFighterTest : public FightTest,
                              public ::testing::WithParamInterface<TournamentCase> {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    game::TournamentBattleFields fields;
    // Indexed by round, and an unsaved tournament starts at round 1, so the first row is not used
    // by the cases below; the final, round 3, reads 400.
    fields.Level1 = {{300, 20, 25}, {330, 22, 27}, {360, 24, 29}, {400, 26, 31}};
    fields.levelBoss.emplace_back(Record({{BodyType::HEAD, M::SHARK}}));
    fields.levelBoss.emplace_back(Record({{BodyType::HEAD, M::KITTY}}));
    tournament = fields;
  }
};

TEST_P(TournamentFighterTest, TheRoundGivesTheStatsAndTheFinalTheBossBody) {
  const TournamentCase& c = GetParam();
  tournament->test = c.test;
  tournament->boss = c.boss;
  if (c.savedMode) h.save().SetInt("IsTournament", 1);
  if (c.savedRound != -2) h.save().SetInt("TourIndex", c.savedRound);
  Laboratory();
  Fight(1);
  // Holds for the debug cases too, where no tournament is saved: the test flag alone is enough.
  ASSERT_TRUE(game::TournamentBattle::IsTournament());
  ASSERT_EQ(tournamentBattle->round(), c.round);
  EXPECT_EQ(game::TournamentBattle::IsBoss(), c.bossBody);
  const game::EnemyData& row = tournament->Level1[static_cast<size_t>(c.round)];
  EXPECT_EQ(enemy->health, row.health) << "the round's stats, not level 1's row";
  EXPECT_EQ(enemy->damageMin, row.minDamage);
  EXPECT_EQ(enemy->damageMax, row.maxDamage);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), static_cast<float>(row.health));
  EXPECT_EQ(enemy->_text->text, std::to_string(row.health));
  EXPECT_EQ(enemy->transform().localScale(), glm::vec3(2.0f));
  BodyDataController* copy = enemy->bodyDataController();
  ASSERT_NE(copy, nullptr);
  const auto shown = [copy](M animal, BodyType part) {
    const game::BodyPartAnimate* p = copy->GetBodyAnimation(animal, part);
    // activeInHierarchy also counts a part hidden by an inactive ancestor as not shown; an animal
    // without this part gives null and counts the same.
    return p != nullptr && p->gameObject().activeInHierarchy();
  };
  EXPECT_EQ(shown(M::SHARK, BodyType::HEAD), c.bossBody) << "the boss wears boss body 0";
  EXPECT_FALSE(shown(M::KITTY, BodyType::HEAD));
  if (!c.bossBody) {
    // A random body of the opponent's own list, never its last.
    EXPECT_TRUE(shown(M::BUNNY, BodyType::ARMS) || shown(M::BEAR, BodyType::HEAD));
    EXPECT_FALSE(shown(M::ZEBRA, BodyType::LEGS));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fighter, TournamentFighterTest,
    ::testing::Values(TournamentCase{"FirstFight", true, -2, false, false, 1, false},
                      TournamentCase{"SecondFight", true, 1, false, false, 2, false},
                      TournamentCase{"TheFinal", true, 2, false, false, 3, true},
                      TournamentCase{"DebugBoss", false, -2, true, true, 1, true},
                      TournamentCase{"DebugOrdinary", false, 2, true, false, 3, false}),
    [](const ::testing::TestParamInfo<TournamentCase>& p) { return std::string(p.param.name); });

TEST_F(TournamentFighterTest, ARoundPastTheTableFightsWithItsLastRow) {
  h.save().SetInt("IsTournament", 1);
  h.save().SetInt("TourIndex", 5);  // past the boss round: a damaged save, held to the bracket's
  Laboratory();
  Fight(1);
  // 5 + 1 would be round 6; it is held to 4, and since the table ends at index 3 the row used is
  // the last one, (400, 26, 31).
  ASSERT_EQ(tournamentBattle->round(), 4);
  EXPECT_EQ(enemy->health, 400);
  EXPECT_EQ(enemy->damageMin, 26);
  EXPECT_EQ(enemy->damageMax, 31);
}

TEST_F(TournamentFighterTest, ABossFightWithoutABossBodyLeavesTheOpponentHuman) {
  tournament->levelBoss.clear();
  tournament->test = true;
  tournament->boss = true;
  Laboratory();
  Fight(1);
  ASSERT_TRUE(game::TournamentBattle::IsBoss());
  // With the list empty there is no record to apply, so the lookup gives null and no part is put
  // on the copy.
  EXPECT_EQ(tournamentBattle->GetBodyData(0), nullptr);
  EXPECT_TRUE(enemy->bodyDataController()->GetFatalities().empty()) << "no part was applied";
  EXPECT_EQ(enemy->health, 330) << "the round's stats all the same";
}

// ---- The test opponent ---------------------------------------------------------------------

TEST_F(FightTest, InTestModeTheOpponentWearsTheTestersRecordOverTheCopyAsItStands) {
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test ? "test mode" : "an ordinary fight");
    fightCore = std::make_unique<game::CoreOptions>();
    fightCore->test = test;
    testOpponent = Record({{BodyType::ARMS, M::SHARK, 2.0f, 0.0f}});
    Laboratory(game::WeaponType::HAMMER);
    // The laboratory shows the injected part and makes it the body part's current one.
    labBody->SetMutantData(M::KONG, BodyType::BODY, false, false);
    ASSERT_NE(labBody->GetBodyAnimation(M::KONG, BodyType::BODY), nullptr);
    Fight(2);  // an ordinary fight's opponent wears the ZEBRA legs of level index 2
    BodyDataController* copy = enemy->bodyDataController();
    ASSERT_NE(copy, nullptr);
    const auto shown = [copy](M animal, BodyType part) {
      const game::BodyPartAnimate* p = copy->GetBodyAnimation(animal, part);
      return p != nullptr && p->gameObject().activeInHierarchy();
    };
    EXPECT_EQ(shown(M::SHARK, BodyType::ARMS), test);
    EXPECT_EQ(shown(M::ZEBRA, BodyType::LEGS), !test);
    EXPECT_EQ(shown(M::KONG, BodyType::BODY), test) << "test mode does not reset the copy";
    ASSERT_NE(copy->hideWeapon.Get(), nullptr);
    EXPECT_EQ(copy->hideWeapon->activeSelf(), test) << "test mode does not hide the weapon";
    const std::vector<M> once = {M::SHARK};
    const std::vector<M> twice = {M::ZEBRA, M::ZEBRA};
    EXPECT_EQ(copy->GetFatalities(), test ? once : twice) << "applied once, not dressed first";
    EXPECT_EQ(enemy->health, enemyRows[2].health) << "the stats still follow the level";
    // Leaves the fight scene and steps a frame before the next pass builds its laboratory.
    h.Load("Blank");
    h.Frame();
  }
}

TEST_F(FightTest, InTestModeWithoutATestOpponentTheCopyStaysAsItIs) {
  fightCore = std::make_unique<game::CoreOptions>();
  fightCore->test = true;
  Laboratory();
  // testOpponent is left unset, so no record is applied to the copy, not even that of level index
  // 2.
  Fight(2);
  ASSERT_NE(enemy->bodyDataController(), nullptr);
  EXPECT_TRUE(enemy->bodyDataController()->GetFatalities().empty());
  EXPECT_EQ(enemy->health, enemyRows[2].health);
}

TEST_F(FightTest, ThePlayersStartClipFollowsTheLevelAndTheRunner) {
  struct Case {
    int level;
    bool runner;
    bool taunt;
  };
  // The taunt opens level index 0 even with the runner, and index 3 only without it; index 5 has
  // none even without the runner.
  for (const Case c :
       {Case{0, true, true}, Case{3, false, true}, Case{3, true, false}, Case{5, false, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " runner " << c.runner);
    // Settings and the values read from them are both dropped, or a later case could see the
    // runner flag of the one before.
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    engine::RemoteConfig::StartFetchOf({{game::DVR::kRunnerPresent, c.runner}}, 0.0);
    Laboratory();
    Fight(c.level);
    const engine::ClipState* s = Animate(player).clipPlayer()->currentState();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip() == Animate(player)._Taunt, c.taunt);
    h.Load("Blank");
    h.Frame();
  }
}

// ---- Hits, the bar and death -------------------------------------------------------------

struct BarCase {
  const char* name;
  std::vector<float> hits;  // damage on a 200-health fighter
  glm::vec4 color;
  const char* label;
};

class HealthBarTest : public FightTest, public ::testing::WithParamInterface<BarCase> {};

// 100, 50 and 40 of 200 left are all in the wounded colour, however the health got there, and 180
// is healthy. The number drops its fraction: 200 - 20.75 = 179.25 shows 179.
TEST_P(HealthBarTest, TheBarsFillColourAndNumberFollowTheHealthLeft) {
  const BarCase& c = GetParam();
  Duel();
  for (float damage : c.hits) {
    player->ApplyDamage(damage);
    // Gives the bar time to reach its new length before the next hit or the reading.
    Seconds(0.7f);
  }
  float left = 200.0f;
  for (float d : c.hits) left -= d;
  EXPECT_EQ(player->_image->color, c.color);
  EXPECT_NEAR(player->_image->fillAmount(), left / 200.0f, 1e-4f);
  EXPECT_EQ(player->_text->text, c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Fighter, HealthBarTest,
    ::testing::Values(BarCase{"LightHitStaysHealthy", {20}, kHealthy, "180"},
                      BarCase{"HalfIsWounded", {100}, kWounded, "100"},
                      BarCase{"StraightToAQuarterIsWounded", {150}, kWounded, "50"},
                      BarCase{"AQuarterThenTwentyPercentStaysWounded", {150, 10}, kWounded, "40"},
                      BarCase{"WoundedThenLowStaysWounded", {100, 60}, kWounded, "40"},
                      BarCase{"TruncatedNumber", {20.75f}, kHealthy, "179"},
                      BarCase{"ExactlyZeroDies", {200}, kWounded, "0"}),
    [](const ::testing::TestParamInfo<BarCase>& p) { return std::string(p.param.name); });

TEST_F(FightTest, ASecondKillingHitShowsZeroAgainButReportsNoSecondDeath) {
  Duel();
  enemy->ApplyDamage(500.0f);
  EXPECT_TRUE(enemy->isLose);
  EXPECT_TRUE(tapPhase->activeSelf());
  // The death switched this on. Turning it off, and spoiling the label, makes any effect of the
  // second hit visible: the label is written again, the phase stays off.
  tapPhase->SetActive(false);
  enemy->_text->text = "stale";
  enemy->ApplyDamage(10.0f);
  EXPECT_EQ(enemy->_text->text, "0");
  EXPECT_FALSE(tapPhase->activeSelf()) << "the duel heard the death once";
}

TEST_F(FightTest, AHitOnTheOpponentsHeadShowsTheNumberAndPlaysTheHeadReaction) {
  Duel();
  enemy->GetHit(15.0f, game::HitPart::HEAD, glm::vec3(0, 2, 1), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 225.0f);
  const engine::ClipState* s = Animate(enemy).clipPlayer()->currentState();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->clip(), Animate(enemy)._HeadHit);
}

TEST_F(FightTest, TheDelayedHitLandsAfterItsWaitAndRaisesHitBriefly) {
  Duel();
  enemy->Hit(0.6f, 30.0f, BodyType::HEAD);
  // Checked on both sides of the 0.6 s wait, at 0.5 and 0.65 s. HIT is down again by 0.85 s, so it
  // lasts no more than about a quarter of a second.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 240.0f);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 210.0f);
  EXPECT_TRUE(enemy->GetAnimator()->GetBool("HIT"));
  Seconds(0.2f);
  EXPECT_FALSE(enemy->GetAnimator()->GetBool("HIT"));
}

struct ParameterCase {
  const char* name;
  void (Character::*op)();
  const char* parameter;
  int value;  // 0: a boolean
  float duration;
};

const ParameterCase kParameterCases[] = {
    {"Attack", &Character::Attack, "ATTACK", 1, 0.5f},
    {"Hold", &Character::HoldWithHand, "HOLD", 0, 1.0f},
    {"ShortFail", &Character::ShortHand, "SHORTFAIL", 0, 1.0f},
};

TEST_F(FightTest, AnimatorParametersResetAfterTheirDuration) {
  Duel();
  Character* fighter = player;
  // With a long leg and no long hand Attack() writes 1, the value in the table; without limb flags
  // it would write 3.
  fighter->hasLongLeg = true;
  for (const ParameterCase& c : kParameterCases) {
    SCOPED_TRACE(c.name);
    (fighter->*(c.op))();
    engine::Animator* a = fighter->GetAnimator();
    if (c.value != 0) {
      EXPECT_EQ(a->GetInteger(c.parameter), c.value);
    } else {
      EXPECT_TRUE(a->GetBool(c.parameter));
    }
    Seconds(c.duration - 0.05f);
    // Only one of the two getters fits the parameter's type; the other reads 0 or false, so the
    // check works for both kinds.
    EXPECT_TRUE(a->GetInteger(c.parameter) != 0 || a->GetBool(c.parameter)) << "not yet";
    Seconds(0.1f);
    EXPECT_EQ(a->GetInteger(c.parameter), 0);
    EXPECT_FALSE(a->GetBool(c.parameter));
  }
}

TEST_F(FightTest, TheAttacksValueFollowsTheLimbFlags) {
  struct Case {
    bool longHand, longLeg, shortHand;
    int value;
  };
  Duel();
  // A long hand wins with 2, whatever else is set; then a long leg or a short hand gives 1, and no
  // flag at all gives 3.
  for (const Case c : {Case{true, true, true, 2}, Case{false, true, false, 1},
                       Case{false, false, true, 1}, Case{false, false, false, 3}}) {
    player->hasLongHand = c.longHand;
    player->hasLongLeg = c.longLeg;
    player->hasShortHand = c.shortHand;
    player->Attack();
    EXPECT_EQ(player->GetAnimator()->GetInteger("ATTACK"), c.value);
    // ATTACK falls back to 0 after 0.5 s, so the next case starts from 0.
    Seconds(0.6f);
  }
}

TEST_F(FightTest, TheLimbFlagsComeFromTheArmsAndLegsTheFighterWears) {
  struct Case {
    M arms, legs;
    bool shortHand, longHand, longLeg;
    int attack;
  };
  for (const Case c : {Case{M::BUNNY, M::KITTY, true, false, false, 1},
                       Case{M::KONG, M::KANGAROO, false, true, true, 2},
                       Case{M::KITTY, M::ZEBRA, false, false, true, 1},
                       Case{M::BEAR, M::BEAR, false, false, false, 3}}) {
    // Injected before Duel(), because the flags are worked out from the worn parts at set-up. Arms
    // decide both hand flags and legs the long leg; KONG arms with KANGAROO legs set two flags,
    // and the long hand decides the attack.
    Inject({{BodyType::ARMS, c.arms, 1.0f, 0}, {BodyType::LEGS, c.legs, 1.0f, 0}});
    Duel();
    EXPECT_EQ(player->hasShortHand, c.shortHand) << game::ToString(c.arms);
    EXPECT_EQ(player->hasLongHand, c.longHand) << game::ToString(c.arms);
    EXPECT_EQ(player->hasLongLeg, c.longLeg) << game::ToString(c.legs);
    player->Attack();
    EXPECT_EQ(player->GetAnimator()->GetInteger("ATTACK"), c.attack) << game::ToString(c.arms);
  }
}

TEST_F(FightTest, TheBlowDamageIsTheOpponentsMaximumOrThePlayersLimbRange) {
  Inject({{BodyType::ARMS, M::SHARK, 1.0f, 0}, {BodyType::LEGS, M::ZEBRA, 2.0f, 0}});
  Duel(2);
  enemy->SetDamage(1);
  EXPECT_FLOAT_EQ(enemy->latestDamage, 12.0f);
  EXPECT_EQ(enemy->damageMin, 8);
  // Index 0 takes the arms' range and 1 the legs'. One arm star is row 0, (12, 17); two leg stars
  // are row 2, (17, 24).
  player->SetDamage(0);
  EXPECT_FLOAT_EQ(player->latestDamage, 17.0f);
  EXPECT_EQ(player->damageMin, 12);
  player->SetDamage(1);
  EXPECT_FLOAT_EQ(player->latestDamage, 24.0f);
  EXPECT_EQ(player->damageMin, 17);
  player->SetDamage(2);
  EXPECT_FLOAT_EQ(player->latestDamage, 24.0f) << "another index changes nothing";
}

TEST_F(FightTest, TheStartWithoutARunPlacesTheFighterAndTauntsWithoutStoringCoins) {
  Laboratory();
  Fight(7);
  GameObject* spot = world().CreateObject("DuelSpot");
  spot->transform().SetPosition({1, 0, 3});
  player->tutorialPosition = spot;
  player->Tutorial();
  EXPECT_EQ(player->transform().position(), glm::vec3(1, 0, 3));
  EXPECT_EQ(Animate(player).clipPlayer()->currentState()->clip(), Animate(player)._Taunt);
  // The fighter has reached scale 2 by 0.6 s, and the taunt has given way to the idle by 0.9 s.
  Seconds(0.6f);
  EXPECT_EQ(player->transform().localScale(), glm::vec3(2.0f));
  Seconds(0.3f);
  EXPECT_EQ(Animate(player).clipPlayer()->currentState()->clip(), Animate(player)._Idle);
}

TEST_F(FightTest, CheckDesignNamesAShortTable) {
  Laboratory();
  Fight();
  EXPECT_TRUE(player->CheckDesign());
  EXPECT_TRUE(enemy->CheckDesign());
  // A five-star limb reads row 8, so eight rows are one too few.
  enemy->starPoint.resize(8);
  enemy->_bodyData.clear();
  // Capturing starts after the two passing checks, so the text belongs to the failing one alone.
  // Both names must appear, so the check may not stop at the first short table.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(enemy->CheckDesign());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("starPoint"), std::string::npos);
  EXPECT_NE(said.find("_bodyData"), std::string::npos);
}

TEST_F(FightTest, TheObjectSwitchesTurnEveryListedObjectAndSkipADestroyedOne) {
  GameObject* shown = world().CreateObject("Shown");
  GameObject* hidden = world().CreateObject("Hidden");
  hidden->SetActive(false);
  GameObject* gone = world().CreateObject("Gone");
  // The destroyed object sits in the middle, so a loop that stopped there would leave hidden
  // untouched.
  const std::vector<engine::Ref<GameObject>> objects = {shown, gone, hidden};
  world().DestroyImmediate(gone);
  ASSERT_EQ(objects[1].Get(), nullptr);

  game::CharacterAccess::Hide(objects);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  game::CharacterAccess::Show(objects);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  game::CharacterAccess::Hide({});  // an empty list does nothing
}

}  // namespace
}  // namespace fight_test
