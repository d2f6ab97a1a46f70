/*
 * Lands at most one blow per activation of a hitbox object. Enabling clears the hit flag, each
 * update looks for overlaps, and the first contact sets the flag, plays the impact effect, passes
 * the fighter's damage values to the hurtbox and switches the object off. Disabling then reads the
 * flag to tell a blow from a miss.
 */
#include "game/fight/attack.h"

#include "engine/core/world.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/fight/character.h"
#include "game/fight/get_hit.h"
#include "game/frame/game_controller.h"
#include "game/presentation/canvas_controller.h"

namespace game {

void Attack::SetType(Character* character, engine::LayerMask layer) {
  _character = character;
  collisionLayer = layer;
}

void Attack::OnEnable() {
  isHit_ = false;
}

void Attack::Start() {
  _canvas = CanvasController::Instance();
}

void Attack::Update() {
  const glm::vec3 at = transform().position();
  engine::Physics::OverlapSphere(at, radius, overlaps_, collisionLayer,
                                 engine::QueryTriggerInteraction::Collide);
  if (overlaps_.empty()) return;
  // Has to be set before the object is switched off below, or OnDisable would count this contact
  // as a miss.
  isHit_ = true;
  Impact();
  // A collider without a hurtbox still shows the impact and ends the activation, but deals no
  // damage.
  if (auto* hurtbox = overlaps_.front()->gameObject().GetComponent<::game::GetHit>()) {
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
    if (Character* c = _character.Get()) hurtbox->Hit(c->latestDamage, c->damageMin);
  }
  // One blow per activation, whatever the sphere found first.
  gameObject().SetActive(false);
}

void Attack::Impact() {
  const glm::vec3 at = transform().position();
  if (engine::GameObject* effect = _hitParticle.Get()) {
    effect->transform().SetPosition(at);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    return;
  }
  if (const engine::GameObject* fx = hit_FX.Get()) {
    engine::GameObject* made =
        engine::World::Current().Instantiate(*fx, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Kept so that the next contact moves and replays this effect instead of making another.
    _hitParticle = made;
  }
}

void Attack::OnDisable() {
  if (isHit_) return;
  const Character* c = _character.Get();
  if (c == nullptr || c->type != CharacterType::Enemy) return;
  if (GameController::isGameOver()) return;
  // Only a hitbox that has started holds the display: one switched off unstarted stays quiet.
  if (CanvasController* canvas = _canvas.Get()) canvas->Dodge();
}

}  // namespace game
