/*
 * Runs each morph as a chain of tweens in which the completion callback of one stage starts the
 * next. Show ends by asking for a collider, directly or through ShowSecondStage, while Hide leads
 * to HideLastStage, which switches the object off. OnEnable must have cached the renderer
 * beforehand, since Show, Hide and SetReset return without it. The callbacks hold a Ref to the
 * component and test it before use, so one that arrives after destruction does nothing.
 */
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

// A tween of a value of its own from `from` to `to`; `write` receives it on every update. It is
// keyed on the morph that runs it, so that morph can stop exactly its own tweens.
engine::Tween TweenValue(const BodyPartAnimate* owner, float from, float to, float seconds,
                         std::function<void(float)> write) {
  // The value lives on the heap and is shared by the getter, the setter and the update callback,
  // because the tween goes on using it after this function has returned.
  auto value = std::make_shared<float>(from);
  engine::Tween tween = engine::Tweens::To([value] { return *value; },
                                           [value](const float& v) { *value = v; }, to, seconds);
  tween.SetTarget(owner);
  tween.OnUpdate([value, write = std::move(write)] { write(*value); });
  return tween;
}

}  // namespace

void BodyPartAnimate::OnEnable() {
  // Once a renderer is cached, later enables skip the setup, so secondAnimation_ keeps the answer
  // from the first mesh seen.
  if (GameController::Instance() == nullptr || _skinnedMeshRenderer.Get() != nullptr) return;
  _bakeMesh = gameObject().GetComponent<BakeMesh>();
  engine::SkinnedMeshRenderer* renderer = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  _skinnedMeshRenderer = renderer;
  secondAnimation_ = renderer != nullptr && renderer->sharedMesh != nullptr &&
                     renderer->sharedMesh->blendShapeCount() > 1;
}

void BodyPartAnimate::OnDestroy() {
  engine::Tweens::Kill(this);
}

void BodyPartAnimate::WriteWeight(int index, float weight) const {
  if (engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get())
    renderer->SetBlendShapeWeight(index, weight);
}

void BodyPartAnimate::BakeCollider() const {
  if (BakeMesh* baker = _bakeMesh.Get()) baker->Show();
}

void BodyPartAnimate::ResetColorAndDeactivate() const {
  // The colour is reset while the object is still active, then the object goes off. A part without
  // a baker is simply deactivated.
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
  // A newer morph replaces a running one: an older hide must not switch the shown part off.
  engine::Tweens::Kill(this);
  // Comes after the renderer check, so a part whose renderer was never cached is not activated
  // either.
  if (hide) gameObject().SetActive(true);
  SetReset();
  engine::Ref<BodyPartAnimate> self(this);
  const int second = _SecondAnimationIndex;
  TweenValue(this, secondSkinnedFrom, secondSkinnedTo, secondDuration,
             [self, second](float v) {
               if (BodyPartAnimate* me = self.Get()) me->WriteWeight(second, v);
             })
      .SetEase(ease)
      .OnComplete([self] {
        BodyPartAnimate* me = self.Get();
        if (me == nullptr) return;
        // Decided when the first stage completes: a two-shape part still has its first shape to
        // move, so its collider has to wait for the second stage.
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
  TweenValue(this, skinnedFrom, skinnedTo, duration, [self, first](float v) {
    if (BodyPartAnimate* me = self.Get()) me->WriteWeight(first, v);
  }).SetEase(ease);
  // Starts from the weight actually on the mesh, which is 50 after a first stage with the default
  // values, so the shape does not jump between stages.
  const float secondNow = _skinnedMeshRenderer->GetBlendShapeWeight(second);
  TweenValue(this, secondNow, 0.0f, duration,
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
  engine::Tweens::Kill(this);
  // A one-shape part has no first shape to bring back, so it goes straight to the last stage.
  if (!secondAnimation_) {
    HideLastStage();
    return;
  }
  const int first = _AnimationIndex;
  engine::Ref<BodyPartAnimate> self(this);
  // Each shape climbs from the weight it shows now, so a hiding part never jumps or flickers.
  TweenValue(this, _skinnedMeshRenderer->GetBlendShapeWeight(first), skinnedFrom, duration,
             [self, first](float v) {
               if (BodyPartAnimate* me = self.Get()) me->WriteWeight(first, v);
             })
      .OnComplete([self] {
        if (BodyPartAnimate* me = self.Get()) me->HideLastStage();
      });
}

void BodyPartAnimate::HideLastStage() {
  engine::Ref<BodyPartAnimate> self(this);
  const int second = _SecondAnimationIndex;
  const float secondNow = _skinnedMeshRenderer->GetBlendShapeWeight(second);
  TweenValue(this, secondNow, secondSkinnedFrom, secondDuration, [self, second](float v) {
    BodyPartAnimate* me = self.Get();
    if (me == nullptr) return;
    me->WriteWeight(second, v);
    // The test is strict: a weight of exactly 80 keeps the part on, 80.5 switches it off. A part
    // that starts hiding at 90 goes off at its first update.
    if (v > kGoneWeight) me->ResetColorAndDeactivate();
  }).OnComplete([self] {
    BodyPartAnimate* me = self.Get();
    // Covers an end weight the test above never passes: with secondSkinnedFrom at 70 only
    // completion can switch the part off. The active check avoids repeating the reset on a part
    // that is already off.
    if (me != nullptr && me->gameObject().activeInHierarchy()) me->ResetColorAndDeactivate();
  });
}

}  // namespace game
