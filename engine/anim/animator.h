#pragma once
// Animator: plays the named states of an AnimatorController, one current state per layer,
// each with a normalised time that advances at the animation stage (9) of every frame.
//
// Normalised time: 0 at the start of a state, 1 after one pass of its length (scaled by the
// animator's and the state's speed). It keeps counting after 1, for looping states (the
// integer part is the number of passes) and for one-shots alike, where >= 1 means finished and
// the pose holds its last frame. poseTime() gives the time to sample a pose at.
//
// Enabling the animator enters each layer's default state; disabling it forgets the current
// states unless keepAnimatorStateOnDisable is set. Play may be called before the animator is
// first enabled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

struct AnimatorFields {
  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  // scaled or unscaled delta
  bool keepAnimatorStateOnDisable = false;
};

struct AnimatorStateInfo {
  std::string name;  // empty when the layer has no state
  int32_t shortNameHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds
  float speed = 1.0f;   // the state's own speed
  bool loop = false;

  [[nodiscard]] bool IsName(std::string_view stateName) const {
    return !name.empty() && AnimatorStringToHash(stateName) == shortNameHash;
  }
  // 0..1: the fraction of the current pass for a looping state, clamped for a one-shot.
  [[nodiscard]] float poseTime() const;
};

class Animator : public Behaviour<Animator>, public AnimatorFields {
 public:
  using Fields = AnimatorFields;

  [[nodiscard]] static int32_t StringToHash(std::string_view name) {
    return AnimatorStringToHash(name);
  }

  // Switches a layer to the named state at `normalizedTime` (0 restarts it, even when it is
  // already the current state). Layer -1: the first layer that has the state. Returns false,
  // and changes nothing, for an unknown state or layer or without a controller.
  bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  bool Play(int32_t stateNameHash, int layer = -1, float normalizedTime = 0.0f);

  // An empty info (no name) for a layer without a current state.
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  [[nodiscard]] const std::string& currentStateName(int layer = 0) const;  // empty: none
  [[nodiscard]] float normalizedTime(int layer = 0) const;
  [[nodiscard]] bool HasState(int layer, int32_t stateNameHash) const;
  [[nodiscard]] int layerCount() const;

  // Moves every layer on by `seconds` of animator time (times speed and the state's speed).
  // The animation stage calls this with the frame's delta; tests and tools may call it too.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;  // index in the controller layer, -1: none
    float normalizedTime = 0.0f;
  };
  void EnsureBound();
  void EnterDefaults();
  // A layer's current state and time; before the layers are built for the current controller,
  // the default state at time 0, as they will be.
  [[nodiscard]] std::pair<const AnimatorState*, float> Current(int layer) const;

  std::vector<LayerState> layers_;
  std::weak_ptr<const AnimatorController> bound_;  // the controller layers_ was built for
  bool resetOnEnable_ = false;
};

}  // namespace engine
