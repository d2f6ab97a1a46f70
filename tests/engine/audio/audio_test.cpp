#include "engine/audio/audio.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
