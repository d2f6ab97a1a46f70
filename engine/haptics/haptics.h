#pragma once
// Haptics: short preset impacts and constant vibrations.
//
// Headless, every request is recorded, so tests read what the player would have felt. Where a
// device can rumble, the backend hands the service a rumble sink and each request becomes one
// rumble of a strength (0..1) for some seconds.
//
// A device that cannot hold a constant vibration plays the fallback preset in its place. The
// fallback is settable and belongs to the world (a new world starts with none); callers that
// care set it right before each constant vibration.
//
// While haptics are switched off, requests are neither felt nor recorded. The static calls act
// on the current world and do nothing when there is none.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/world.h"

namespace engine {

enum class HapticPreset : uint8_t {
  None,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

// One rumble: strength 0..1 for `seconds` of unscaled time.
struct HapticRumble {
  float strength = 0.0f;
  float seconds = 0.0f;
};

// How a preset feels on a rumble motor; None is no rumble at all.
[[nodiscard]] HapticRumble PresetRumble(HapticPreset preset);

class Haptics final : public WorldService {
 public:
  struct Played {
    enum class Kind : uint8_t { Preset, Constant };
    Kind kind = Kind::Preset;
    // Preset: the preset felt. For a constant vibration on a device without constant support
    // this is the fallback (and `fallback` is set); None for a constant vibration that ran.
    HapticPreset preset = HapticPreset::None;
    // A constant vibration's request (also when the fallback played instead), as clamped.
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
    bool fallback = false;
    int64_t frame = 0;
  };
  using RumbleSink = std::function<void(const HapticRumble&)>;

  explicit Haptics(World&) {}
  [[nodiscard]] static Haptics& Get();

  // ---- The game's calls ----
  static void PlayPreset(HapticPreset preset);
  // Amplitude and frequency are clamped to 0..1; `duration` is seconds of unscaled time. A new
  // constant vibration replaces a running one.
  static void PlayConstant(float amplitude, float frequency, float duration);
  // Ends a running constant vibration.
  static void Stop();
  static void SetFallbackPreset(HapticPreset preset);
  [[nodiscard]] static HapticPreset fallbackPreset();
  static void SetEnabled(bool enabled);
  [[nodiscard]] static bool enabled();
  // A constant vibration runs now (it has not reached its duration nor been stopped).
  [[nodiscard]] static bool isVibrating();

  // ---- The device (backend; tests) ----
  // Headless defaults: constant vibration supported, no rumble sink.
  void SetDevice(bool supportsConstant, RumbleSink rumble = {});
  [[nodiscard]] bool supportsConstant() const { return supportsConstant_; }

  // ---- What was felt, in order: the latest kMaxKept (the older half is dropped when full) ----
  static constexpr size_t kMaxKept = 4096;
  [[nodiscard]] const std::vector<Played>& played() const { return played_; }
  // The presets felt, in order (constant vibrations that ran are left out).
  [[nodiscard]] std::vector<HapticPreset> playedPresets() const;
  void Clear() { played_.clear(); }

 private:
  void Preset(HapticPreset preset, bool fallback, const Played& request);
  void Constant(float amplitude, float frequency, float duration);
  void Record(const Played& played);
  void Rumble(const HapticRumble& rumble) const;

  std::vector<Played> played_;
  RumbleSink rumble_;
  HapticPreset fallback_ = HapticPreset::None;
  float constantEndsAt_ = -1.0f;  // unscaled time; below the clock when none runs
  bool supportsConstant_ = true;
  bool enabled_ = true;
};

}  // namespace engine
