/*
 * Checks that the vibration and music settings reach the save and come back after a restart, first
 * through the static Settings calls and then through the panel that drives them. Settings keeps
 * its values between calls, so Settings::Reset stands for a new launch and the next read goes to
 * the save of the current harness. A Harness supplies that save and the world, and the tests make
 * it before they touch a setting or build a Panel on it.
 */
#include "game/frame/settings.h"

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/frame/settings_ui.h"

namespace {

using game::Settings;

// Settings is static and outlives a test, so it is reset on both sides to keep one test's values
// out of the next.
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
  // The handlers hold references to the two local vectors, so they must be removed under the same
  // owner before the vectors go out of scope.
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

// The panel with its controls, as the laboratory's builder makes it.
struct Panel {
  // The build step captures this object and fills its pointers when Load runs it, so a Panel must
  // stay at its address and outlive the last load of "Main" on that harness.
  explicit Panel(engine::testing::Harness& h) {
    h.AddScene("Main", [this, &h](engine::Scene&) {
      auto& w = h.world();
      panel = w.CreateObject("SettingsPanel");
      close = panel->AddChild("Close")->AddComponent<engine::Button>();
      toggle = panel->AddChild("Toggle")->AddComponent<engine::Toggle>();
      slider = panel->AddChild("Music")->AddComponent<engine::Slider>();
      ui = w.CreateObject("SettingsUI")->AddComponent<game::SettingsUI>();
      ui->uiCanvas = panel;
      ui->uiCloseButton = close;
      ui->uiVibrationToggle = toggle;
      ui->uiMusicSlider = slider;
    });
    h.Load("Main");
  }
  engine::GameObject* panel = nullptr;
  engine::Button* close = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::Slider* slider = nullptr;
  game::SettingsUI* ui = nullptr;
};

TEST_F(SettingsTest, ThePanelStartsClosedAndShowsTheStoredVibration) {
  engine::testing::Harness h;
  Panel p(h);
  EXPECT_FALSE(p.panel->activeSelf());
  EXPECT_FALSE(p.toggle->isOn());
  p.ui->Open();
  EXPECT_TRUE(p.panel->activeSelf());
  p.close->onClick.Invoke();
  EXPECT_FALSE(p.panel->activeSelf());
}

TEST_F(SettingsTest, TurningTheToggleOnIsStoredAndShownAtTheNextLaunch) {
  engine::testing::Harness h;
  {
    Panel p(h);
    p.toggle->SetIsOn(true);
    EXPECT_EQ(h.save().GetInt("VibrationEnabled"), 1);
  }
  Settings::Reset();  // the next launch reads the save again
  engine::testing::Harness next({{"VibrationEnabled", 1}});
  Panel p(next);
  EXPECT_TRUE(p.toggle->isOn());
}

TEST_F(SettingsTest, TheVibrationToggleSwitchesWhatThePlayerFeels) {
  // Clearing first makes the answer depend on this one preset alone.
  const auto felt = [] {
    engine::Haptics::Get().Clear();
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    return !engine::Haptics::Get().played().empty();
  };
  for (const bool stored : {false, true}) {
    // SetUp runs once for the whole loop, so each round needs its own reset; otherwise the second
    // would still hold the first round's value.
    Settings::Reset();
    engine::testing::Harness h({{"VibrationEnabled", stored ? 1 : 0}});
    Panel p(h);
    EXPECT_EQ(p.toggle->isOn(), stored);
    EXPECT_EQ(felt(), stored) << "the stored setting applies when the panel is made";
    p.toggle->SetIsOn(!stored);
    EXPECT_EQ(felt(), !stored) << stored;
    p.toggle->SetIsOn(stored);
    EXPECT_EQ(felt(), stored) << stored;
  }
}

TEST_F(SettingsTest, TheMusicSliderChangesNothing) {
  engine::testing::Harness h;
  Panel p(h);
  p.slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(Settings::MusicVolume(), 1.0f);
  EXPECT_FALSE(h.save().HasKey("MusicVolume"));
}

}  // namespace
