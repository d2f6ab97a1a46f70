#include "engine/anim/animation_service.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/time/time.h"

namespace engine {

AnimationService::AnimationService(World& world) : world_(&world) {
  hook_ = world.AddStageHook(FrameStage::Animation, [this] { Step(); });
}

AnimationService::~AnimationService() {
  world_->RemoveStageHook(hook_);
}

void AnimationService::Register(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimationService::Unregister(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationService::Step() {
  // Over a snapshot of handles: state events (a later addition) may disable or destroy
  // animators while others still wait for their step.
  const std::vector<Ref<Animator>> snapshot(animators_.begin(), animators_.end());
  for (const Ref<Animator>& ref : snapshot) {
    Animator* a = ref.Get();
    if (a == nullptr || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                 : Time::deltaTime());
  }
}

}  // namespace engine
