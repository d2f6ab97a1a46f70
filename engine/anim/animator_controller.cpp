/*
 * Builds a controller by appending layers, states, parameters and transitions, and resolves the
 * names in them to indices as they arrive. Names are compared by hash through FindState and
 * FindParameter, so the states and parameters a transition mentions must be added before it. The
 * code here only appends to these lists, which keeps the stored indices valid. A rejected addition
 * returns -1 and leaves the controller as it was.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/anim/clip.h"

namespace engine {

namespace {

// Decides which tests a parameter type admits. IfNot refuses triggers, and the equality modes take
// Int alone, so Equals on a Float is rejected while Greater on it passes.
bool ConditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  switch (mode) {
    case M::If:
      return type == T::Bool || type == T::Trigger;
    case M::IfNot:
      return type == T::Bool;
    case M::Greater:
    case M::Less:
      return type == T::Int || type == T::Float;
    case M::Equals:
    case M::NotEqual:
      return type == T::Int;
  }
  return false;
}

}  // namespace

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
  // Guarantees that layer 0 exists, which the default layer argument of the other methods relies
  // on.
  AddLayer("Base Layer");
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
  AnimatorControllerLayer layer;
  layer.name = std::move(name);
  // Weights outside 0..1 are pulled to the nearer end, so 1.5 is stored as 1.
  layer.defaultWeight = std::clamp(defaultWeight, 0.0f, 1.0f);
  layers_.push_back(std::move(layer));
  return layerCount() - 1;
}

int AnimatorController::AddState(std::string name, float length, bool loop, int layer) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  return AddState(std::move(state), layer);
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const Clip> motion, int layer) {
  AnimatorState state;
  state.name = std::move(name);
  // With a null clip the state keeps the AnimatorState defaults: one second, looping, speed 1.
  // Otherwise the values are copied now, before the pointer is moved away below.
  if (motion != nullptr) {
    state.length = motion->length();
    state.loop = motion->loop();
    state.speed = motion->speed;
  }
  state.motion = std::move(motion);
  return AddState(std::move(state), layer);
}

int AnimatorController::AddState(AnimatorState state, int layer) {
  if (layer < 0 || layer >= layerCount()) return -1;
  // Overwrites any hash the caller supplied, since lookups trust this field to match the name.
  state.nameHash = AnimatorStringToHash(state.name);
  // The test is on the hash, so a different name that collides with an existing one is refused
  // too. The same name may still appear in another layer.
  if (FindState(state.nameHash, layer) >= 0) return -1;
  auto& states = layers_[static_cast<size_t>(layer)].states;
  states.push_back(std::move(state));
  return static_cast<int>(states.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& name, int layer) {
  if (layer < 0 || layer >= layerCount()) return;
  const int index = FindState(AnimatorStringToHash(name), layer);
  if (index >= 0) layers_[static_cast<size_t>(layer)].defaultState = index;
}

int AnimatorController::FindState(int32_t nameHash, int layer) const {
  if (layer < 0 || layer >= layerCount()) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::AddParameter(AnimatorParameter parameter) {
  parameter.nameHash = AnimatorStringToHash(parameter.name);
  // Names are unique across types: once a Float "Speed" exists, an Int "Speed" gets -1.
  if (FindParameter(parameter.nameHash) >= 0) return -1;
  parameters_.push_back(std::move(parameter));
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddFloat(std::string name, float defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Float;
  p.defaultFloat = defaultValue;
  return AddParameter(std::move(p));
}

int AnimatorController::AddInt(std::string name, int defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Int;
  p.defaultInt = defaultValue;
  return AddParameter(std::move(p));
}

int AnimatorController::AddBool(std::string name, bool defaultValue) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Bool;
  p.defaultBool = defaultValue;
  return AddParameter(std::move(p));
}

int AnimatorController::AddTrigger(std::string name) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Trigger;
  return AddParameter(std::move(p));
}

int AnimatorController::FindParameter(int32_t nameHash) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Works on its own copy of the transition, so a failure halfway through the conditions leaves the
// layer untouched.
int AnimatorController::AddTransition(AnimatorTransition transition, int layer) {
  if (layer < 0 || layer >= layerCount()) return -1;
  if (transition.conditions.empty() && !transition.hasExitTime) return -1;
  transition.toState = FindState(AnimatorStringToHash(transition.to), layer);
  if (transition.toState < 0) return -1;
  transition.fromState = -1;
  if (!transition.from.empty()) {
    transition.fromState = FindState(AnimatorStringToHash(transition.from), layer);
    // An unknown source must be refused here, because a stored -1 would turn the transition into
    // one from any state.
    if (transition.fromState < 0) return -1;
  }
  for (AnimatorCondition& c : transition.conditions) {
    c.parameterIndex = FindParameter(AnimatorStringToHash(c.parameter));
    if (c.parameterIndex < 0) return -1;
    if (!ConditionFits(c.mode, parameters_[static_cast<size_t>(c.parameterIndex)].type)) return -1;
  }
  auto& transitions = layers_[static_cast<size_t>(layer)].transitions;
  transitions.push_back(std::move(transition));
  return static_cast<int>(transitions.size()) - 1;
}

}  // namespace engine
