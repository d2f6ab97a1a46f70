#pragma once
// Advances the world's enabled animators at the animation stage (9), after the tweens and
// before the late update, so late updates see this frame's states.

#include <vector>

#include "engine/core/world.h"

namespace engine {

class Animator;

class AnimationService : public WorldService {
 public:
  explicit AnimationService(World& world);
  ~AnimationService() override;
  AnimationService(const AnimationService&) = delete;
  AnimationService& operator=(const AnimationService&) = delete;

  // Enabled animators, in enabling order.
  [[nodiscard]] const std::vector<Animator*>& animators() const { return animators_; }

  // ---- Used by the components ----
  void Register(Animator& animator);
  void Unregister(Animator& animator);

 private:
  void Step();

  World* world_;
  World::HookId hook_;
  std::vector<Animator*> animators_;
};

}  // namespace engine
