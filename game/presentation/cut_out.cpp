#include "game/presentation/cut_out.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void CutOut::Awake() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void CutOut::Start() {
  engine::GameObject* cover = Cover();
  if (cover == nullptr) return;
  if (auto* coverRect = cover->GetComponent<engine::RectTransform>())
    coverRect->SetSizeDelta(kCoverSize);
  cover->SetActive(false);
}

void CutOut::OnDestroy() {
  if (engine::RectTransform* hole = rect.Get()) engine::Tweens::Kill(hole);
}

void CutOut::DoTransit() {
  if (engine::GameObject* cover = Cover()) cover->SetActive(true);
  engine::RectTransform* hole = rect.Get();
  if (hole == nullptr || engine::Tweens::IsTweening(hole)) return;
  hole->SetSizeDelta(from);
  engine::DOSizeDelta(*hole, to, transitDuration)
      .SetEase(ease)
      .OnComplete([self = engine::Ref<CutOut>(this)] {
        if (self) self->onComplete.Invoke();
      });
}

engine::GameObject* CutOut::Cover() const {
  const engine::Transform& t = transform();
  return t.childCount() > 0 ? &t.GetChild(0).gameObject() : nullptr;
}

}  // namespace game
