#pragma once
// The player's token on the map. When the map starts it stands the token where the saved
// values say: after a new win on the point of the level just won, revealing the boss beaten
// there, then turns and jumps it to the next level's point; when the map is shown again
// without a new win, straight on the next level's point. It writes "LastLevel" and "level"
// once, right away, so a crash during the walk neither loses the win nor counts it twice.
// NextLevel (the next-level button) glides the camera back, plays a kick or a punch, lets the
// boss of the token's point roar, and a second later closes the transition into the laboratory.

#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/task/routine.h"
#include "engine/task/task.h"
#include "engine/ui/text.h"
#include "game/presentation/cut_out.h"

namespace game {

namespace Progression {
class Path;
}
class BodyDataController;

struct ProgressionPlayerFields {
  engine::Ref<CutOut> cutout;                          // the map's transition
  engine::Ref<engine::ParticleSystem> revealParticle;  // held, not used
  engine::Ref<engine::Text> nextLevelLabel;            // the next-level button's number (optional)
};

class ProgressionPlayer : public engine::Behaviour<ProgressionPlayer>,
                          public ProgressionPlayerFields {
 public:
  using Fields = ProgressionPlayerFields;

  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kJumpSeconds = 0.7f;
  static constexpr float kStandHeight = 0.07f;  // above its point
  static constexpr float kTransitDelaySeconds = 1.0f;

  void Start() override;

  // The next-level button. Ignored during the walk's tweens and after the first press.
  void NextLevel();
  // The value clamped to the path's points.
  [[nodiscard]] int PathClamp(int value) const;

  // The token's transform is turning or jumping.
  [[nodiscard]] bool walking() const;
  [[nodiscard]] bool pressed() const { return isClicked; }

  int nextLevel = 1;
  int currentLevel = 0;
  int lastIndex = 0;

 private:
  void Revisit();
  void AfterWin();
  void Jump();
  void Arrive();
  void FaceAhead();
  void StandOn(int point);
  [[nodiscard]] glm::vec3 PointAt(int point) const;
  [[nodiscard]] BodyDataController* BossBefore() const;
  // Turns toward `target` over kTurnSeconds, then calls `done`; a target on the token's own
  // spot (or straight above or below it) is no direction, so `done` runs at once and the
  // rotation stays.
  void TurnTo(engine::Transform& who, const glm::vec3& target, std::function<void()> done = {});
  engine::Routine Attack();
  engine::Task<> TransitLater();
  void Trigger(const char* name);

  engine::Ref<engine::Animator> _animator;
  engine::Ref<Progression::Path> _path;
  int pathLength = 0;
  bool isClicked = false;
};

}  // namespace game
