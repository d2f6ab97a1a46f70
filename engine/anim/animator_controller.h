#pragma once
// The states an Animator can be in, grouped in layers. A shared asset (std::shared_ptr) built
// by game/art; animators keep a reference and never change it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stable hash of a state name (FNV-1a, 32 bits), for Play calls that resolve names once.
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
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;  // entered when the animator starts
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});

  [[nodiscard]] const std::string& name() const { return name_; }
  // Adds a layer and returns its index. A new controller has one layer, "Base Layer".
  int AddLayer(std::string name);
  // Adds a state to a layer; returns its index in the layer, or -1 when the layer does not
  // exist or already has a state of that name.
  int AddState(std::string name, float length, bool loop, int layer = 0);
  // The same with every field of the state given (its hash is filled in).
  int AddState(AnimatorState state, int layer = 0);
  // Makes a state the one the layer starts in (ignored for an unknown state).
  void SetDefaultState(const std::string& name, int layer = 0);

  [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }
  [[nodiscard]] const AnimatorControllerLayer& layer(int index) const {
    return layers_.at(static_cast<size_t>(index));
  }
  // Index of the state with this name hash in the layer, or -1.
  [[nodiscard]] int FindState(int32_t nameHash, int layer) const;

 private:
  std::string name_;
  std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
