/*
 * Checks what an audio source reports as playing and what the shared audio record keeps of each
 * Play call. Clips are silent buffers made on the spot, and the world advances in steps of 0.1 s,
 * so a clip's end is reached by counting frames. The last test overfills the record to check its
 * bound and its order.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The low rate of 100 samples per second keeps buffers small: 0.5 s becomes 50 zero samples.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = 100;
  clip->samples.assign(static_cast<size_t>(seconds * 100.0f), 0.0f);
  return clip;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetCaptureDeltaTime(0.1f); }
  engine::World world;
  // The initializer uses world, so world must stay declared above it.
  engine::AudioSource* source = world.CreateObject("speaker")->AddComponent<engine::AudioSource>();
};

TEST_F(AudioTest, PlayIsRecordedWithTheSourceSettings) {
  source->clip = Clip("Hit", 1.0f);
  source->volume = 0.5f;
  source->Play();
  ASSERT_EQ(engine::Audio::Get().played().size(), 1u);
  EXPECT_EQ(engine::Audio::Get().playedNames(), (std::vector<std::string>{"Hit"}));
  EXPECT_FLOAT_EQ(engine::Audio::Get().played()[0].volume, 0.5f);
}

TEST_F(AudioTest, AClipPlaysForItsLengthOverThePitchUnlessItLoops) {
  source->clip = Clip("Wall", 0.5f);
  source->pitch = 2.0f;  // 0.25 s
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Three steps make 0.3 s, just over the 0.25 s the clip lasts at double pitch.
  world.StepFrames(3);
  EXPECT_FALSE(source->isPlaying());
  source->loop = true;
  source->Play();
  world.StepFrames(30);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ASourceWithoutAClipPlaysNothingButTheCallIsRecorded) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(engine::Audio::Get().playedNames(), (std::vector<std::string>{""}));
}

// Every sound of a run is recorded; a record that kept them all would grow the game's memory
// with every duel played. It keeps the latest, in order.
TEST_F(AudioTest, ALongRunKeepsOnlyTheLatestPlays) {
  // Going past the limit about three times makes the record drop old plays repeatedly, not just
  // once.
  const size_t plays = 3 * engine::Audio::kMaxKept + 7;
  for (size_t i = 0; i < plays; ++i) {
    source->clip = Clip("Hit" + std::to_string(i), 0.1f);
    source->Play();
    ASSERT_LE(engine::Audio::Get().played().size(), engine::Audio::kMaxKept);
  }
  const auto& played = engine::Audio::Get().played();
  // The lower bound is only half the limit, which leaves room for dropping old entries in batches.
  EXPECT_GE(played.size(), engine::Audio::kMaxKept / 2);
  EXPECT_EQ(played.back().clip, "Hit" + std::to_string(plays - 1));
  EXPECT_EQ(played[played.size() - 2].clip, "Hit" + std::to_string(plays - 2));
}

}  // namespace
