/*
 * Links the settings panel's widgets to Settings: Awake brings the panel, haptics and toggle into
 * line with the stored state, and later toggle changes go through Settings::SetVibrationEnabled.
 * Widgets that are not set are skipped.
 */
#include "game/frame/settings_ui.h"

#include "engine/haptics/haptics.h"
#include "game/frame/settings.h"

namespace game {

void SettingsUI::Awake() {
  if (engine::Button* close = uiCloseButton.Get())
    close->onClick.AddListener(this, &SettingsUI::Close);
  Close();
  // The stored setting is what the player feels, from the first scene that shows the panel.
  engine::Haptics::SetEnabled(Settings::VibrationEnabled());
  if (engine::Toggle* toggle = uiVibrationToggle.Get()) {
    toggle->SetIsOn(Settings::VibrationEnabled());
    // Connected after SetIsOn, so showing the stored value cannot come back as a player's change.
    toggle->onValueChanged.AddListener(this, &SettingsUI::OnVibrationToggled);
  }
}

void SettingsUI::Open() {
  if (engine::GameObject* panel = uiCanvas.Get()) panel->SetActive(true);
}

void SettingsUI::Close() {
  if (engine::GameObject* panel = uiCanvas.Get()) panel->SetActive(false);
}

void SettingsUI::OnVibrationToggled(bool on) {
  Settings::SetVibrationEnabled(on);
}

void SettingsUI::OnMusicVolumeChanged(float value) {
  Settings::SetMusicVolume(value);
}

}  // namespace game
