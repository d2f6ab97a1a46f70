#pragma once
// Animator: plays the named states of an AnimatorController, one current state per layer,
// each with a normalised time that advances at the animation stage (9) of every frame, and
// follows the controller's transitions as its parameters change.
//
// Normalised time: 0 at the start of a state, 1 after one pass of its length (scaled by the
// animator's and the state's speed). It keeps counting after 1, for looping states (the
// integer part is the number of passes) and for one-shots alike, where >= 1 means finished and
// the pose holds its last frame. poseTime() gives the time to sample a pose at.
//
// Each frame, per layer: the current state (and, during a transition, the destination)
// advances and raises the events of its clip that it crosses; a layer not in a transition then
// takes the first transition that holds (see animator_controller.h); the states' clips are
// blended into the pose, layer over layer by layer weight. States without a clip write
// nothing. Clip events go to the AnimationEventReceiver on the animator's object.
//
// Parameters are set by name or by name hash; unknown names are ignored (getters give
// 0 / false). Enabling the animator enters each layer's default state with the parameters at
// their defaults; disabling it forgets states and parameters unless keepAnimatorStateOnDisable
// is set. Play and the setters may be called before the animator is first enabled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_bindings.h"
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

  // ---- States ----
  // Switches a layer to the named state at `normalizedTime` (0 restarts it, even when it is
  // already the current state), cutting short any transition. Layer -1: the first layer that
  // has the state. Returns false, and changes nothing, for an unknown state or layer or
  // without a controller.
  bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  bool Play(int32_t stateNameHash, int layer = -1, float normalizedTime = 0.0f);
  // Starts a transition to the state lasting `normalizedDuration` of the current state's
  // length (InFixedTime: seconds); the destination starts at `normalizedTimeOffset`.
  bool CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f);
  bool CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedTimeOffset = 0.0f);

  // An empty info (no name) for a layer without a current state. During a transition the
  // current state is the source; the destination is the next state.
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  [[nodiscard]] bool IsInTransition(int layer = 0) const;
  [[nodiscard]] const std::string& currentStateName(int layer = 0) const;  // empty: none
  [[nodiscard]] float normalizedTime(int layer = 0) const;
  [[nodiscard]] bool HasState(int layer, int32_t stateNameHash) const;
  [[nodiscard]] int layerCount() const;
  // Layer weights start at the controller's defaults; the first layer always counts fully.
  [[nodiscard]] float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // ---- Parameters ----
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int32_t nameHash, float value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int32_t nameHash, int value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int32_t nameHash, bool value);
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int32_t nameHash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t nameHash);
  [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  [[nodiscard]] float GetFloat(int32_t nameHash) const;
  [[nodiscard]] int GetInteger(std::string_view name) const {
    return GetInteger(StringToHash(name));
  }
  [[nodiscard]] int GetInteger(int32_t nameHash) const;
  [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  [[nodiscard]] bool GetBool(int32_t nameHash) const;  // also reads triggers

  // Moves every layer on by `seconds` of animator time (times speed and the state's speed),
  // with events, transitions and the pose. The animation stage calls this with the frame's
  // delta; tests and tools may call it too.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;  // index in the controller layer, -1: none
    float normalizedTime = 0.0f;
    int next = -1;  // destination of the transition in progress, -1: none
    float nextTime = 0.0f;
    float elapsed = 0.0f;   // seconds of animator time into the transition
    float duration = 0.0f;  // seconds the transition lasts
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  void EnsureBound();
  void EnterDefaults();
  // A layer's current state and time; before the layers are built for the current controller,
  // the default state at time 0, as they will be.
  [[nodiscard]] std::pair<const AnimatorState*, float> Current(int layer) const;
  [[nodiscard]] bool IsBound() const;
  bool ResolveLayer(int32_t stateNameHash, int& layer, int& state) const;
  void StartTransition(int layer, int toState, float seconds, float offset);
  void TakeTransitions(int layer, float before);
  [[nodiscard]] bool ConditionsHold(const AnimatorTransition& t) const;
  void FireEvents(const AnimatorState& state, float from, float to);
  void WritePose();
  // The live value of a parameter of the given type (null: unknown or another type).
  ParameterValue* Parameter(int32_t nameHash, AnimatorParameterType type);
  // A parameter's value (its default before the animator is bound); false when unknown.
  bool ValueOf(int32_t nameHash, ParameterValue& value, AnimatorParameterType& type) const;

  std::vector<LayerState> layers_;
  std::vector<float> layerWeights_;
  std::vector<ParameterValue> parameters_;
  std::weak_ptr<const AnimatorController> bound_;  // the controller layers_ was built for
  ClipBindings bindings_;
  uint64_t playSerial_ = 0;  // changes on every Play/CrossFade, so a step notices them
  bool resetOnEnable_ = false;
};

}  // namespace engine
