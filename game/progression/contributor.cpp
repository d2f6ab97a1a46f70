#include "game/progression/contributor.h"

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/saved_values.h"
#include "game/progression/tournament.h"

namespace game {
namespace {

// The slot's own children are its frame and its lose mark; an entrant goes between them, so
// the mark is the slot's third child while it holds the entrant.
constexpr int kEntrantSibling = 1;
constexpr int kLoseMarkChild = 2;

// One axis of the anchored position to the slot's centre.
engine::Tween AnchorTween(engine::RectTransform& rect, int axis, float duration) {
  engine::RectTransform* r = &rect;
  return engine::Tweens::To([r, axis] { return r->anchoredPosition()[axis]; },
                            [r, axis](const float& v) {
                              glm::vec2 p = r->anchoredPosition();
                              p[axis] = v;
                              r->SetAnchoredPosition(p);
                            },
                            0.0f, duration)
      .SetTarget(r, &r->gameObject());
}

}  // namespace

glm::vec2 Contributor::SizeAt(int column) {
  switch (column) {
    case 0:
      return {40.0f, 40.0f};
    case 1:
      return {45.0f, 45.0f};
    case 2:
      return {65.0f, 65.0f};
    case 3:
      return {110.0f, 110.0f};
    default:
      return {0.0f, 0.0f};
  }
}

void Contributor::StartPhase(engine::Transform* parent) {
  if (parent == nullptr) return;
  transform().SetParent(parent, false);
  transform().SetSiblingIndex(kEntrantSibling);
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (phaseIndex < 0 || phaseIndex > kLastColumn) return;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    rect->SetSizeDelta(SizeAt(phaseIndex));
}

void Contributor::NextPhase(engine::Transform* parent, glm::vec2 size) {
  if (status == ContributeStatus::Lose || parent == nullptr) return;
  ++phaseIndex;
  engine::Transform& t = transform();
  const glm::vec3 onScreen = t.position();
  t.SetParent(parent, false);
  t.SetSiblingIndex(kEntrantSibling);
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    // Where it stood, in the slot's frame: the slot's centre is the anchor.
    const glm::vec3 local = parent->InverseTransformPoint(onScreen);
    rect->SetAnchoredPosition({local.x, local.y});
    // The glide runs on the anchored position, which the interface draws from.
    engine::DOSizeDelta(*rect, size, 1.0f);
    AnchorTween(*rect, 1, 0.7f).OnComplete([self = engine::Ref<Contributor>(this)] {
      if (!self) return;
      if (auto* r = self->gameObject().GetComponent<engine::RectTransform>())
        AnchorTween(*r, 0, 0.6f);
    });
  }
  // An avatar the bracket does not list has no number, so nothing is saved for it.
  const Tournament* bracket = Tournament::Instance();
  const int number = bracket != nullptr ? bracket->EntrantNumber(*this) : -1;
  if (number >= 0) engine::Store().SetInt(saved::CntrKey(number), phaseIndex);
}

void Contributor::StayPhase() {
  engine::Transform* slot = transform().parent();
  if (slot == nullptr || slot->childCount() <= kLoseMarkChild) return;
  slot->GetChild(kLoseMarkChild).gameObject().SetActive(true);
}

bool Contributor::IsMoving() const {
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  return engine::Tweens::IsTweening(&transform()) ||
         (rect != nullptr && engine::Tweens::IsTweening(rect));
}

}  // namespace game
