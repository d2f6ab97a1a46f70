#include "game/fight/tap_tap.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

using game::TapTap;

// The tap phase's object with its prompt (an image to pulse, a child to scale), its progress
// bar and one object for each designer list; every outcome is counted.
class TapTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    engine::Time::SetTimeScale(1.0f);
    world.Service<engine::Input>();
    engine::GameObject* prompt = world.CreateObject("Prompt");
    prompt->AddChild("Glow")->AddComponent<engine::Image>();
    prompt->AddChild("Hand");
    shown = world.CreateObject("Shown");
    shown->SetActive(false);
    hidden = world.CreateObject("Hidden");

    phase = world.CreateObject("TapTap");
    phase->SetActive(false);
    auto* barImage = phase->AddChild("Fill")->AddComponent<engine::Image>();
    bar = phase->AddComponent<engine::ProgressBar>();
    bar->fill = barImage;
    tap = phase->AddComponent<TapTap>();
    tap->tap2Button = prompt;
    tap->enableObjects = {shown};
    tap->disableObjects = {hidden};
    tap->OnEndEvent.AddListener([this] { ++finishers; });
    tap->OnNoTap.AddListener([this] { ++falls; });
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  void Press() { world.Service<engine::Input>().ScriptTap({100, 100}); }
  // Frames until an outcome is raised (at most `limit`); the number of frames stepped.
  int FramesToOutcome(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      world.Step();
      if (finishers + falls > 0) return i;
    }
    return -1;
  }

  engine::World world;
  engine::GameObject* phase = nullptr;
  engine::GameObject* shown = nullptr;
  engine::GameObject* hidden = nullptr;
  engine::ProgressBar* bar = nullptr;
  TapTap* tap = nullptr;
  int finishers = 0;
  int falls = 0;
};

TEST_F(TapTapTest, WithoutATapTheFallIsRaisedOnceOnTheFirstFrameAfterTheWindow) {
  phase->SetActive(true);
  // The window is 150 frames of 1/60 s from the phase's first frame; the outcome follows on
  // the frame after the sequence closed it (one frame more where the float clock lands just
  // short of the end).
  const int frames = FramesToOutcome();
  EXPECT_GT(frames, 151);
  EXPECT_LE(frames, 153);
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(finishers, 0);
  EXPECT_FALSE(phase->activeSelf()) << "the phase closes itself in the same frame";
  world.StepFrames(200);
  EXPECT_EQ(falls, 1);
}

TEST_F(TapTapTest, TheFirstFrameShowsThePromptAndSwitchesTheDesignerLists) {
  phase->SetActive(true);
  world.Step();
  EXPECT_EQ(tap->stat(), TapTap::tapStat::waiting);
  EXPECT_TRUE(tap->tap2Button->activeSelf());
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  // The prompt pulses while the window is open and stops once it is over.
  world.StepFrames(10);
  EXPECT_TRUE(engine::Tweens::IsTweening(&tap->tap2Button->transform().GetChild(1)));
  FramesToOutcome();
  EXPECT_FALSE(engine::Tweens::IsTweening(&tap->tap2Button->transform().GetChild(1)));
  EXPECT_FALSE(tap->tap2Button->activeSelf());
}

TEST_F(TapTapTest, AnEarlyTapWaitsForTheWholeWindowAndLeavesTheBarAlone) {
  phase->SetActive(true);
  world.StepFrames(5);
  Press();
  world.Step();
  EXPECT_EQ(tap->stat(), TapTap::tapStat::ready);
  EXPECT_EQ(finishers, 0) << "the outcome never comes before the window has closed";
  const int frames = FramesToOutcome() + 6;
  EXPECT_GT(frames, 151);
  EXPECT_LE(frames, 153);
  EXPECT_EQ(finishers, 1);
  EXPECT_EQ(falls, 0);
  EXPECT_EQ(bar->value(), 0.0f);
}

TEST_F(TapTapTest, APressInTheVeryFirstFrameArmsTheFinishingMove) {
  Press();
  phase->SetActive(true);
  world.Step();
  EXPECT_TRUE(tap->activated());
  FramesToOutcome();
  EXPECT_EQ(finishers, 1);
}

TEST_F(TapTapTest, ThreeTapsFillTwentyPercentAndStillRaiseOneOutcome) {
  phase->SetActive(true);
  for (int i = 0; i < 3; ++i) {
    world.StepFrames(10);
    Press();
  }
  FramesToOutcome();
  EXPECT_FLOAT_EQ(bar->value(), 0.2f);
  EXPECT_EQ(finishers, 1);
  EXPECT_EQ(falls, 0);
}

TEST_F(TapTapTest, HalfTimeScaleStretchesTheWindowToFiveSeconds) {
  engine::Time::SetTimeScale(0.5f);
  phase->SetActive(true);
  const int frames = FramesToOutcome();
  EXPECT_GT(frames, 301);
  EXPECT_LE(frames, 303);
  EXPECT_EQ(falls, 1);
}

TEST_F(TapTapTest, AnOutcomeWithoutListenersLeavesThePhaseQuietlyClosed) {
  tap->OnNoTap.RemoveAllListeners();
  phase->SetActive(true);
  world.StepFrames(200);
  EXPECT_FALSE(phase->activeSelf());
  EXPECT_EQ(finishers + falls, 0);
}

}  // namespace
