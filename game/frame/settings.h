#pragma once
// The player's two settings, kept in the store: vibration ("VibrationEnabled", int, absent 0:
// off) and music volume ("MusicVolume", float, absent 1.0). Read from the store at the first
// use and written at every change.

#include "engine/core/event.h"

namespace game {

class Settings {
 public:
  [[nodiscard]] static bool VibrationEnabled();
  // Stores 1 or 0, switches the haptics on or off, then raises OnVibrationChanged.
  static void SetVibrationEnabled(bool value);
  [[nodiscard]] static float MusicVolume();
  // Stores the volume, then raises OnMusicVolumeChanged.
  static void SetMusicVolume(float value);

  static inline engine::Event<bool> OnVibrationChanged;
  static inline engine::Event<float> OnMusicVolumeChanged;

  // Forgets what was read, so the next use reads the store again (a new launch; tests).
  static void Reset();

 private:
  static void Load();
  static inline bool loaded_ = false;
  static inline bool _VibrationEnabled = false;
  static inline float _MusicVolume = 1.0f;
};

}  // namespace game
