// The player's token: where it stands when the map opens, its walk after a win, what it saves,
// and the next-level button's attack, roar and transition.

#include "game/progression/progression_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/ui/ui_query.h"
#include "game/presentation/cut_out.h"
#include "map_fixture.h"

namespace maptest {
namespace {

// Height of the token's origin above a path point. ExpectNear allows only 1e-3, so this must match
// the real offset closely.
constexpr float kStand = 0.07f;

glm::vec3 Standing(int i) {
  return MapFixture::PointPos(i) + glm::vec3(0, kStand, 0);
}

// Compares the length of the difference, so one tolerance covers all three axes together.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-3f) << what;
}

// The token's heading points (in the ground plane) toward `target`.
void ExpectFacing(const engine::Transform& who, const glm::vec3& target, const char* what) {
  // Height is dropped from both vectors, because a target higher or lower than the token would
  // otherwise tilt the angle. The target must not lie straight above or below: the flattened
  // vector would have no length and normalize would give NaN, which fails the check.
  glm::vec3 forward = who.forward();
  glm::vec3 to = target - who.position();
  forward.y = 0.0f;
  to.y = 0.0f;
  // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
  // about 8 degrees either way.
  EXPECT_GT(glm::dot(glm::normalize(forward), glm::normalize(to)), 0.99f) << what;
}

[[nodiscard]] engine::Animator& TokenAnimator() {
  return *MapFixture::token().gameObject().GetComponentInChildren<engine::Animator>();
}

TEST_F(MapFixture, TheFirstVisitAfterTheTutorialWinWalksFromPointZeroToPointOne) {
  // Saved level 1 means index 0 was just won, so the walk leads from point 0 to point 1.
  Open(1);
  h().Frame();
  ExpectNear(token().transform().position(), Standing(0), "starts on the point just won");
  // The default -99 matches no expected value, so a key that was never written fails instead of
  // passing by chance.
  EXPECT_EQ(h().save().GetInt("LastLevel", -99), 0) << "written at once";
  EXPECT_EQ(h().save().GetInt("level", -99), 1) << "keeps the next level to play";
  EXPECT_EQ(Variant(0), 0) << "not walked yet";
  EXPECT_TRUE(token().walking());

  h().Seconds(0.6f);  // the turn is over, the jump runs
  // While the animator blends into the jump, Jump is still the next state and not yet the current
  // one, so either counts.
  EXPECT_TRUE(TokenAnimator().GetCurrentAnimatorStateInfo().IsName("Jump") ||
              TokenAnimator().GetNextAnimatorStateInfo().IsName("Jump"));
  WalkEnds();
  ExpectNear(token().transform().position(), Standing(1), "jumped to the next level's point");
  ExpectFacing(token().transform(), PointPos(2), "turns on toward point 2");
  EXPECT_EQ(Variant(0), 1) << "the segment from point 0 is walked";
  EXPECT_EQ(Variant(1), 0);
  EXPECT_FLOAT_EQ(path().current, PointPos(1).z);
  EXPECT_EQ(token().currentLevel, 1);
  EXPECT_EQ(h().save().GetInt("level", -99), 1);
}

// A revisit is a save whose lastLevel is already level - 1, as in {6, 5, 6}: the win of index 5
// has been shown, and the token belongs on point 6 with no walk.
struct RevisitCase {
  std::optional<int> level;
  std::optional<int> lastLevel;
  int point;
};

class TokenRevisit : public MapFixture, public ::testing::WithParamInterface<RevisitCase> {};

TEST_P(TokenRevisit, AMapShownAgainPutsTheTokenOnTheNextPointAtOnce) {
  const RevisitCase& c = GetParam();
  Open(c.level, c.lastLevel);
  h().Frame();
  ExpectNear(token().transform().position(), Standing(c.point), "on the next level's point");
  EXPECT_FLOAT_EQ(path().bottom, PointPos(c.point).z);
  EXPECT_FLOAT_EQ(path().current, PointPos(c.point).z);
  // The first-visit test finds the jump running after this same 0.6 seconds, so a walk started by
  // mistake would show here.
  h().Seconds(0.6f);
  ExpectNear(token().transform().position(), Standing(c.point), "no walk");
  EXPECT_TRUE(TokenAnimator().GetCurrentAnimatorStateInfo().IsName("Idle"));
  // Bosses stand at every fourth point from 2 on: 2, 6, 10. Of the cases below only point 6
  // qualifies (6 % 4 == 2); points 0 and 1 take the other branch.
  const bool boss = c.point % 4 == 2;
  if (boss) {
    game::BodyDataController* opponent = path().BossAt(c.point);
    ASSERT_NE(opponent, nullptr);
    ExpectFacing(token().transform(), opponent->transform().position(), "faces its boss");
    ExpectFacing(opponent->transform(), token().transform().position(), "the boss faces back");
    EXPECT_TRUE(Silhouetted(*opponent)) << "not beaten yet";
  } else {
    ExpectFacing(token().transform(), PointPos(c.point + 1), "faces the point after");
  }
  if (c.level) {
    EXPECT_EQ(h().save().GetInt("level", -99), *c.level);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, TokenRevisit,
                         ::testing::Values(RevisitCase{1, 0, 1}, RevisitCase{6, 5, 6},
                                           RevisitCase{0, std::nullopt, 0}));

TEST_F(MapFixture, AWinAtABossLevelRevealsThatBossThenWalksOn) {
  // LastLevel 1 is one short of level - 1 = 2, so the win at index 2 has not been shown yet and
  // the token starts from boss point 2.
  Open(3, 1);  // level index 2 won
  h().Frame();
  game::BodyDataController* beaten = path().BossAt(2);
  ASSERT_NE(beaten, nullptr);
  EXPECT_FALSE(Silhouetted(*beaten)) << "revealed at once";
  // The window also holds the boss of point 6 ahead: it stays a silhouette.
  ASSERT_NE(path().BossAt(6), nullptr);
  EXPECT_TRUE(Silhouetted(*path().BossAt(6)));
  WalkEnds();
  ExpectNear(token().transform().position(), Standing(3), "walks to point 3");
  ExpectFacing(token().transform(), PointPos(4), "and turns toward point 4");
}

TEST_F(MapFixture, AWinBeforeABossLevelFacesThatBossNotAFartherOne) {
  Open(6, 4);  // level index 5 won: the token walks to boss point 6
  h().Frame();
  game::BodyDataController* boss = path().BossAt(6);
  game::BodyDataController* farther = path().BossAt(10);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(farther, nullptr);
  // Fixes the premise of this test: nextOpponent is the boss of point 10, so a token that turned
  // toward nextOpponent would face the wrong boss on point 6.
  ASSERT_EQ(path().nextOpponent.Get(), &farther->gameObject()) << "the map's last boss ahead";
  WalkEnds();
  ExpectNear(token().transform().position(), Standing(6), "on the boss point");
  ExpectFacing(token().transform(), boss->transform().position(), "faces the boss of its point");
  ExpectFacing(boss->transform(), token().transform().position(), "which faces it back");
  EXPECT_TRUE(Silhouetted(*boss)) << "still to be beaten";
}

// The path ends at point 51, so every case saves a level beyond it: {52, 50} has an unshown win,
// {52, 51} is a revisit, and {70, 60} lies far past the end.
struct EndCase {
  int savedLevel;
  int savedLastLevel;
};

class TokenPastThePath : public MapFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TokenPastThePath, TheTokenStaysOnTheLastPointAndTheSaveKeepsItsProgress) {
  Open(GetParam().savedLevel, GetParam().savedLastLevel);
  WalkEnds();
  const glm::vec3 at = token().transform().position();
  ExpectNear(at, Standing(51), "on the last point");
  // Aiming at its own position would give the token a direction of zero length. Normalizing that
  // yields NaN, which would then spread through the rotation.
  const glm::quat r = token().transform().rotation();
  EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z) || std::isnan(r.w))
      << "no turn toward the point it stands on";
  EXPECT_EQ(h().save().GetInt("level", -99), GetParam().savedLevel) << "no level is lost";
  // LastLevel still follows the saved level and not the point the token is held on: 70 gives 69,
  // not 50.
  EXPECT_EQ(h().save().GetInt("LastLevel", -99), GetParam().savedLevel - 1);
  for (int i = 0; i < 52; ++i) EXPECT_GE(Variant(i), 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, TokenPastThePath,
                         ::testing::Values(EndCase{52, 50}, EndCase{52, 51}, EndCase{70, 60}));

