#pragma once
// FeedbackPlayer: a named list of authored feedback steps (a scale punch, particles, a sound, a
// vibration) played together by one Play() call, so a moment's whole feel is designer data.
// Steps whose target is gone are skipped.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/haptics/haptics.h"
#include "engine/render/particle_system.h"

namespace engine {

enum class FeedbackKind { ScalePunch, Particles, Sound, Vibration };

struct FeedbackStep {
  FeedbackKind kind = FeedbackKind::ScalePunch;
  Ref<GameObject> target;         // ScalePunch: the object punched
  glm::vec3 punch{0.2f};          // ScalePunch: added scale at the punch's peak
  float duration = 0.3f;          // ScalePunch: seconds
  Ref<ParticleSystem> particles;  // Particles
  Ref<AudioSource> sound;         // Sound
  HapticPreset vibration = HapticPreset::LightImpact;  // Vibration
};

struct FeedbackPlayerFields {
  std::string label;  // the designer's name for the sequence ("small", "levelUP" ...)
  std::vector<FeedbackStep> steps;
};

class FeedbackPlayer : public Behaviour<FeedbackPlayer>, public FeedbackPlayerFields {
 public:
  using Fields = FeedbackPlayerFields;

  // Plays every step at once, in list order.
  void Play();
  // Times Play() was called; the record a test or a debug view reads.
  [[nodiscard]] int plays() const { return plays_; }

 private:
  int plays_ = 0;
};

}  // namespace engine
