/*
 * Runs a list of feedback steps in one pass, picking the effect by each step's kind and reading
 * just the fields that kind uses.
 */
#include "engine/anim/feedback_player.h"

#include "engine/tween/transform_tweens.h"

namespace engine {

void FeedbackPlayer::Play() {
  // Counted before the steps run, so a call whose targets are all gone still counts.
  ++plays_;
  for (const FeedbackStep& step : steps) {
    switch (step.kind) {
      case FeedbackKind::ScalePunch:
        if (GameObject* target = step.target.Get())
          DOPunchScale(target->transform(), step.punch, step.duration, 1, 1.0f);
        break;
      case FeedbackKind::Particles:
        if (ParticleSystem* particles = step.particles.Get()) particles->Play();
        break;
      case FeedbackKind::Sound:
        if (AudioSource* sound = step.sound.Get()) sound->Play();
        break;
      case FeedbackKind::Vibration:
        Haptics::PlayPreset(step.vibration);
        break;
    }
  }
}

}  // namespace engine
