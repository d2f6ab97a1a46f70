/*
 * Turns a prize wheel frame by frame and checks that the row under the pointer, the reward and the
 * label stay in step. The fixture builds the wheel on an inactive object, enables it to start the
 * turn, then runs frames until the pointer stands in a wanted row. The angle runs from 0 down to
 * -360 and starts again, and the row found for it picks the multiplier applied to the coin reward.
 * Further tests call the row lookup, the check of a wheel's design and the short coin text
 * directly, without turning a wheel.
 */
#include "game/progression/multiplier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/tween/tween.h"
#include "game/presentation/coin_system.h"
#include "game/scenes/ui_build.h"

namespace {

using game::Multiplier;
using game::RotationPrice;

// A wheel on a canvas, with a reward keeper paying `reward` on every level; the wheel starts
// turning when Start() enables it.
class WheelTest : public ::testing::Test {
 protected:
  void Build(int reward, float speed = -180.0f,
             std::vector<RotationPrice> rows = Multiplier::DefaultRows()) {
    auto* coins = h.world().CreateObject("CoinSystem")->AddComponent<game::CoinSystem>();
    coins->coins = {reward};
    coins->coinIncreaseEach = 0;
    engine::GameObject* canvas = game::scenes::AddCanvas("Canvas");
    label = game::scenes::AddText(
        *game::scenes::AddElement(*canvas, "Amount", {0.5f, 0.5f}, {200, 80}), "", 40);
    pointer = game::scenes::AddElement(*canvas, "Pointer", {0.5f, 0.5f}, {300, 300});
    // Inactive before the component is added, so that rows, speed and label are in place when the
    // first step runs.
    pointer->SetActive(false);
    wheel = pointer->AddComponent<Multiplier>();
    wheel->_multiplier = std::move(rows);
    wheel->speedRotate = speed;
    wheel->_coinText = label;
  }
  void Start() { pointer->SetActive(true); }
  // Frames until the pointer stands in row `row`.
  void TurnInto(int row) {
    // At the default -180 degrees a second a turn takes two seconds, so 240 frames at 60 a second
    // allow two full turns before the wait fails.
    ASSERT_TRUE(h.FramesUntil([&] { return wheel->RowAt(wheel->angle()) == row; }, 240))
        << "the pointer never reached row " << row;
  }
  [[nodiscard]] int RowMultiplier(int row) const {
    return wheel->_multiplier[static_cast<size_t>(row)]._multiplier;
  }

