#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_service.h"
#include "engine/core/world.h"

namespace engine {

float AnimatorStateInfo::poseTime() const {
  if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
  return normalizedTime - std::floor(normalizedTime);
}

void Animator::EnsureBound() {
  const auto current = bound_.lock();
  if (current != runtimeAnimatorController || (current == nullptr && !layers_.empty())) {
    bound_ = runtimeAnimatorController;
    layers_.clear();
  }
  // Layers added to the controller since (or all of them, after a reset) enter their defaults.
  if (runtimeAnimatorController == nullptr) return;
  const AnimatorController& c = *runtimeAnimatorController;
  for (int l = static_cast<int>(layers_.size()); l < c.layerCount(); ++l)
    layers_.push_back({c.layer(l).defaultState, 0.0f});
}

void Animator::EnterDefaults() {
  bound_.reset();
  layers_.clear();
  EnsureBound();
}

std::pair<const AnimatorState*, float> Animator::Current(int layer) const {
  const AnimatorController* c = runtimeAnimatorController.get();
  if (c == nullptr || layer < 0 || layer >= c->layerCount()) return {nullptr, 0.0f};
  const auto& states = c->layer(layer).states;
  int state = c->layer(layer).defaultState;
  float time = 0.0f;
  if (bound_.lock() == runtimeAnimatorController && static_cast<size_t>(layer) < layers_.size()) {
    state = layers_[static_cast<size_t>(layer)].state;
    time = layers_[static_cast<size_t>(layer)].normalizedTime;
  }
  if (state < 0 || state >= static_cast<int>(states.size())) return {nullptr, 0.0f};
  return {&states[static_cast<size_t>(state)], time};
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  return Play(AnimatorStringToHash(stateName), layer, normalizedTime);
}

bool Animator::Play(int32_t stateNameHash, int layer, float normalizedTime) {
  EnsureBound();
  if (runtimeAnimatorController == nullptr) return false;
  const AnimatorController& c = *runtimeAnimatorController;
  int target = layer;
  int state = -1;
  if (layer < 0) {
    for (target = 0; target < c.layerCount(); ++target)
      if ((state = c.FindState(stateNameHash, target)) >= 0) break;
  } else {
    state = c.FindState(stateNameHash, layer);
  }
  if (state < 0) return false;
  layers_[static_cast<size_t>(target)] = {state, normalizedTime};
  return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const auto [s, time] = Current(layer);
  if (s == nullptr) return {};
  return {s->name, s->nameHash, time, s->length, s->speed, s->loop};
}

const std::string& Animator::currentStateName(int layer) const {
  static const std::string kNone;
  const AnimatorState* s = Current(layer).first;
  return s ? s->name : kNone;
}

float Animator::normalizedTime(int layer) const {
  return Current(layer).second;
}

bool Animator::HasState(int layer, int32_t stateNameHash) const {
  return runtimeAnimatorController != nullptr &&
         runtimeAnimatorController->FindState(stateNameHash, layer) >= 0;
}

int Animator::layerCount() const {
  return runtimeAnimatorController ? runtimeAnimatorController->layerCount() : 0;
}

void Animator::Advance(float seconds) {
  EnsureBound();
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
    const AnimatorState* s = Current(l).first;
    if (s == nullptr) continue;
    float& t = layers_[static_cast<size_t>(l)].normalizedTime;
    // A state without length is over as soon as it is entered.
    if (s->length <= 0.0f) {
      t = s->loop ? 0.0f : 1.0f;
      continue;
    }
    t += seconds * speed * s->speed / s->length;
  }
}

void Animator::OnEnable() {
  if (resetOnEnable_) EnterDefaults();
  resetOnEnable_ = false;
  World::Current().Service<AnimationService>().Register(*this);
}

void Animator::OnDisable() {
  if (auto* service = World::Current().TryService<AnimationService>()) service->Unregister(*this);
  resetOnEnable_ = !keepAnimatorStateOnDisable;
}

}  // namespace engine
