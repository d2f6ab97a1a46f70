#pragma once
// Advances the world's enabled clip players, animators and timelines at the animation stage
// (9), after the tweens and before the late update, so late updates see this frame's poses.
//
// Order within the stage: clip players, then animators, then timeline directors; each writes
// the objects its clips key, so a later writer wins where two key the same object (an
// animator state with a clip overrides the clip player, a playing timeline overrides both).
// Within a kind, in enabling order.

#include <vector>

#include "engine/core/world.h"

namespace engine {

class Animator;
class ClipPlayer;
class PlayableDirector;

class AnimationService : public WorldService {
 public:
  explicit AnimationService(World& world);
  ~AnimationService() override;
  AnimationService(const AnimationService&) = delete;
  AnimationService& operator=(const AnimationService&) = delete;

  // Enabled animators, in enabling order.
  [[nodiscard]] const std::vector<Animator*>& animators() const { return animators_; }
  [[nodiscard]] const std::vector<ClipPlayer*>& clipPlayers() const { return players_; }
  [[nodiscard]] const std::vector<PlayableDirector*>& directors() const { return directors_; }

  // ---- Used by the components ----
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  void Register(ClipPlayer& player);
  void Unregister(ClipPlayer& player);
  void Register(PlayableDirector& director);
  void Unregister(PlayableDirector& director);

 private:
  void Step();

  World* world_;
  World::HookId hook_;
  std::vector<Animator*> animators_;
  std::vector<ClipPlayer*> players_;
  std::vector<PlayableDirector*> directors_;
};

}  // namespace engine