  engine::testing::Harness h;
  engine::GameObject* pointer = nullptr;
  Multiplier* wheel = nullptr;
  engine::Text* label = nullptr;
};

struct RowCase {
  float angle;
  int row;
};

// Thresholds fall from row to row, and the first one not above the angle wins. Row 0 therefore
// still holds -45, while -45.5 has dropped below its threshold and belongs to row 1.
TEST(WheelRows, AnAngleBelongsToTheFirstRowAtOrBelowIt) {
  engine::testing::Harness h;
  auto* wheel = h.world().CreateObject("Wheel")->AddComponent<Multiplier>();
  wheel->_multiplier = Multiplier::DefaultRows();
  for (const RowCase c : {RowCase{0.0f, 0}, RowCase{-10.0f, 0}, RowCase{-45.0f, 0},
                          RowCase{-45.5f, 1}, RowCase{-90.0f, 1}, RowCase{-180.0f, 3},
                          RowCase{-200.0f, 4}, RowCase{-359.9f, 7}, RowCase{-360.0f, 7}})
    EXPECT_EQ(wheel->RowAt(c.angle), c.row) << c.angle;
  // With a single threshold of -100, an angle of -150 lies below it and the lookup answers -1
  // instead of an index.
  wheel->_multiplier = {{-100.0f, 2}};
  EXPECT_EQ(wheel->RowAt(-150.0f), -1) << "no row matches below every threshold";
}

struct AmountCase {
  int reward;
  int multiplier;
  const char* label;
};

class WheelAmounts : public WheelTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(WheelAmounts, TheLabelShowsTheRewardTimesTheRowUnderThePointer) {
  const AmountCase c = GetParam();
  Build(c.reward);
  Start();
  // Finds the first row paying this multiplier. Nothing but a match ends the search, so a new case
  // must use a multiplier that the default rows contain.
  int row = 0;
  while (RowMultiplier(row) != c.multiplier) ++row;
  TurnInto(row);
  EXPECT_EQ(label->text, c.label);
  EXPECT_EQ(wheel->reward, c.reward * c.multiplier);
  EXPECT_EQ(wheel->GetMultiedReward(), c.reward * c.multiplier);
}

// The products lie on both sides of 1000, where the label changes form: 199 x 5 stays "995", while
// 250 x 5 = 1250 becomes "1.25K".
INSTANTIATE_TEST_SUITE_P(Wheel, WheelAmounts,
                         ::testing::Values(AmountCase{150, 3, "450"}, AmountCase{400, 5, "2K"},
                                           AmountCase{250, 5, "1.25K"}, AmountCase{500, 3, "1.5K"},
                                           AmountCase{199, 5, "995"}, AmountCase{150, 2, "300"}));

TEST_F(WheelTest, OneTurnRoundTheLabelFollowsEveryRow) {
  Build(150);
  Start();
  for (int row = 0; row < Multiplier::kRowCount; ++row) {
    TurnInto(row);
    const int amount = 150 * RowMultiplier(row);
    EXPECT_EQ(wheel->reward, amount) << "row " << row;
    EXPECT_EQ(label->text, game::ShortCoinText(amount)) << "row " << row;
  }
}

// Rows 1 and 2 must pay different multipliers here, or the label would rightly keep the test's
// text in row 2 as well.
TEST_F(WheelTest, TheLabelIsRewrittenOnlyWhenTheAmountChanges) {
  Build(100);
  Start();
  TurnInto(1);
  // Whatever the label says now stays while the pointer is still in the same row.
  label->text = "untouched";
  h.Frame();
  // One frame turns the wheel about 3 degrees, so it should still be in row 1. If it were not, the
  // label check below would prove nothing.
  ASSERT_EQ(wheel->RowAt(wheel->angle()), 1);
  EXPECT_EQ(label->text, "untouched");
  TurnInto(2);
  EXPECT_EQ(label->text, game::ShortCoinText(100 * RowMultiplier(2)));
}

TEST_F(WheelTest, StopFreezesTheAngleTheLabelAndTheReward) {
  Build(150);
  Start();
  TurnInto(0);  // x2
  wheel->Stop();
  const float angle = wheel->angle();
  // Long enough for a running wheel to turn 270 degrees, so an unchanged angle cannot be chance.
  h.Seconds(1.5f);
  EXPECT_FALSE(wheel->turning());
  EXPECT_EQ(wheel->angle(), angle);
  EXPECT_EQ(wheel->reward, 300);
  EXPECT_EQ(label->text, "300");
}

TEST_F(WheelTest, AtMinus360TheAngleStartsAgainFromZero) {
  Build(150, -180.0f);
  Start();
  // 1.9 seconds at -180 degrees a second reach about -342. Another 0.2 seconds pass -360 and leave
  // roughly 18 degrees of the new turn, which the bounds below allow for.
  h.Seconds(1.9f);
  EXPECT_LT(wheel->angle(), -330.0f);
  // One full turn takes two seconds.
  h.Seconds(0.2f);
  EXPECT_GT(wheel->angle(), -30.0f);
  EXPECT_LE(wheel->angle(), 0.0f);
  EXPECT_EQ(wheel->RowAt(wheel->angle()), 0);
}

TEST_F(WheelTest, EnablingAgainStartsANewTurnFromZero) {
  Build(150);
  Start();
  TurnInto(3);
  pointer->SetActive(false);
  EXPECT_FALSE(wheel->turning());
  pointer->SetActive(true);
  EXPECT_TRUE(wheel->turning());
  // The bound leaves room for one step of about 3 degrees, but not for a turn resumed from row 3.
  EXPECT_GT(wheel->angle(), -10.0f) << "the first step of the new turn runs at once";
}

struct WheelDesignCase {
  const char* name;
  std::vector<RotationPrice> rows;
  float speed;
  bool works;
};

// Each broken wheel differs from the good one in a single respect. Validate reports whether the
// wheel was usable and, if not, leaves a usable one in its place.
TEST(WheelDesign, AWheelThatCanNeverReachARowIsReplaced) {
  const std::vector<RotationPrice> good = Multiplier::DefaultRows();
  std::vector<RotationPrice> ascending = good;
  // The lower threshold now comes first and catches the angles meant for the row after it, which
  // can never be found.
  std::swap(ascending[2], ascending[3]);
  std::vector<RotationPrice> beyondOneTurn = good;
  beyondOneTurn[7]._rotation = -400.0f;
  std::vector<RotationPrice> positive = good;
  // The angle never rises above 0, so a threshold of 30 is never at or below it.
  positive[0]._rotation = 30.0f;
  std::vector<RotationPrice> repeated = good;
  repeated[5]._rotation = repeated[4]._rotation;
  std::vector<RotationPrice> zeroPrize = good;
  zeroPrize[1]._multiplier = 0;
  // Without the last row, angles close to -360 would match no threshold.
  const std::vector<RotationPrice> seven(good.begin(), good.end() - 1);
  const WheelDesignCase cases[] = {
      {"authored", good, -180.0f, true},
      {"fast", good, -720.0f, true},
      {"standing still", good, 0.0f, false},
      {"turning the wrong way", good, 90.0f, false},
      {"rows out of order", ascending, -180.0f, false},
      {"a row past one turn", beyondOneTurn, -180.0f, false},
      {"a row above zero", positive, -180.0f, false},
      {"two rows on one threshold", repeated, -180.0f, false},
      {"a row paying nothing", zeroPrize, -180.0f, false},
      {"seven rows", seven, -180.0f, false},
  };
  for (const WheelDesignCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Multiplier::Problem(c.rows, c.speed).empty(), c.works);
    engine::testing::Harness h;
    auto* wheel = h.world().CreateObject("Wheel")->AddComponent<Multiplier>();
    wheel->_multiplier = c.rows;
    wheel->speedRotate = c.speed;
    EXPECT_EQ(wheel->Validate("test"), c.works);
    EXPECT_TRUE(Multiplier::Problem(wheel->_multiplier, wheel->speedRotate).empty())
        << "a wheel that works is left";
    if (!c.works) {
      EXPECT_EQ(wheel->speedRotate, Multiplier::kDefaultSpeed);
    }
  }
}

// No digits are rounded away and trailing zeros are dropped: 12345 gives "12.345K" and 2500 gives
// "2.5K".
TEST(CoinLabels, ThousandsShowInTheirShortestDecimalForm) {
  const std::pair<int, const char*> cases[] = {{0, "0"},        {999, "999"},   {1000, "1K"},
                                               {1250, "1.25K"}, {1500, "1.5K"}, {2000, "2K"},
                                               {2500, "2.5K"},  {3000, "3K"},   {12345, "12.345K"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(game::ShortCoinText(amount), text) << amount;
}

}  // namespace
