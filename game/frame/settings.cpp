/*
 * Caches both settings in static members and keeps the store in step with them. Every getter and
 * setter calls Load first, which reads both values on the first use and does nothing afterwards. A
 * setter updates the cache and the store before it raises its event, so a listener that asks for
 * the setting sees the new value.
 */
#include "game/frame/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <variant>

#include "engine/haptics/haptics.h"
#include "engine/store/store.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"

namespace game {
namespace {

// A volume is a fraction; a whole number (an old save's 1) reads as itself, anything that is no
// volume at all reads as the default.
float ReadVolume(const engine::KeyValueStore& store) {
  const std::optional<engine::StoreValue> value = store.GetValue(saved::kMusicVolume);
  if (!value) return saved::kMusicVolumeAbsent;
  if (const float* f = std::get_if<float>(&*value); f != nullptr && std::isfinite(*f))
    return std::clamp(*f, 0.0f, 1.0f);
  // Reached by ints, texts and non-finite floats. An int of 5 is clamped to 1, while a NaN is no
  // whole number and falls through to the default.
  const std::optional<int> whole = saved::ReadInt(store, saved::kMusicVolume, {0, 1});
  if (whole) return static_cast<float>(*whole);
  std::fprintf(stderr, "saved \"%s\" holds no volume; using %.1f\n", saved::kMusicVolume,
               static_cast<double>(saved::kMusicVolumeAbsent));
  return saved::kMusicVolumeAbsent;
}

}  // namespace

void Settings::Load() {
  if (loaded_) return;
  loaded_ = true;
  const engine::KeyValueStore& store = engine::Store();
  _VibrationEnabled = saved::ReadInt(store, saved::kVibrationEnabled, 0, {0, 1}) != 0;
  _MusicVolume = ReadVolume(store);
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

// Clears the cache alone: the store, the haptics and the event listeners stay as they are until
// the next getter or setter loads again.
void Settings::Reset() {
  loaded_ = false;
  _VibrationEnabled = false;
  _MusicVolume = saved::kMusicVolumeAbsent;
}

}  // namespace game
