/*
 * Runs a three-state machine once per frame: Update reads the image's fill and hands it to the
 * handler of the current state, which pops, shows or hides markers and may change the state. The
 * state moves at most one step a frame and never returns to small.
 */
#include "game/presentation/filler.h"

#include "engine/tween/transform_tweens.h"

namespace game {
namespace {

void Show(engine::GameObject* marker) {
  if (marker != nullptr && !marker->activeSelf()) marker->SetActive(true);
}

void Hide(engine::GameObject* marker) {
  if (marker != nullptr && marker->activeSelf()) marker->SetActive(false);
}

}  // namespace

void Filler::Start() {
  img = gameObject().GetComponent<engine::Image>();
}

void Filler::Update() {
  const engine::Image* image = img.Get();
  if (image == nullptr) return;
  const float fill = image->fillAmount();
  switch (_size) {
    case size::small:
      UpdateSmall(fill);
      break;
    case size::medium:
      UpdateMedium(fill);
      break;
    case size::big:
      UpdateBig(fill);
      break;
  }
}

void Filler::Pop(engine::GameObject& marker) const {
  marker.SetActive(true);
  engine::DOScale(marker.transform(), 1.0f, kPopSeconds).From(glm::vec3(0.0f)).SetEase(ease);
}

void Filler::UpdateSmall(float fill) {
  if (fill > kMedium) {
    if (engine::GameObject* marker = med.Get()) Pop(*marker);
    _size = size::medium;
    return;
  }
  // Markers already active before the fill passes kMedium go one a frame: the medium first, the
  // big on the next.
  engine::GameObject* m = med.Get();
  if (m != nullptr && m->activeSelf()) {
    m->SetActive(false);
  } else {
    Hide(big.Get());
  }
}

void Filler::UpdateMedium(float fill) {
  // A fill that jumps from 0 to 1 pops the medium marker in one frame and the big one in the next.
  if (fill >= kBig) {
    if (engine::GameObject* marker = big.Get()) Pop(*marker);
    _size = size::big;
  } else {
    Hide(big.Get());
  }
  Show(med.Get());
}

void Filler::UpdateBig(float fill) {
  // The big marker stays shown here; the medium rule hides it next frame.
  if (fill < kBig) _size = size::medium;
  Show(big.Get());
  Show(med.Get());
}

}  // namespace game
