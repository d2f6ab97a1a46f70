/*
 * Turns haptic requests into rumble pulses and a bounded record of what was played. The static
 * calls find the current world's service and, while it is enabled, pass requests to Preset or
 * Constant, which record first and then drive the sink through Rumble. Constant hands over to
 * Preset with the fallback when the device lacks constant support. Vibration state is just an end
 * time compared with the unscaled clock, so nothing has to tick it.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

HapticRumble PresetRumble(HapticPreset preset) {
  // Short, distinct pulses; impacts grow from soft to rigid, the notifications last longer.
  switch (preset) {
    case HapticPreset::None:
      return {0.0f, 0.0f};
    case HapticPreset::Selection:
      return {0.25f, 0.02f};
    case HapticPreset::Success:
      return {0.6f, 0.15f};
    case HapticPreset::Warning:
      return {0.75f, 0.2f};
    case HapticPreset::Failure:
      return {0.9f, 0.3f};
    case HapticPreset::LightImpact:
      return {0.3f, 0.04f};
    case HapticPreset::MediumImpact:
      return {0.55f, 0.06f};
    case HapticPreset::HeavyImpact:
      return {0.85f, 0.08f};
    case HapticPreset::RigidImpact:
      return {1.0f, 0.03f};
    case HapticPreset::SoftImpact:
      return {0.4f, 0.1f};
  }
  // Reached only by a value outside the enumerators, which then gives no rumble.
  return {0.0f, 0.0f};
}

Haptics& Haptics::Get() {
  return World::Current().Service<Haptics>();
}

namespace {
Haptics* Current() {
  World* world = World::TryCurrent();
  return world != nullptr ? &world->Service<Haptics>() : nullptr;
}
}  // namespace

void Haptics::PlayPreset(HapticPreset preset) {
  if (Haptics* h = Current(); h != nullptr && h->enabled_) h->Preset(preset, false, Played{});
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
  if (Haptics* h = Current(); h != nullptr && h->enabled_)
    h->Constant(amplitude, frequency, duration);
}

// Does not look at enabled_, since SetEnabled clears that flag before it calls here to silence the
// motor.
void Haptics::Stop() {
  if (Haptics* h = Current()) {
    h->constantEndsAt_ = -1.0f;
    h->Rumble({0.0f, 0.0f});
  }
}

void Haptics::SetFallbackPreset(HapticPreset preset) {
  if (Haptics* h = Current()) h->fallback_ = preset;
}

HapticPreset Haptics::fallbackPreset() {
  Haptics* h = Current();
  return h != nullptr ? h->fallback_ : HapticPreset::None;
}

void Haptics::SetEnabled(bool enabled) {
  Haptics* h = Current();
  if (h == nullptr) return;
  h->enabled_ = enabled;
  if (!enabled) Stop();
}

bool Haptics::enabled() {
  Haptics* h = Current();
  // Without a world this reports true, the same as a fresh service's default.
  return h == nullptr || h->enabled_;
}

bool Haptics::isVibrating() {
  Haptics* h = Current();
  return h != nullptr && Time::unscaledTime() < h->constantEndsAt_;
}

void Haptics::SetDevice(bool supportsConstant, RumbleSink rumble) {
  supportsConstant_ = supportsConstant;
  rumble_ = std::move(rumble);
}

std::vector<HapticPreset> Haptics::playedPresets() const {
  std::vector<HapticPreset> presets;
  for (const Played& p : played_)
    if (p.kind == Played::Kind::Preset) presets.push_back(p.preset);
  return presets;
}

void Haptics::Record(const Played& played) {
  // At 4096 entries the oldest 2048 go and the append leaves 2049, so the costly shift comes once
  // per 2048 records instead of on each one.
  if (played_.size() >= kMaxKept)
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kMaxKept / 2));
  played_.push_back(played);
}

void Haptics::Preset(HapticPreset preset, bool fallback, const Played& request) {
  // Copying the request keeps the clamped amplitude, frequency and duration of a constant
  // vibration in the fallback's record; PlayPreset passes an empty one, leaving them zero.
  Played p = request;
  p.kind = Played::Kind::Preset;
  p.preset = preset;
  p.fallback = fallback;
  p.frame = Time::frameCount();
  Record(p);
  // None is recorded but sends nothing to the sink, unlike Stop, which sends a zero rumble.
  if (preset != HapticPreset::None) Rumble(PresetRumble(preset));
}

void Haptics::Constant(float amplitude, float frequency, float duration) {
  Played request;
  request.amplitude = std::clamp(amplitude, 0.0f, 1.0f);
  request.frequency = std::clamp(frequency, 0.0f, 1.0f);
  request.duration = std::max(duration, 0.0f);
  if (!supportsConstant_) {
    Preset(fallback_, true, request);
    return;
  }
  request.kind = Played::Kind::Constant;
  request.frame = Time::frameCount();
  Record(request);
  // A later call overwrites the end time, even with an earlier one. A negative duration was raised
  // to 0, so isVibrating, which compares strictly, is false at once.
  constantEndsAt_ = Time::unscaledTime() + request.duration;
  Rumble({request.amplitude, request.duration});
}

void Haptics::Rumble(const HapticRumble& rumble) const {
  if (rumble_) rumble_(rumble);
}

}  // namespace engine
