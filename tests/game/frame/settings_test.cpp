#include "game/frame/settings.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using game::Settings;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Reset(); }
  void TearDown() override { Settings::Reset(); }
};

TEST_F(SettingsTest, AFreshInstallHasVibrationOffAndFullMusicVolume) {
  engine::testing::Harness h;
  EXPECT_FALSE(Settings::VibrationEnabled());
  EXPECT_FLOAT_EQ(Settings::MusicVolume(), 1.0f);
  EXPECT_FALSE(h.save().HasKey("VibrationEnabled"));
}

TEST_F(SettingsTest, ChangesAreStoredAndReadByTheNextLaunch) {
  engine::testing::Harness h;
  std::vector<bool> vibration;
  std::vector<float> volume;
  Settings::OnVibrationChanged.Subscribe([&](bool v) { vibration.push_back(v); }, this);
  Settings::OnMusicVolumeChanged.Subscribe([&](float v) { volume.push_back(v); }, this);
  Settings::SetVibrationEnabled(true);
  Settings::SetMusicVolume(0.25f);
  Settings::OnVibrationChanged.UnsubscribeAll(this);
  Settings::OnMusicVolumeChanged.UnsubscribeAll(this);
  EXPECT_EQ(h.save().GetInt("VibrationEnabled"), 1);
  EXPECT_FLOAT_EQ(h.save().GetFloat("MusicVolume"), 0.25f);
  EXPECT_EQ(vibration, std::vector<bool>{true});
  EXPECT_EQ(volume, std::vector<float>{0.25f});
  Settings::Reset();  // the next launch
  EXPECT_TRUE(Settings::VibrationEnabled());
  EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.25f);
}

TEST_F(SettingsTest, AnyNonZeroStoredVibrationCountsAsOn) {
  engine::testing::Harness h({{"VibrationEnabled", 7}});
  EXPECT_TRUE(Settings::VibrationEnabled());
}

}  // namespace
