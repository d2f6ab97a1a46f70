#pragma once
// Something that has health and takes damage. The fighter implements it; callers use the
// fighter itself.

namespace game {

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  [[nodiscard]] virtual float CurrentHealth() const = 0;
  virtual void ApplyDamage(float damage) = 0;
};

}  // namespace game
