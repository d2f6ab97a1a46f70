#include "game/body/body_part_animate.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/body/bake_mesh.h"
#include "game/frame/game_controller.h"

namespace game {
namespace {

// Past this weight a hiding part is small enough to switch off.
constexpr float kGoneWeight = 80.0f;

// A tween of a value of its own from `from` to `to`; `write` receives it on every update.
engine::Tween TweenValue(float from, float to, float seconds, std::function<void(float)> write) {
  auto value = std::make_shared<float>(from);
  engine::Tween tween = engine::Tweens::To([value] { return *value; },
                                           [value](const float& v) { *value = v; }, to, seconds);
  tween.OnUpdate([value, write = std::move(write)] { write(*value); });
  return tween;
}

}  // namespace

void BodyPartAnimate::OnEnable() {
  if (GameController::Instance() == nullptr || _skinnedMeshRenderer.Get() != nullptr) return;
  _bakeMesh = gameObject().GetComponent<BakeMesh>();
  engine::SkinnedMeshRenderer* renderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  _skinnedMeshRenderer = renderer;
  secondAnimation_ = renderer != nullptr && renderer->sharedMesh != nullptr &&
                     renderer->sharedMesh->blendShapeCount() > 1;
}

void BodyPartAnimate::OnDestroy() {
  engine::Tweens::KillAll();
}

void BodyPartAnimate::WriteWeight(int index, float weight) const {
  if (engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get())
    renderer->SetBlendShapeWeight(index, weight);
}

void BodyPartAnimate::BakeCollider() const {
  if (BakeMesh* baker = _bakeMesh.Get()) baker->Show();
}

void BodyPartAnimate::ResetColorAndDeactivate() const {
  if (BakeMesh* baker = _bakeMesh.Get()) baker->ResetColor();
  gameObject().SetActive(false);
}

void BodyPartAnimate::SetReset() {
  if (_skinnedMeshRenderer.Get() == nullptr) return;
  WriteWeight(_AnimationIndex, skinnedFrom);
  if (secondAnimation_) WriteWeight(_SecondAnimationIndex, secondSkinnedFrom);
}

// ---- Show --------------------------------------------------------------------------------

void BodyPartAnimate::Show() {
  if (_skinnedMeshRenderer.Get() == nullptr) return;
  if (hide) gameObject().SetActive(true);
  SetReset();
  engine::Ref<BodyPartAnimate> self(this);
  const int second = _SecondAnimationIndex;
  TweenValue(secondSkinnedFrom, secondSkinnedTo, secondDuration,
             [self, second](float v) {
               if (BodyPartAnimate* me = self.Get()) me->WriteWeight(second, v);
             })
      .SetEase(ease)
      .OnComplete([self] {
        BodyPartAnimate* me = self.Get();
        if (me == nullptr) return;
        if (me->secondAnimation_) {
          me->ShowSecondStage();
        } else {
          me->BakeCollider();
        }
      });
}

void BodyPartAnimate::ShowSecondStage() {
  engine::Ref<BodyPartAnimate> self(this);
  const int first = _AnimationIndex;
  const int second = _SecondAnimationIndex;
  TweenValue(skinnedFrom, skinnedTo, duration, [self, first](float v) {
    if (BodyPartAnimate* me = self.Get()) me->WriteWeight(first, v);
  }).SetEase(ease);
  const float secondNow = _skinnedMeshRenderer->GetBlendShapeWeight(second);
  TweenValue(secondNow, 0.0f, duration,
             [self, second](float v) {
               if (BodyPartAnimate* me = self.Get()) me->WriteWeight(second, v);
             })
      .SetEase(ease)
      .OnComplete([self] {
        if (BodyPartAnimate* me = self.Get()) me->BakeCollider();
      });
}

// ---- Hide --------------------------------------------------------------------------------

void BodyPartAnimate::Hide() {
  if (_skinnedMeshRenderer.Get() == nullptr) return;
  if (!secondAnimation_) {
    HideLastStage();
    return;
  }
  const int first = _AnimationIndex;
  WriteWeight(first, skinnedFrom);
  engine::Ref<BodyPartAnimate> self(this);
  // Starts from secondSkinnedTo, not skinnedTo: the first shape drops back to that weight at the
  // first update and climbs from there.
  TweenValue(secondSkinnedTo, skinnedFrom, duration, [self, first](float v) {
    if (BodyPartAnimate* me = self.Get()) me->WriteWeight(first, v);
  }).OnComplete([self] {
    if (BodyPartAnimate* me = self.Get()) me->HideLastStage();
  });
}

void BodyPartAnimate::HideLastStage() {
  engine::Ref<BodyPartAnimate> self(this);
  const int second = _SecondAnimationIndex;
  TweenValue(secondSkinnedTo, secondSkinnedFrom, secondDuration, [self, second](float v) {
    BodyPartAnimate* me = self.Get();
    if (me == nullptr) return;
    me->WriteWeight(second, v);
    if (v > kGoneWeight) me->ResetColorAndDeactivate();
  }).OnComplete([self] {
    BodyPartAnimate* me = self.Get();
    if (me != nullptr && me->gameObject().activeInHierarchy()) me->ResetColorAndDeactivate();
  });
}

}  // namespace game
