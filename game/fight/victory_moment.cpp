#include "game/fight/victory_moment.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/fight/battle.h"

namespace game {

void VictoryMoment::Start() {
  if (engine::GameObject* w = word.Get()) w->SetActive(false);
  if (engine::GameObject* s = shot.Get()) s->SetActive(false);
}

void VictoryMoment::Update() {
  const Battle* battle = _battle.Get();
  if (shown_) {
    // The win screen takes the word's place: it must not peek out around the panel.
    if (battle != nullptr && battle->isGameEnd())
      if (engine::GameObject* w = word.Get(); w != nullptr && w->activeSelf()) w->SetActive(false);
    return;
  }
  if (battle == nullptr || !battle->fatalityStarted() || battle->winner() == CharacterType::Enemy)
    return;
  if (battle->SecondsToResult() <= lead) Show();
}

void VictoryMoment::OnDestroy() {
  engine::Tweens::Kill(this);
}

void VictoryMoment::Show() {
  if (shown_) return;
  shown_ = true;
  // Nothing blends after this moment in the scene, so the brain keeps the quick blend.
  if (engine::CameraBrain* b = brain.Get()) b->defaultBlend.time = blendSeconds;
  if (engine::GameObject* s = shot.Get()) s->SetActive(true);
  if (engine::GameObject* w = word.Get()) {
    w->SetActive(true);
    // The word lands big and settles: from nothing past its size and back.
    w->transform().SetLocalScale(glm::vec3(0.2f));
    engine::DOScale(w->transform(), 1.0f, 0.45f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(this, &gameObject());
  }
  for (const engine::Ref<engine::ParticleSystem>& burst : confetti)
    if (engine::ParticleSystem* p = burst.Get()) p->Play();
  if (engine::GameObject* fighter = winner.Get()) {
    engine::DOPunchPosition(fighter->transform(), glm::vec3(0.0f, 0.7f, 0.0f), 0.7f, 1, 0.0f)
        .SetTarget(this, &gameObject());
  }
}

}  // namespace game
