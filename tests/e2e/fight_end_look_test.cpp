// What the player sees at the end of a duel and of a boss fight: the won duel's victory moment
// (the word, the close shot of the winner and the confetti) inside the duel's own timing and
// never after a loss, the head a finishing move takes going with a burst, and the boss level's
// badges.

#include "tests/e2e/fight_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/particle_system.h"
#include "game/body/body_getter.h"
#include "game/fight/boss_cue.h"
#include "game/fight/victory_moment.h"

namespace fight_e2e {
namespace {

game::VictoryMoment* FindMoment(engine::World& w) {
  for (const std::unique_ptr<engine::GameObject>& root : w.activeScene().roots())
    if (auto* m = root->GetComponent<game::VictoryMoment>()) return m;
  return nullptr;
}

class FightEndLookTest : public FightFixture {
 protected:
  // The tutorial's duel opened, its opponent felled by one blow.
  void FellTheOpponent(const std::vector<Injection>& injections) {
    EnterFight(0, injections);
    WaitForTheDuel();
    enemy().ApplyDamage(1.0e6f);
    ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
  }
};

struct WonDuel {
  const char* name;
  std::vector<Injection> injections;
  bool tap;
};

class VictoryMomentTest : public FightEndLookTest, public ::testing::WithParamInterface<WonDuel> {};

TEST_P(VictoryMomentTest, AWonDuelShowsItsVictoryMomentJustBeforeTheResult) {
  FellTheOpponent(GetParam().injections);
  if (GetParam().tap) TapTheScreen();
  game::VictoryMoment* moment = FindMoment(world());
  ASSERT_NE(moment, nullptr);
  EXPECT_FALSE(Shown("Victory"));
  ASSERT_TRUE(
      h.FramesUntil([&] { return moment->shown() || Reports("Complete", 0) > 0; }, 60 * 12));
  ASSERT_TRUE(moment->shown()) << "the result came without a victory moment";
  EXPECT_EQ(Reports("Complete", 0), 0) << "the moment comes before the result";
  EXPECT_TRUE(Shown("Victory"));
  ASSERT_NE(moment->shot.Get(), nullptr);
  EXPECT_TRUE(moment->shot->activeInHierarchy()) << "the camera stays on the duel";
  h.Frame();
  for (const engine::Ref<engine::ParticleSystem>& burst : moment->confetti) {
    ASSERT_NE(burst.Get(), nullptr);
    EXPECT_GT(burst->particleCount(), 0) << burst->gameObject().name() << " threw nothing";
  }
  // The moment fits the duel's timing: it is seen for a good second, and the result still
  // comes when the duel says.
  h.Seconds(0.9f);
  EXPECT_EQ(Reports("Complete", 0), 0);
  ASSERT_TRUE(WaitForTheResult(0, 1.0f));
  EXPECT_EQ(Reports("Complete", 0), 1);
  h.Frame();
  EXPECT_FALSE(Shown("Victory")) << "the word stays on under the win screen";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, VictoryMomentTest,
    ::testing::Values(WonDuel{"WithoutATap", {}, false},
                      WonDuel{"BearHug", {{MutatedParts::BEAR, BodyType::ARMS}}, true},
                      WonDuel{"SharkBite", {{MutatedParts::SHARK, BodyType::HEAD}}, true}),
    [](const ::testing::TestParamInfo<WonDuel>& param) { return std::string(param.param.name); });

TEST_F(FightEndLookTest, ALostDuelShowsNoVictoryMoment) {
  EnterFight(0);
  WaitForTheDuel();
  player().ApplyDamage(1.0e6f);
  game::VictoryMoment* moment = FindMoment(world());
  ASSERT_NE(moment, nullptr);
  ASSERT_TRUE(WaitForTheResult(0));
  EXPECT_EQ(Reports("Fail", 0), 1);
  h.Seconds(1.0f);
  EXPECT_FALSE(moment->shown());
  EXPECT_FALSE(Shown("Victory"));
}

// The part of `type` a fighter shows, or null.
const game::BodyGetter* ShownPart(const game::Character& fighter, BodyType type) {
  for (const game::BodyGetter* part :
       fighter.gameObject().GetComponentsInChildren<game::BodyGetter>())
    if (part->GetBodyType() == type && part->gameObject().activeInHierarchy()) return part;
  return nullptr;
}

TEST_F(FightEndLookTest, TheSharksBiteTakesTheHeadWithABurstAndTheBodyGoesDown) {
  // Level index 2: its opponent wears a bear's head. The run comes first.
  EnterFight(2, {{MutatedParts::SHARK, BodyType::HEAD}});
  ASSERT_TRUE(engine::TapUiObject(world(), "TapToStart").has_value());
  h.Frame(2);
  ASSERT_TRUE(FinishTheRun());
  h.Frame();
  WaitForTheDuel();
  enemy().ApplyDamage(1.0e6f);
  ASSERT_TRUE(h.FramesUntil([&] { return TapPhaseOpen(); }, 10));
  TapTheScreen();
  ASSERT_TRUE(h.FramesUntil([&] { return battle().fatalityStarted(); }, 200));
  ASSERT_EQ(battle().lastMove(), static_cast<int>(MutatedParts::SHARK));
  const float start = engine::Time::time();
  const auto until = [&](float at) {
    ASSERT_TRUE(h.FramesUntil([&] { return engine::Time::time() - start >= at; }, 600));
  };
  until(1.1f);
  EXPECT_NE(ShownPart(enemy(), BodyType::HEAD), nullptr) << "the head went before the bite";
  until(1.4f);
  EXPECT_EQ(ShownPart(enemy(), BodyType::HEAD), nullptr) << "the bite left the head on";
  const engine::Transform* burst = enemy().transform().Find("HeadOffFx");
  ASSERT_NE(burst, nullptr);
  EXPECT_GT(burst->gameObject().GetComponent<engine::ParticleSystem>()->particleCount(), 0)
      << "nothing shows where the head went";
  until(2.1f);
  const game::BodyGetter* torso = ShownPart(enemy(), BodyType::BODY);
  ASSERT_NE(torso, nullptr);
  const glm::vec3 up = torso->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  EXPECT_LT(up.y, 0.82f) << "the loser stands on without its head";
}

struct Level {
  int index;  // 0-based
  bool boss;
};

class BossBadgeTest : public FightEndLookTest, public ::testing::WithParamInterface<Level> {};

TEST_P(BossBadgeTest, TheBadgesShowOnBossLevelsOnly) {
  EnterFight(GetParam().index);
  h.Frame();
  const bool boss = GetParam().boss;
  EXPECT_EQ(Shown("EnemyHealth/Boss"), boss);
  EXPECT_EQ(Shown("EnemyHealth/Name"), !boss) << "the opponent's name stands under the badge";
  // The banner's badge waits, switched on or off, for the banner to show after the run.
  const game::BossCue* cue = nullptr;
  for (const std::unique_ptr<engine::GameObject>& root : world().activeScene().roots())
    if (const auto found = root->GetComponentsInChildren<game::BossCue>(); !found.empty())
      cue = found.front();
  ASSERT_NE(cue, nullptr);
  ASSERT_EQ(cue->badges.size(), 2u);
  const engine::GameObject* bannerBadge = cue->badges[1].Get();
  ASSERT_NE(bannerBadge, nullptr);
  EXPECT_EQ(bannerBadge->activeSelf(), boss);
  EXPECT_EQ(bannerBadge->transform().parent()->gameObject().name(), "FightBanner");
  // The banner takes the boss colour on a boss level only.
  ASSERT_FALSE(cue->tinted.empty());
  const engine::Graphic* face = cue->tinted.front().Get();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->color == cue->bossColor, boss);
}

INSTANTIATE_TEST_SUITE_P(Levels, BossBadgeTest,
                         ::testing::Values(Level{1, false}, Level{2, true}, Level{5, false},
                                           Level{6, true}, Level{10, true}, Level{11, false}),
                         [](const ::testing::TestParamInfo<Level>& param) {
                           return "Index" + std::to_string(param.param.index);
                         });

}  // namespace
}  // namespace fight_e2e