TEST_F(MapFixture, ANegativeSavedLevelStandsTheTokenOnThePathsFirstPoint) {
  // The lower end is held like the upper one: an index below the path puts the token on point 0.
  Open(-4, -1);
  WalkEnds();
  ExpectNear(token().transform().position(), Standing(0), "on point 0");
}

TEST_F(MapFixture, ACrashMidWalkNeitherLosesTheWinNorCountsItTwice) {
  Open(5, 3);  // level index 4 won, the token walks to point 5
  h().Frame();
  ASSERT_TRUE(token().walking());
  // The game stops here; the next launch reads what was saved.
  const int level = h().save().GetInt("level", -99);
  const int last = h().save().GetInt("LastLevel", -99);
  EXPECT_EQ(level, 5);
  EXPECT_EQ(last, 4);
  Open(level, last);
  h().Frame();
  ExpectNear(token().transform().position(), Standing(5), "shown on the next point at once");
  EXPECT_EQ(h().save().GetInt("level", -99), 5);
  EXPECT_EQ(h().save().GetInt("LastLevel", -99), 4);
}

// Counts the frames in which the token's animator enters a blow.
int CountBlows(engine::testing::Harness& h, float seconds) {
  int blows = 0;
  // Each call starts outside a blow, so one that began just before the call is still counted. For
  // the same reason, a blow running across two calls would be counted in both.
  bool inBlow = false;
  // Takes 60 frames to the second: 0.5 seconds is 30 frames and 0.1 seconds is 6.
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int f = 0; f < frames; ++f) {
    h.Frame();
    const engine::AnimatorStateInfo now = TokenAnimator().GetCurrentAnimatorStateInfo();
    const engine::AnimatorStateInfo next = TokenAnimator().GetNextAnimatorStateInfo();
    const bool blow =
        now.IsName("Kick") || now.IsName("Punch") || next.IsName("Kick") || next.IsName("Punch");
    // Counts only the change from no blow to blow. A blow seen first as the next state and then as
    // the current one stays a single blow.
    if (blow && !inBlow) ++blows;
    inBlow = blow;
  }
  return blows;
}

