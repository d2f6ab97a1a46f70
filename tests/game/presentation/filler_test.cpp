/*
 * Steps a Filler frame by frame at chosen fill amounts and checks its state and its two markers.
 * The state moves at most one stage per frame: small to medium from a fill of 0.5, medium to big
 * from 0.9, and back to medium below 0.9, with no return to small. Entering a stage shows its
 * marker with a scale pop. Step() sets the fill, runs one frame and packs the result into three
 * characters.
 */
#include "game/presentation/filler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation_fixture.h"

namespace {

using game::Filler;

class FillerTest : public presentation_test::Fixture {
 protected:
  FillerTest() {
    engine::GameObject* canvas = game::scenes::AddCanvas("HUD");
    engine::GameObject* bar = game::scenes::AddElement(*canvas, "Bar", {0.5f, 1}, {400, 30});
    fill = game::scenes::AddImage(*bar, {0, 1, 0, 1});
    // The filler reads its progress from this image's fill amount, which applies to the Filled
    // type.
    fill->type = engine::ImageType::Filled;
    fill->SetFillAmount(0.0f);
    med = bar->AddChild("Med");
    big = bar->AddChild("Big");
    med->SetActive(false);
    big->SetActive(false);
    filler = bar->AddComponent<Filler>();
    filler->med = med;
    filler->big = big;
    // A linear curve from 0 to 1 has no overshoot, so a finished pop rests at scale 1 exactly.
    filler->ease = engine::AnimationCurve::Linear(0, 0, 1, 1);
  }

  // One frame at fill `f`; returns "state med big" as letters: S/M/B, then 1/0 per marker.
  std::string Step(float f) {
    fill->SetFillAmount(f);
    h.Frame();
    // Indexing "SMB" relies on the state values being 0, 1 and 2 in the order small, medium, big.
    const char state = "SMB"[static_cast<int>(filler->state())];
    return std::string{state, med->activeSelf() ? '1' : '0', big->activeSelf() ? '1' : '0'};
  }

  engine::Image* fill = nullptr;
  engine::GameObject* med = nullptr;
  engine::GameObject* big = nullptr;
  Filler* filler = nullptr;
};

struct FillCase {
  const char* name;
  std::vector<float> fills;        // one per frame
  std::vector<std::string> after;  // "state med big" after each frame
};

class FillerSequence : public FillerTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillerSequence, MarkersFollowTheFill) {
  const FillCase& c = GetParam();
  // Both lists are indexed together, so unequal lengths would read past the end of one.
  ASSERT_EQ(c.fills.size(), c.after.size());
  for (size_t i = 0; i < c.fills.size(); ++i)
    EXPECT_EQ(Step(c.fills[i]), c.after[i]) << "frame " << i + 1;
}

// A jump from 0 to 1.0 still passes through medium: "M10", then "B11". On a drop to 0.3 the state
// falls back first, giving "M11", and the big marker goes a frame later, "M10". 0.9 itself counts
// as big, while 0.899 does not.
INSTANTIATE_TEST_SUITE_P(
    Presentation, FillerSequence,
    ::testing::Values(FillCase{"ZeroToFullInOneStep", {1.0f, 1.0f, 1.0f}, {"M10", "B11", "B11"}},
                      FillCase{"DropFromFullWhileBig",
                               {1.0f, 1.0f, 0.3f, 0.3f, 0.3f},
                               {"M10", "B11", "M11", "M10", "M10"}},
                      FillCase{"BelowHalfStaysSmall", {0.2f, 0.49f, 0.3f}, {"S00", "S00", "S00"}},
                      FillCase{"JustPastHalf", {0.5f, 0.6f, 0.89f}, {"M10", "M10", "M10"}},
                      FillCase{"NoWayBackToSmall", {0.7f, 0.1f, 0.0f}, {"M10", "M10", "M10"}},
                      FillCase{"RestingBetweenBigAndFull",
                               {1.0f, 1.0f, 0.95f, 0.95f, 0.95f, 0.95f},
                               {"M10", "B11", "B11", "B11", "B11", "B11"}},
                      FillCase{"BigFromExactlyNineTenths",
                               {0.6f, 0.9f, 0.899f, 0.899f},
                               {"M10", "B11", "M11", "M10"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FillerTest, WhileSmallTheMarkersAreTakenDownOnePerFrame) {
  med->SetActive(true);
  big->SetActive(true);
  // The medium marker goes first and the big one on the next frame.
  EXPECT_EQ(Step(0.1f), "S01");
  EXPECT_EQ(Step(0.1f), "S00");
}

TEST_F(FillerTest, AFillRestingJustUnderFullKeepsTheBigMarkerPoppedOnce) {
  Step(1.0f);
  Step(1.0f);
  // 0.95 lies between the big threshold and a full bar, where the state has to hold still.
  for (int i = 0; i < 40; ++i) Step(0.95f);
  // Restarting the pop every other frame would keep pulling the marker back to scale 0.
  EXPECT_FLOAT_EQ(big->transform().localScale().x, 1.0f);
  EXPECT_FALSE(engine::Tweens::IsTweening(&big->transform()));
}

TEST_F(FillerTest, EachMarkerPopsFromNothingWithTheCurve) {
  Step(0.6f);
  EXPECT_TRUE(engine::Tweens::IsTweening(&med->transform()));
  // One frame into the pop the scale is still near zero, so the marker did not appear at full
  // size.
  EXPECT_LT(med->transform().localScale().x, 0.2f);
  Seconds(Filler::kPopSeconds);
  EXPECT_FLOAT_EQ(med->transform().localScale().x, 1.0f);
  // The big marker's pop waits for its own stage; 0.6 reaches medium only.
  EXPECT_FALSE(engine::Tweens::IsTweening(&big->transform()));
}

// Both markers are optional: with null pointers the state still has to advance one stage per
// frame.
TEST_F(FillerTest, WithoutMarkersOnlyTheStateMoves) {
  filler->med = nullptr;
  filler->big = nullptr;
  EXPECT_EQ(Step(1.0f)[0], 'M');
  EXPECT_EQ(Step(1.0f)[0], 'B');
}

}  // namespace
