#pragma once
// The opponent's choices: while the duel is on and the opponent stands, every time more than
// `attackTimeDelay` seconds of scaled time have passed it punches, kicks or dodges at random.
// The animation's own gates may refuse a choice; it is not retried.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Character;
class CharacterAnimate;

struct FightControllerFields {
  float attackTimeDelay = 1.1f;  // seconds
};

class FightController : public engine::Behaviour<FightController>, public FightControllerFields {
 public:
  using Fields = FightControllerFields;

  // Takes the fighter on its object.
  void Awake() override;
  // Takes the fighter's animation component.
  void Start() override;
  void Update() override;

  [[nodiscard]] float time() const { return time_; }

 private:
  engine::Ref<Character> _character;
  engine::Ref<CharacterAnimate> _Character;
  float time_ = 0.0f;
};

}  // namespace game
