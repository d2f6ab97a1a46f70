/*
 * Fades the suit in through the first two materials only; an empty slot is skipped, while a list
 * shorter than two stops both Start and Suit.
 */
#include "game/fight/black_panther.h"

#include "engine/render/render_tweens.h"
#include "engine/render/shader.h"

namespace game {
namespace {

constexpr const char* kThreshold = "_Threshold";

}  // namespace

void BlackPanther::Start() {
  if (materials.size() < 2) return;
  for (size_t i = 0; i < 2; ++i)
    if (materials[i]) materials[i]->SetFloat(kThreshold, 1.0f);
}

void BlackPanther::Suit() {
  if (materials.size() < 2) return;
  for (size_t i = 0; i < 2; ++i)
    if (materials[i]) engine::DOFloat(materials[i], kThreshold, 0.0f, duration);
}

// Unlike the fade, this goes through every listed material.
void BlackPanther::OnDestroy() {
  // The materials outlive the suit; their dissolve must not.
  for (const auto& m : materials)
    if (m) engine::Tweens::Kill(m.get());
}

}  // namespace game
