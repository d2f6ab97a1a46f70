#pragma once
// A hitbox on a fighter's limb (or weapon). Its object is active only during a blow: each frame
// it tests a sphere around itself against the other side's hurtboxes, and its first overlap
// lands the blow (the hurtbox's zone decides the damage) and ends the activation. When an
// opponent's hitbox is switched off without having touched anything, the display shows its
// dodge pop.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace game {

class Character;
class CanvasController;

struct AttackFields {
  float radius = 1.0f;                   // of the overlap sphere, world units
  engine::LayerMask collisionLayer;      // set-up gives it the fighter's hit mask
  engine::Ref<engine::GameObject> hit_FX;  // template of the impact effect
  // The impact effect, moved to the hit and replayed; made from hit_FX on the first contact
  // when the designer left it unset.
  engine::Ref<engine::GameObject> _hitParticle;
};

class Attack : public engine::Behaviour<Attack>, public AttackFields {
 public:
  using Fields = AttackFields;

  // The fighter whose blows this hitbox lands, and the layers it strikes.
  void SetType(Character* character, engine::LayerMask layer);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  [[nodiscard]] bool isHit() const { return isHit_; }
  [[nodiscard]] Character* character() const { return _character.Get(); }

 private:
  void Impact();

  engine::Ref<Character> _character;
  engine::Ref<CanvasController> _canvas;
  bool isHit_ = false;
  std::vector<engine::Collider*> overlaps_;  // reused every frame
};

}  // namespace game
