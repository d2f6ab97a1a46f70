/*
 * Plays a screen transition by tweening the size of its own rectangle, the hole, between `from`
 * and `to` while its first child covers the rest. DoTransit closes the hole and then invokes
 * onComplete; DoCutout closes it, switches an object off and opens it again. Both share Close and
 * OnClosed, where closingTransit_ selects the ending. phase_ and transitPending_ let a transit
 * requested during a cutout still take place.
 */
#include "game/presentation/cut_out.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"

namespace game {

void CutOut::Awake() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void CutOut::Start() {
  engine::GameObject* cover = Cover();
  if (cover == nullptr) return;
  FitCover(*cover);
  cover->SetActive(false);
}

void CutOut::LateUpdate() {
  engine::GameObject* cover = Cover();
  // Refitted each frame while shown, as the hole or the window may have changed since.
  if (cover != nullptr && cover->activeSelf()) FitCover(*cover);
}

void CutOut::OnDestroy() {
  // Ends the running tweens on this object, so none keeps resizing a hole that is being destroyed.
  holeTween_.Kill();
  engine::Tweens::Kill(&transform());
  if (engine::RectTransform* hole = rect.Get()) engine::Tweens::Kill(hole);
}

void CutOut::DoTransit() {
  ShowCover();
  engine::RectTransform* hole = rect.Get();
  if (hole == nullptr) return;
  if (holeTween_.IsActive()) {
    if (phase_ == Phase::Reopening) {
      // Reopening after a DoCutout: close again from where the hole stands, so the scene's
      // next step still comes.
      holeTween_.Kill();
      Close(*hole, hole->sizeDelta(), true);
    } else if (!closingTransit_) {
      // A cutout is still closing: OnClosed will read this flag and finish as a transit. If a
      // transit is already closing, the request adds nothing.
      transitPending_ = true;
    }
    return;
  }
  // Also holds back when a tween other than holeTween_ is working on the hole.
  if (engine::Tweens::IsTweening(hole)) return;
  Close(*hole, from, true);
}

void CutOut::DoCutout(engine::GameObject* go) {
  ShowCover();
  engine::RectTransform* hole = rect.Get();
  // A cutout gives way to whatever is running, which also keeps hideTarget_ from being replaced
  // before its object is switched off.
  if (hole == nullptr || holeTween_.IsActive() || engine::Tweens::IsTweening(hole)) return;
  hideTarget_ = go;
  Close(*hole, from, false);
}

void CutOut::ToMain() {
  engine::World::Current().LoadScene(kLaboratoryScene);
}

void CutOut::Close(engine::RectTransform& hole, glm::vec2 start, bool transit) {
  phase_ = Phase::Closing;
  closingTransit_ = transit;
  hole.SetSizeDelta(start);
  holeTween_ = engine::DOSizeDelta(hole, to, transitDuration)
                   .SetEase(ease)
                   .OnComplete([self = engine::Ref<CutOut>(this)] {
                     if (self) self->OnClosed();
                   });
}

void CutOut::OnClosed() {
  phase_ = Phase::Closed;
  if (!closingTransit_) {
    // The object disappears while the hole is closed; it may have been destroyed during the tween,
    // hence the check.
    if (engine::GameObject* go = hideTarget_.Get()) go->SetActive(false);
    hideTarget_ = nullptr;
    if (!transitPending_) {
      if (engine::RectTransform* hole = rect.Get()) Reopen(*hole);
      return;
    }
    // A transit arrived during the cutout, so the hole stays closed and the cover stays on instead
    // of reopening.
    closingTransit_ = true;
  }
  // Cleared before the listeners run, so a request made by one of them is not wiped afterwards.
  transitPending_ = false;
  onComplete.Invoke();
}

void CutOut::Reopen(engine::RectTransform& hole) {
  phase_ = Phase::Reopening;
  hole.SetSizeDelta(to);
  holeTween_ = engine::DOSizeDelta(hole, from, kReopenShare * transitDuration)
                   .SetEase(ease)
                   .OnComplete([self = engine::Ref<CutOut>(this)] {
                     if (!self) return;
                     self->phase_ = Phase::Open;
                     // The cover goes off only once the hole is fully open; a transit that
                     // interrupts the reopening kills this tween and keeps the cover on.
                     if (engine::GameObject* cover = self->Cover()) cover->SetActive(false);
                   });
}

engine::GameObject* CutOut::Cover() const {
  const engine::Transform& t = transform();
  return t.childCount() > 0 ? &t.GetChild(0).gameObject() : nullptr;
}

void CutOut::ShowCover() {
  engine::GameObject* cover = Cover();
  if (cover == nullptr) return;
  cover->SetActive(true);
  FitCover(*cover);
}

// The cover reaches every corner of the canvas from the hole's centre, whatever the screen's
// shape: the fixed size alone leaves bare edges on a very tall or very wide screen.
void CutOut::FitCover(engine::GameObject& cover) const {
  auto* coverRect = cover.GetComponent<engine::RectTransform>();
  if (coverRect == nullptr) return;
  glm::vec2 size = kCoverSize;
  const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
  const auto* area =
      canvas != nullptr ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (area != nullptr) {
    const engine::Rect bounds = area->rect();
    const engine::Transform& space = area->transform();
    // For a canvas from (-540, -960) to (540, 960) and a centre at (200, -300), the farther edges
    // are 740 and 1260 away, so the cover needs 1480 x 2520 at equal scale.
    const glm::vec2 centre(space.InverseTransformPoint(cover.transform().position()));
    const glm::vec2 reach =
        glm::max(glm::abs(bounds.min - centre), glm::abs(bounds.max() - centre));
    // Canvas units into the cover's own, should anything between them be scaled.
    const glm::vec2 ratio =
        glm::vec2(cover.transform().lossyScale()) / glm::vec2(space.lossyScale());
    // A zero scale makes the ratio zero, infinite or not a number; the fixed size is then kept.
    if (ratio.x > 0.0f && ratio.y > 0.0f && std::isfinite(ratio.x) && std::isfinite(ratio.y))
      size = glm::max(size, 2.0f * reach / ratio);
  }
  coverRect->SetSizeDelta(size);
}

}  // namespace game
