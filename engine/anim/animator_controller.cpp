#include "engine/anim/animator_controller.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
  AddLayer("Base Layer");
}

int AnimatorController::AddLayer(std::string name) {
  layers_.push_back({std::move(name), {}, 0});
  return layerCount() - 1;
}

int AnimatorController::AddState(std::string name, float length, bool loop, int layer) {
  return AddState(AnimatorState{std::move(name), length, loop}, layer);
}

int AnimatorController::AddState(AnimatorState state, int layer) {
  if (layer < 0 || layer >= layerCount()) return -1;
  state.nameHash = AnimatorStringToHash(state.name);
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

}  // namespace engine
