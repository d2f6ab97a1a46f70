#pragma once
// The syringe's body: the coloured liquid inside it, the plunger, and the drip at the needle.
// It fills when a potion is taken from the shelf, empties into a body part during an injection,
// takes the potion's colour, and lets the tip sensor stop and restart the drip.
//
// Between sequences the syringe rests empty (liquid at outValue, plunger at _inValue) or full
// (liquid at inValue, plunger at _outValue); until the first fill it keeps the scene's values.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/task/task.h"

namespace game {

struct TariurFields {
  // The drip at the needle: element 0 is stopped and started, elements 0 and 1 take the
  // potion's colour.
  std::vector<engine::Ref<engine::ParticleSystem>> _drip;
  // The liquid; its own material's "_LiquidAmount" is the level, "_BaseColor" the colour.
  engine::Ref<engine::Renderer> _tariur;
  float duration = 0.8f;                    // seconds of the liquid's fill or drain
  float tariurDuration = 0.6f;              // seconds of the plunger's move
  float inValue = 1.0f;                     // "_LiquidAmount" of a full syringe
  float outValue = 0.0f;                    // "_LiquidAmount" of an empty syringe
  engine::Ref<engine::GameObject> _bariul;  // the plunger
  float _inValue = 0.0f;                    // the plunger's local y when pushed in (empty)
  float _outValue = 0.6f;                   // the plunger's local y when drawn (full)
};

class Tariur : public engine::Behaviour<Tariur>, public TariurFields {
 public:
  using Fields = TariurFields;

  // The liquid rises from empty (set at once) to full over `duration`, linearly.
  void In();
  // The liquid falls from full (set at once) to empty over `duration`, linearly.
  void Out();
  // The fill (suck) or the emptying. Only the plunger's move is awaited; the liquid's tween runs
  // on by itself. A cancelled token kills the plunger where it stands and ends the wait as if it
  // had finished: the caller's next wait on the same token ends the caller's sequence.
  [[nodiscard]] engine::Task<> Sucking(engine::CancellationToken token, bool suck);
  // The liquid and the first two drips take the colour at once.
  void SetColor(const glm::vec4& color);
  // Stops the drip when it runs; missing or already stopped: nothing.
  void StopParticle();
  // Starts the drip when it does not run; missing or already running: nothing.
  void StartPartilce();

  void OnDestroy() override;

 private:
  [[nodiscard]] engine::ParticleSystem* Drip(size_t index) const;
  void TweenLiquid(float from, float to);
};

}  // namespace game
