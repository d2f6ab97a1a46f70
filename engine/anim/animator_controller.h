#pragma once
// The states an Animator can be in, grouped in layers, the parameters it reads and the
// transitions between states. A shared asset (std::shared_ptr) built by game/art; animators
// keep a reference and never change it.
//
// Transitions: each frame, a layer that is not already in a transition takes the first
// transition whose conditions all hold (and whose exit time has come, when it has one):
// transitions from any state first, then those from the current state, each group in the
// order added. Trigger parameters a transition tests are consumed when it is taken. During a
// transition both states advance and their clips blend; when it completes the destination
// becomes the current state. A transition in progress is not interrupted by another one
// (only Play and CrossFade cut it short).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clip;

// Stable hash of a state or parameter name (FNV-1a, 32 bits), for calls that resolve names
// once.
[[nodiscard]] constexpr int32_t AnimatorStringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (const char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of one pass at speed 1
  bool loop = true;
  float speed = 1.0f;  // multiplies the animator's speed while in this state
  int32_t nameHash = 0;
  // The clip the state plays (poses and events); a state without one writes nothing, so
  // whatever else animates the object shows through.
  std::shared_ptr<const Clip> motion = nullptr;
};

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  int32_t nameHash = 0;
};

enum class AnimatorConditionMode : uint8_t {
  If,        // bool or trigger set
  IfNot,     // bool not set
  Greater,   // int or float above the threshold
  Less,      // int or float below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int not equal to the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  int parameterIndex = -1;  // filled in by AddTransition
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source from which the transition may be taken; on a looping
  // source below 1 it comes round on every pass.
  float exitTime = 1.0f;
  float duration = 0.25f;            // seconds, or a fraction of the source's length
  bool hasFixedDuration = true;      // duration in seconds
  float offset = 0.0f;               // normalised time the destination starts at
  bool canTransitionToSelf = false;  // any-state transitions only
  int fromState = -1;                // filled in by AddTransition; -1: any state
  int toState = -1;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;  // entered when the animator starts
  std::vector<AnimatorTransition> transitions;
  // How much this layer's clips override the layers below (the first layer is always full).
  float defaultWeight = 1.0f;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});

  [[nodiscard]] const std::string& name() const { return name_; }
  // Adds a layer and returns its index. A new controller has one layer, "Base Layer".
  int AddLayer(std::string name, float defaultWeight = 1.0f);
  // Adds a state to a layer; returns its index in the layer, or -1 when the layer does not
  // exist or already has a state of that name.
  int AddState(std::string name, float length, bool loop, int layer = 0);
  // A state that plays a clip, with the clip's length and loop flag.
  int AddState(std::string name, std::shared_ptr<const Clip> motion, int layer = 0);
  // The same with every field of the state given (its hash is filled in).
  int AddState(AnimatorState state, int layer = 0);
  // Makes a state the one the layer starts in (ignored for an unknown state).
  void SetDefaultState(const std::string& name, int layer = 0);

  // Adds a parameter; returns its index, or -1 when one of that name exists.
  int AddParameter(AnimatorParameter parameter);
  int AddFloat(std::string name, float defaultValue = 0.0f);
  int AddInt(std::string name, int defaultValue = 0);
  int AddBool(std::string name, bool defaultValue = false);
  int AddTrigger(std::string name);

  // Adds a transition to a layer; returns its index, or -1 (and adds nothing) for an unknown
  // layer, state or parameter, a condition that does not fit its parameter's type, or a
  // transition with neither conditions nor exit time (it would fire every frame).
  int AddTransition(AnimatorTransition transition, int layer = 0);

  [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }
  [[nodiscard]] const AnimatorControllerLayer& layer(int index) const {
    return layers_.at(static_cast<size_t>(index));
  }
  // Index of the state with this name hash in the layer, or -1.
  [[nodiscard]] int FindState(int32_t nameHash, int layer) const;
  [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  // Index of the parameter with this name hash, or -1.
  [[nodiscard]] int FindParameter(int32_t nameHash) const;

 private:
  std::string name_;
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
