#include "engine/backend/pcm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PcmTest, RateAndPitchSetTheLengthAndEveryChannelGetsTheSample) {
  const std::vector<float> second(22050, 0.5f);  // one second at 22050 Hz
  struct Case {
    int deviceRate;
    float pitch;
    int channels;
    size_t frames;
  };
  const Case cases[] = {
      {44100, 1.0f, 2, 44100},  // upsampled to the device's rate
      {22050, 2.0f, 1, 11025},  // twice as fast: half as long
      {48000, 0.5f, 2, 96000},  // half speed: twice as long
  };
  for (const Case& c : cases) {
    const auto pcm = ToDevicePcm(second, 22050, c.pitch, c.deviceRate, c.channels);
    ASSERT_EQ(pcm.size(), c.frames * static_cast<size_t>(c.channels));
    EXPECT_EQ(pcm.front(), 16384);
    EXPECT_EQ(pcm.back(), 16384);
  }
}

TEST(PcmTest, InterpolatesBetweenSamplesAndClipsLoudOnes) {
  const auto pcm = ToDevicePcm({0.0f, 1.0f, 3.0f, -2.0f}, 1, 1.0f, 2, 1);
  ASSERT_EQ(pcm.size(), 8u);
  EXPECT_EQ(pcm[0], 0);
  EXPECT_EQ(pcm[1], 16384);  // half way from 0 to 1
  EXPECT_EQ(pcm[2], 32767);
  EXPECT_EQ(pcm[4], 32767);  // 3 is clipped
  EXPECT_EQ(pcm[6], -32767);
  EXPECT_TRUE(ToDevicePcm({0.5f}, 44100, 0.0f, 44100, 2).empty());
  EXPECT_TRUE(ToDevicePcm({}, 44100, 1.0f, 44100, 2).empty());
}

}  // namespace
}  // namespace engine
