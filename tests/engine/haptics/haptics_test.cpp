/*
 * Plays presets and constant vibrations through the static Haptics calls and checks the record
 * kept by the current world's Haptics service. A device is simulated with SetDevice, which says
 * whether constant vibration is supported and can take a callback that receives each rumble.
 * Frames are stepped by hand at a fixed length, so a vibration's end can be placed between two
 * frames. The tests also cover the fallback preset, switching off, calls without a world and the
 * size limit of the record.
 */
#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include "engine/time/time.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;
using Kind = engine::Haptics::Played::Kind;

class HapticsTest : public ::testing::Test {
 protected:
  // Makes each frame 0.1 s long, so frame counts can be read as time: StepFrames(3) is 0.3 s.
  void SetUp() override { engine::Time::SetCaptureDeltaTime(0.1f); }
  engine::World world;
};

TEST_F(HapticsTest, PresetsAreRecordedInOrderWithTheirFrame) {
  Haptics::PlayPreset(HapticPreset::LightImpact);
  world.StepFrames(2);
  Haptics::PlayPreset(HapticPreset::MediumImpact);
  const auto& played = Haptics::Get().played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(Haptics::Get().playedPresets(),
            (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::MediumImpact}));
  EXPECT_EQ(played[1].frame - played[0].frame, 2);
  EXPECT_FALSE(played[0].fallback);
}

TEST_F(HapticsTest, AConstantVibrationRunsForItsDurationInUnscaledTime) {
  engine::Time::SetTimeScale(0.0f);  // slow motion must not hold the motor on
  Haptics::PlayConstant(0.15f, 0.15f, 0.4f);
  ASSERT_EQ(Haptics::Get().played().size(), 1u);
  const Haptics::Played p = Haptics::Get().played()[0];
  EXPECT_EQ(p.kind, Kind::Constant);
  EXPECT_FLOAT_EQ(p.amplitude, 0.15f);
  EXPECT_FLOAT_EQ(p.frequency, 0.15f);
  EXPECT_FLOAT_EQ(p.duration, 0.4f);
  EXPECT_TRUE(Haptics::isVibrating());
  // 0.3 s have passed, less than the 0.4 s asked for. The next check comes at 0.5 s, which skips
  // the exact end, where float rounding could decide either way.
  world.StepFrames(3);
  EXPECT_TRUE(Haptics::isVibrating());
  world.StepFrames(2);
  EXPECT_FALSE(Haptics::isVibrating());
  // The time scale is set through a static call, so it is put back to normal for whatever runs
  // next.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(HapticsTest, StopEndsARunningConstantVibration) {
  Haptics::PlayConstant(1.0f, 1.0f, 10.0f);
  Haptics::Stop();
  EXPECT_FALSE(Haptics::isVibrating());
}

TEST_F(HapticsTest, ConstantRequestsAreClamped) {
  // Each argument is out of range in its own way: 3 drops to 1, and -1 and -2 rise to 0. The
  // request is still recorded, but with a duration of 0 the motor never counts as running.
  Haptics::PlayConstant(3.0f, -1.0f, -2.0f);
  const Haptics::Played p = Haptics::Get().played()[0];
  EXPECT_FLOAT_EQ(p.amplitude, 1.0f);
  EXPECT_FLOAT_EQ(p.frequency, 0.0f);
  EXPECT_FLOAT_EQ(p.duration, 0.0f);
  EXPECT_FALSE(Haptics::isVibrating());
}

// A device without constant vibration feels the fallback in its place, whichever it is.
TEST_F(HapticsTest, WithoutConstantSupportTheFallbackPresetPlays) {
  Haptics::Get().SetDevice(false);
  for (HapticPreset fallback :
       {HapticPreset::LightImpact, HapticPreset::HeavyImpact, HapticPreset::None}) {
    // Empties the record so that entry 0 belongs to this round of the loop.
    Haptics::Get().Clear();
    Haptics::SetFallbackPreset(fallback);
    Haptics::PlayConstant(0.15f, 0.15f, 0.4f);
    ASSERT_EQ(Haptics::Get().played().size(), 1u);
    const Haptics::Played p = Haptics::Get().played()[0];
    EXPECT_EQ(p.kind, Kind::Preset);
    // Even None is recorded as a fallback, so the record shows that a vibration was asked for when
    // nothing would be felt.
    EXPECT_EQ(p.preset, fallback);
    EXPECT_TRUE(p.fallback);
    // The entry keeps the length that was requested, although a preset plays in its place.
    EXPECT_FLOAT_EQ(p.duration, 0.4f);
    EXPECT_FALSE(Haptics::isVibrating());
  }
}