TEST_F(MapFixture, TheNextLevelButtonWaitsForTheWalkThenAttacksOnceAndClosesTheTransition) {
  Open(1);
  h().Seconds(0.7f);  // mid-jump
  ASSERT_TRUE(token().walking());
  token().NextLevel();
  EXPECT_FALSE(token().pressed()) << "ignored during the jump";
  EXPECT_FALSE(game::ParallaxBackground::Instance->toBot);
  WalkEnds();

  auto* cut = engine::FindFirstObjectByType<game::CutOut>();
  ASSERT_NE(cut, nullptr);
  // This press goes through the button on screen, which also proves its binding; the other presses
  // call NextLevel directly.
  ASSERT_TRUE(engine::TapUiObject(h().world(), "NextLevel").has_value());
  h().Frame(3);
  EXPECT_TRUE(token().pressed());
  int blows = CountBlows(h(), 0.5f);
  for (int i = 0; i < 4; ++i) {  // a hurried player keeps pressing
    token().NextLevel();
    blows += CountBlows(h(), 0.1f);
  }
  EXPECT_EQ(blows, 1) << "one attack however often the button is pressed";
  // By now 3 + 30 + 4 * 6 = 57 frames have passed since the tap, and the transition gets up to 60
  // more to begin.
  EXPECT_TRUE(h().FramesUntil([&] { return cut->phase() != game::CutOut::Phase::Open; }, 60))
      << "the transition closes a second after the attack";
  ASSERT_TRUE(h().FramesUntil([&] { return h().activeSceneName() == "Main"; }, 300));
}

TEST_F(MapFixture, OnABossPointTheBossRoarsAtTheAttack) {
  // A revisit needs no walk, so the button is accepted without WalkEnds.
  Open(6, 5);  // a revisit on boss point 6
  h().Seconds(0.6f);
  game::BodyDataController* boss = path().BossAt(6);
  ASSERT_NE(boss, nullptr);
  token().NextLevel();
  ASSERT_TRUE(h().FramesUntil(
      [&] {
        // Either roar will do. The state is polled frame by frame because a roar is current only
        // for a while.
        const engine::AnimatorStateInfo s = boss->GetAnimator()->GetCurrentAnimatorStateInfo();
        return s.IsName("Roar1") || s.IsName("Roar2");
      },
      120));
}

}  // namespace
}  // namespace maptest
