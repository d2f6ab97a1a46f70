/*
 * Checks the runner course's arithmetic through plain function calls, with no world or scene. The
 * level picks a segment set, a word picks the steering gain, and the pick-up counter gives a bar
 * value that in turn gives the size level. Steering is the one part with memory: the caller owns
 * the state, and each step moves it on from where the last one left it, so those tests depend on
 * the number and order of steps.
 */
#include "game/fight/course_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

namespace {

using game::SpawnSize;

TEST(CourseRulesTest, TheLevelChoosesTheSegmentSet) {
  // An authored table that differs from every fallback, so each row shows where it came from.
  std::vector<SpawnSize> sizes(11, SpawnSize::Large);
  // The only entry that isn't Large, so Medium for level 9 shows that the level itself is the
  // index. Levels 2, 6 and 10 hold Large in the table yet expect Coin, so the coin levels, which
  // all leave 2 when divided by 4, win over it.
  sizes[9] = SpawnSize::Medium;
  struct Case {
    int level;
    SpawnSize size;
  };
  for (const Case c :
       {Case{2, SpawnSize::Coin}, Case{6, SpawnSize::Coin}, Case{10, SpawnSize::Coin},
        Case{14, SpawnSize::Coin}, Case{18, SpawnSize::Coin}, Case{50, SpawnSize::Coin},
        Case{9, SpawnSize::Medium}, Case{0, SpawnSize::Large}, Case{11, SpawnSize::Large},
        Case{13, SpawnSize::Large}, Case{47, SpawnSize::Large}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(game::SizeForLevel(c.level, sizes), c.size);
  }
}

TEST(CourseRulesTest, AShortSizeTableIsNeverReadOutOfRange) {
  const std::vector<SpawnSize> three(3, SpawnSize::Large);
  EXPECT_EQ(game::SizeForLevel(1, three), SpawnSize::Large);
  // Index 9 is past the three entries, so the answer is Medium and not the table's Large.
  EXPECT_EQ(game::SizeForLevel(9, three), SpawnSize::Medium);
  EXPECT_EQ(game::SizeForLevel(5, {}), SpawnSize::Medium);
}

TEST(CourseRulesTest, TheRemoteSensitivityNamesTheGain) {
  struct Case {
    const char* text;
    std::optional<float> gain;
  };
  // The match is exact: a capital letter, an empty text or a number written as text gives no gain.
  for (const Case c :
       {Case{"low", 0.3f}, Case{"medium", 0.38f}, Case{"high", 0.46f}, Case{"High", std::nullopt},
        Case{"", std::nullopt}, Case{"0.5", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(game::SensitivityGain(c.text), c.gain);
  }
}

constexpr float kFrame = 1.0f / 60.0f;

TEST(CourseRulesTest, AFullRightPushForOneSecondMovesTheTargetByHalfTheGain) {
  const game::SteeringTuning high{0.46f, 1.0f, 0.5f, 1.0f, 0.1f};
  game::SteeringState s;
  for (int frame = 0; frame < 60; ++frame) game::SteeringStep(s, high, 1.0f, kFrame);
  // Each frame adds push x gain x frame time / 2, so sixty frames give 0.46 x 1 / 2 = 0.23.
  EXPECT_NEAR(s.step, 0.23f, 1e-4f);
  // A narrower lane holds the target at its edge.
  game::SteeringTuning narrow = high;
  narrow.limit = 0.1f;
  game::SteeringState held;
  for (int frame = 0; frame < 60; ++frame) game::SteeringStep(held, narrow, 1.0f, kFrame);
  EXPECT_FLOAT_EQ(held.step, 0.1f);
  // The rider closes a tenth of its gap each frame, so after sixty frames it is close to the
  // target but not exactly on it, hence the wider tolerance.
  EXPECT_NEAR(held.fighterOffset.x, 0.1f, 1e-3f);
  EXPECT_NEAR(held.cameraOffset.x, 0.5f, 1e-3f) << "the camera's lane edge";
}

TEST(CourseRulesTest, EachFrameTheRidersCoverHalfTheWayAndTheCameraMirrorsScaled) {
  // The camera's lane is 0.15 against the fighter's 0.3, so a target of 0.2 becomes 0.1 for the
  // camera. Halving that gap gives 0.05, 0.075 and 0.0875.
  const game::SteeringTuning t{0.4f, 0.3f, 0.15f, 1.0f, 0.5f};
  game::SteeringState s;
  s.step = 0.2f;
  s.fighterOffset = {0.0f, 0.6f};
  struct Frame {
    float ox, oy, camera;
  };
  // No push: the target stays at 0.2 and the rider halves its gap each frame.
  for (const Frame f :
       {Frame{0.1f, 0.3f, 0.05f}, Frame{0.15f, 0.15f, 0.075f}, Frame{0.175f, 0.075f, 0.0875f}}) {
    game::SteeringStep(s, t, 0.0f, kFrame);
    EXPECT_NEAR(s.fighterOffset.x, f.ox, 1e-5f);
    EXPECT_NEAR(s.fighterOffset.y, f.oy, 1e-5f);
    EXPECT_NEAR(s.cameraOffset.x, f.camera, 1e-5f);
    EXPECT_EQ(s.cameraOffset.y, 0.0f);
  }
}

TEST(CourseRulesTest, TheYawTurnsTowardThePushAndSmallTurnsCountAsNone) {
  // x = h × Δt / 2; the target is atan2(offsetY, x) in degrees, less 90, within ±70.
  struct Case {
    float h;
    float offsetY;
    float target;
  };
  // With a push of 1, x is 1/60/2 = 0.00833. An equal offsetY gives 45 degrees, less 90 is -45. An
  // offsetY of 0.0001 gives about -89, which is held at -70.
  for (const Case c : {Case{0.0f, 1.0f, 0.0f}, Case{1.0f, 0.00833333f, -45.0f},
                       Case{-1.0f, 0.00833333f, 45.0f}, Case{1.0f, 0.0001f, -70.0f}}) {
    game::SteeringState s;
    const game::SteeringTuning t{0.38f, 1.0f, 0.5f, c.offsetY, 0.25f};
    game::SteeringStep(s, t, c.h, kFrame);
    EXPECT_NEAR(s.rotation, c.target, 0.05f) << c.h << " " << c.offsetY;
    EXPECT_NEAR(s.rotate, c.target * 0.25f, 0.05f) << "a quarter of the way in one frame";
  }
  // A push whose target is 0.8 degrees left: below a degree, so none.
  game::SteeringState s;
  const float x = -1.0f * kFrame * 0.5f;
  // Solves the yaw formula backwards for the offsetY that puts the target 0.8 degrees from
  // straight ahead.
  const float offsetY = std::abs(x) * std::tan(glm::radians(90.0f - 0.8f));
  game::SteeringStep(s, {0.38f, 1.0f, 0.5f, offsetY, 0.25f}, -1.0f, kFrame);
  EXPECT_EQ(s.rotation, 0.0f);
  EXPECT_EQ(s.rotate, 0.0f);
}

TEST(CourseRulesTest, TheBarFillsByThirdsAndSetsTheSizeLevel) {
  struct Case {
    int index;
    float fill;
    int level;
  };
  // pickUpTotal 5: the bar's value is index / 14.
  for (const Case c : {Case{0, 0.0f, 1}, Case{1, 1.0f / 14.0f, 1}, Case{7, 0.5f, 2},
                       Case{13, 13.0f / 14.0f, 2}, Case{14, 1.0f, 3}, Case{15, 15.0f / 14.0f, 3}}) {
    SCOPED_TRACE(c.index);
    // The divisor is 3 x 5 - 1 = 14, so the bar is full one pick-up before the counter's cap. The
    // value isn't clamped here: 15 gives 15/14, which still counts as level 3.
    EXPECT_NEAR(game::PickUpFill(c.index, 5.0f), c.fill, 1e-6f);
    EXPECT_EQ(game::SizeLevelForFill(game::PickUpFill(c.index, 5.0f)), c.level);
  }
}

TEST(CourseRulesTest, OnlyAWholePickUpCountOfAtLeastOneCanFillTheBar) {
  for (const float ok : {1.0f, 3.0f, 5.0f}) EXPECT_TRUE(game::IsValidPickUpTotal(ok)) << ok;
  for (const float bad : {0.0f, -2.0f, 0.5f, 1.0f / 3.0f, 2.5f, NAN, INFINITY})
    EXPECT_FALSE(game::IsValidPickUpTotal(bad)) << bad;
  // Even so the bar never divides by nothing.
  EXPECT_TRUE(std::isfinite(game::PickUpFill(2, 1.0f / 3.0f)));
}

}  // namespace
