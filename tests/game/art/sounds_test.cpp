/*
 * Checks the synthesized sound effects at two levels. SynthesizeSound returns raw samples, which
 * are tested for length, loudness, smooth ends and repeatability. SoundClip wraps the same samples
 * in a named clip that is kept and handed out again, and PrepareSoundClips must leave clips that
 * already exist in place.
 */
#include "game/art/sounds.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace game::art {
namespace {

TEST(SoundsTest, EveryNamedSoundIsShortAudibleAndStartsAndEndsWithoutAClick) {
  ASSERT_EQ(SoundNames().size(), 9u);
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    const std::vector<float> s = SynthesizeSound(name);
    const float seconds = static_cast<float>(s.size()) / kSoundSampleRate;
    EXPECT_GE(seconds, 0.1f);
    EXPECT_LE(seconds, 1.0f);
    float peak = 0.0f;
    // Tracked apart from the peak because std::max keeps its first argument when compared with
    // NaN, so a NaN sample would not show in the peak.
    bool finite = true;
    for (float v : s) {
      peak = std::max(peak, std::abs(v));
      finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    // front() and back() are undefined on an empty vector, so this has to stop the test first.
    ASSERT_GT(s.size(), 2u);
    EXPECT_LT(std::abs(s.front()), 0.05f);
    EXPECT_LT(std::abs(s.back()), 0.05f);
  }
}

TEST(SoundsTest, SoundsAreTheSameOnEveryRunAndDifferFromEachOther) {
  EXPECT_EQ(SynthesizeSound("Wall"), SynthesizeSound("Wall"));
  EXPECT_EQ(SynthesizeSound("Attack"), SynthesizeSound("Attack"));
  EXPECT_NE(SynthesizeSound("Medium"), SynthesizeSound("Big"));
  EXPECT_NE(SynthesizeSound("Hit"), SynthesizeSound("Pick"));
}

TEST(SoundsTest, TheSampleRateSetsTheLengthAndUnknownNamesAreSilent) {
  // Half the rate must give exactly half the samples, so the Pick sound's length may not round
  // differently at the two rates.
  EXPECT_EQ(SynthesizeSound("Pick", 22050).size() * 2, SynthesizeSound("Pick", 44100).size());
  EXPECT_TRUE(SynthesizeSound("Boing").empty());
  EXPECT_TRUE(SynthesizeSound("Hit", 0).empty());
}

TEST(SoundsTest, ClipsCarryTheirNameAndAreMadeOnce) {
  const auto hit = SoundClip("Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "Hit");
  EXPECT_EQ(hit->sampleRate, kSoundSampleRate);
  EXPECT_EQ(hit->samples, SynthesizeSound("Hit"));
  // Compares pointers, not contents: the second request must return the same clip object.
  EXPECT_EQ(SoundClip("Hit"), hit);
  EXPECT_EQ(SoundClip("Boing"), nullptr);
}

TEST(SoundsTest, PreparedClipsAreTheSoundsAndTheOnesHandedOutAfterwards) {
  const auto hit = SoundClip("Hit");  // made before: kept as it is
  PrepareSoundClips();
  EXPECT_EQ(SoundClip("Hit"), hit);
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    const auto clip = SoundClip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->samples, SynthesizeSound(name));
  }
  // Taken after the first preparation, so a second one that rebuilt its clips would change this
  // pointer.
  const auto big = SoundClip("Big");
  PrepareSoundClips();
  EXPECT_EQ(SoundClip("Big"), big);
}

}  // namespace
}  // namespace game::art