TEST_F(HapticsTest, TheFallbackBelongsToTheWorld) {
  Haptics::SetFallbackPreset(HapticPreset::LightImpact);
  EXPECT_EQ(Haptics::fallbackPreset(), HapticPreset::LightImpact);
  // The new world becomes the one the static calls answer for, and it starts with no fallback.
  engine::World next;
  EXPECT_EQ(Haptics::fallbackPreset(), HapticPreset::None);
}

TEST_F(HapticsTest, SwitchedOffNothingIsFeltOrRecorded) {
  std::vector<engine::HapticRumble> rumbles;
  // The callback stores into the local vector by reference, so it must not be called after this
  // test's scope ends.
  Haptics::Get().SetDevice(true, [&](const engine::HapticRumble& r) { rumbles.push_back(r); });
  Haptics::PlayConstant(0.5f, 0.5f, 5.0f);
  Haptics::SetEnabled(false);
  EXPECT_FALSE(Haptics::isVibrating());  // switching off stops the motor
  Haptics::PlayPreset(HapticPreset::HeavyImpact);
  Haptics::PlayConstant(0.5f, 0.5f, 1.0f);
  // Only the constant vibration from before the switch is on record; the two calls made while off
  // left no entry and sent no rumble.
  EXPECT_EQ(Haptics::Get().played().size(), 1u);
  ASSERT_EQ(rumbles.size(), 2u);  // the constant one, then the stop
  EXPECT_FLOAT_EQ(rumbles[1].strength, 0.0f);
  Haptics::SetEnabled(true);
  Haptics::PlayPreset(HapticPreset::Selection);
  EXPECT_EQ(Haptics::Get().played().size(), 2u);
}

TEST_F(HapticsTest, ARumbleDeviceFeelsEveryPresetButNone) {
  std::vector<engine::HapticRumble> rumbles;
  Haptics::Get().SetDevice(true, [&](const engine::HapticRumble& r) { rumbles.push_back(r); });
  const HapticPreset all[] = {
      HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
      HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
      HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact};
  for (HapticPreset preset : all) Haptics::PlayPreset(preset);
  Haptics::PlayPreset(HapticPreset::None);
  // Nine presets give nine rumbles, so the extra None sent nothing, not even one of zero strength.
  ASSERT_EQ(rumbles.size(), std::size(all));
  for (size_t i = 0; i < rumbles.size(); ++i) {
    EXPECT_GT(rumbles[i].strength, 0.0f) << i;
    EXPECT_LE(rumbles[i].strength, 1.0f) << i;
    EXPECT_GT(rumbles[i].seconds, 0.0f) << i;
  }
  EXPECT_LT(engine::PresetRumble(HapticPreset::LightImpact).strength,
            engine::PresetRumble(HapticPreset::HeavyImpact).strength);
}

// Uses plain TEST instead of the fixture, so no World exists here. The static calls must then do
// nothing and the queries must return their defaults.
TEST(HapticsWithoutWorld, CallsDoNothing) {
  Haptics::PlayPreset(HapticPreset::LightImpact);
  Haptics::PlayConstant(1.0f, 1.0f, 1.0f);
  Haptics::SetFallbackPreset(HapticPreset::LightImpact);
  EXPECT_FALSE(Haptics::isVibrating());
  EXPECT_EQ(Haptics::fallbackPreset(), HapticPreset::None);
}

// Every blow of a duel is felt; a record that kept every one would grow the game's memory with
// every duel played. It keeps the latest, in order.
TEST_F(HapticsTest, ALongRunKeepsOnlyTheLatestFelt) {
  // Enough entries to pass the limit several times over, with 5 extra so that the run does not end
  // on a multiple of it.
  const size_t felt = 3 * Haptics::kMaxKept + 5;
  for (size_t i = 0; i < felt; ++i) {
    Haptics::PlayPreset(i + 1 == felt ? HapticPreset::MediumImpact : HapticPreset::LightImpact);
    // Checked after each play, because a record trimmed only now and then could exceed the limit
    // in between.
    ASSERT_LE(Haptics::Get().played().size(), Haptics::kMaxKept);
  }
  const auto& played = Haptics::Get().played();
  // The lower bound leaves room for dropping old entries in batches, but not for emptying the
  // record.
  EXPECT_GE(played.size(), Haptics::kMaxKept / 2);
  // Only the last play was a MediumImpact, so finding it at the back with a LightImpact before it
  // shows that the newest entries survive in order.
  EXPECT_EQ(played.back().preset, HapticPreset::MediumImpact);
  EXPECT_EQ(played[played.size() - 2].preset, HapticPreset::LightImpact);
}

}  // namespace
