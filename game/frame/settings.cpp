#include "game/frame/settings.h"

#include "engine/haptics/haptics.h"
#include "engine/store/store.h"
#include "game/frame/saved_values.h"

namespace game {

void Settings::Load() {
  if (loaded_) return;
  loaded_ = true;
  _VibrationEnabled = engine::Store().GetInt(saved::kVibrationEnabled, 0) != 0;
  _MusicVolume = engine::Store().GetFloat(saved::kMusicVolume, saved::kMusicVolumeAbsent);
}

bool Settings::VibrationEnabled() {
  Load();
  return _VibrationEnabled;
}

void Settings::SetVibrationEnabled(bool value) {
  Load();
  _VibrationEnabled = value;
  engine::Store().SetInt(saved::kVibrationEnabled, value ? 1 : 0);
  engine::Haptics::SetEnabled(value);
  if (OnVibrationChanged.HasListeners()) OnVibrationChanged.Raise(value);
}

float Settings::MusicVolume() {
  Load();
  return _MusicVolume;
}

void Settings::SetMusicVolume(float value) {
  Load();
  _MusicVolume = value;
  engine::Store().SetFloat(saved::kMusicVolume, value);
  if (OnMusicVolumeChanged.HasListeners()) OnMusicVolumeChanged.Raise(value);
}

void Settings::Reset() {
  loaded_ = false;
  _VibrationEnabled = false;
  _MusicVolume = saved::kMusicVolumeAbsent;
}

}  // namespace game
