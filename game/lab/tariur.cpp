#include "game/lab/tariur.h"

#include "engine/render/render_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace game {
namespace {
constexpr const char* kLiquidAmount = "_LiquidAmount";
constexpr const char* kBaseColor = "_BaseColor";
}  // namespace

void Tariur::In() {
  TweenLiquid(outValue, inValue);
}

void Tariur::Out() {
  TweenLiquid(inValue, outValue);
}

void Tariur::TweenLiquid(float from, float to) {
  engine::Renderer* liquid = _tariur.Get();
  if (liquid == nullptr) return;
  std::shared_ptr<engine::Material> material = liquid->material();
  if (material == nullptr) return;
  material->SetFloat(kLiquidAmount, from);
  engine::DOFloat(material, kLiquidAmount, to, duration).SetEase(engine::Ease::Linear);
}

engine::Task<> Tariur::Sucking(engine::CancellationToken token, bool suck) {
  if (suck) {
    In();
  } else {
    Out();
  }
  engine::GameObject* plunger = _bariul.Get();
  if (plunger == nullptr) co_return;
  engine::Transform& t = plunger->transform();
  if (suck) {
    glm::vec3 p = t.localPosition();
    p.y = _inValue;
    t.SetLocalPosition(p);
  }
  engine::Tween move = engine::DOLocalMoveY(t, suck ? _outValue : _inValue, tariurDuration);
  try {
    engine::Task<> wait = move.AwaitCompletion(token);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    // Killed where it stands; the caller's own wait on the token ends the sequence.
    move.Kill();
  }
}

void Tariur::SetColor(const glm::vec4& color) {
  if (engine::Renderer* liquid = _tariur.Get()) {
    if (std::shared_ptr<engine::Material> material = liquid->material())
      material->SetColor(kBaseColor, color);
  }
  for (size_t i = 0; i < 2; ++i)
    if (engine::ParticleSystem* drip = Drip(i)) drip->startColor = color;
}

// A stopped system still counts as playing while its last drops fall, so the drip's state is
// judged by its emission: a tip that leaves a part right after reaching it restarts the drip.
void Tariur::StopParticle() {
  engine::ParticleSystem* drip = Drip(0);
  if (drip != nullptr && drip->isEmitting()) drip->Stop();
}

void Tariur::StartPartilce() {
  engine::ParticleSystem* drip = Drip(0);
  if (drip != nullptr && !drip->isEmitting()) drip->Play();
}

void Tariur::OnDestroy() {
  if (engine::GameObject* plunger = _bariul.Get()) engine::Tweens::Kill(&plunger->transform());
}

engine::ParticleSystem* Tariur::Drip(size_t index) const {
  return index < _drip.size() ? _drip[index].Get() : nullptr;
}

}  // namespace game
