/*
 * Keeps one list of enabled components per kind and, through a hook on the animation stage,
 * advances each list once a frame. The lists hold plain pointers and own nothing, so a component
 * has to unregister before it dies. Step reads both frame times once, then walks clip players,
 * animators and directors in that order.
 */
#include "engine/anim/animation_service.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/playable_director.h"
#include "engine/time/time.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  // A second registration keeps the item's first place, so it isn't stepped twice in a frame.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Over a snapshot of handles: events and signals may disable or destroy components while
// others still wait for their step.
template <class T, class F>
void StepEach(const std::vector<T*>& list, F step) {
  if (list.empty()) return;
  const std::vector<Ref<T>> snapshot(list.begin(), list.end());
  // An item that a handler adds to this same list during the walk isn't in the snapshot and waits
  // for the next step.
  for (const Ref<T>& ref : snapshot) {
    T* item = ref.Get();
    if (item != nullptr && item->isActiveAndEnabled()) step(*item);
  }
}

}  // namespace

AnimationService::AnimationService(World& world) : world_(&world) {
  // The hook captures this, so the destructor has to remove it.
  hook_ = world.AddStageHook(FrameStage::Animation, [this] { Step(); });
}

AnimationService::~AnimationService() {
  world_->RemoveStageHook(hook_);
}

void AnimationService::Register(Animator& animator) {
  AddOnce(animators_, animator);
}

void AnimationService::Unregister(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationService::Register(ClipPlayer& player) {
  AddOnce(players_, player);
}

void AnimationService::Unregister(ClipPlayer& player) {
  std::erase(players_, &player);
}

void AnimationService::Register(PlayableDirector& director) {
  AddOnce(directors_, director);
}

void AnimationService::Unregister(PlayableDirector& director) {
  std::erase(directors_, &director);
}

void AnimationService::Step() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  StepEach(players_, [&](ClipPlayer& p) {
    p.Advance(p.updateMode == ClipUpdateMode::UnscaledTime ? unscaled : scaled);
  });
  StepEach(animators_, [&](Animator& a) {
    a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  });
  StepEach(directors_, [&](PlayableDirector& d) { d.FrameStep(scaled, unscaled); });
}

}  // namespace engine
