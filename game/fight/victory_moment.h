#pragma once
// The payoff of a won duel: in the last moments of the player's finishing move (or of the
// opponent's collapse without one), before the result reaches the frame and the win screen
// comes, the camera closes in on the winner, the victory word pops up over the fight, confetti
// bursts over the winner and the winner hops for joy. It watches the duel every frame, acts
// once per scene and never for a duel the player lost; it changes no timing of the duel. The
// word goes when the result has been handed over (the win screen comes then).

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"

namespace game {

class Battle;

struct VictoryMomentFields {
  engine::Ref<Battle> _battle;
  engine::Ref<engine::GameObject> word;    // the victory word, hidden until the moment
  engine::Ref<engine::GameObject> shot;    // a virtual camera on the winner, switched on
  engine::Ref<engine::CameraBrain> brain;  // blends to the shot in `blendSeconds`
  float blendSeconds = 0.5f;               // the shot must arrive well inside the moment
  std::vector<engine::Ref<engine::ParticleSystem>> confetti;  // played at the moment
  engine::Ref<engine::GameObject> winner;  // the fighter that hops (the player's)
  float lead = 1.2f;  // scaled seconds before the result at which the moment begins
};

class VictoryMoment : public engine::Behaviour<VictoryMoment>, public VictoryMomentFields {
 public:
  using Fields = VictoryMomentFields;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The moment itself; a second call does nothing.
  void Show();
  [[nodiscard]] bool shown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace game
