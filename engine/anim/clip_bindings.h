#pragma once
// The clips bound to one animated root: what the clip players, animators and timelines share
// to write poses and raise events.
//
// Binding a clip resolves its curve paths to the root's objects (and float properties to
// component fields) and its event names to slots of the root's AnimationEventReceiver, once;
// playing it then only samples curves and calls slots. A path missing when the clip is bound
// stays unbound.
//
// A pose is blended per frame: BeginPose, AddPose for every weighted clip, ApplyPose. Where
// the weights of a property sum to less than 1, the rest of the weight goes to the root's rest
// pose (taken when the object was first bound) or to the value the property holds now (what
// earlier writers of this frame left), as the caller chooses; above 1 they are normalised.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/clip.h"
#include "engine/core/object.h"

namespace engine {

class AnimationEventReceiver;
class Component;
class GameObject;

enum class PoseRemainder : uint8_t { Rest, Current };

class ClipBindings {
 public:
  ClipBindings() = default;
  ClipBindings(const ClipBindings&) = delete;
  ClipBindings& operator=(const ClipBindings&) = delete;

  // Binds to a new root (null: none), forgetting every bound clip. Same root: no change.
  void SetRoot(GameObject* root);
  [[nodiscard]] GameObject* root() const { return root_.Get(); }

  // Index of the clip's binding (made on first use); -1 for a null clip.
  int Bind(const std::shared_ptr<const Clip>& clip);

  void BeginPose();
  // Adds the clip's values at `clipSeconds` with `weight` (<= 0 adds nothing).
  void AddPose(int binding, float clipSeconds, float weight);
  void ApplyPose(PoseRemainder remainder);

  // Raises the clip's events whose normalised times lie in [from, to): a looping clip's events
  // once per pass crossed. Nothing when to <= from (a paused or reversed clip).
  void FireEvents(int binding, float fromNormalized, float toNormalized);

  [[nodiscard]] size_t channelCount() const { return transforms_.size() + floats_.size(); }

 private:
  struct Slot {
    int32_t channel = -1;
    CurveTarget target = CurveTarget::Position;
  };
  struct Bound {
    std::shared_ptr<const Clip> clip;
    std::vector<Slot> slots;      // one per curve
    std::vector<int> eventSlots;  // one per event, in the receiver's table
    uint32_t eventsVersion = 0;
    Ref<Object> eventsReceiver;  // the receiver eventSlots were resolved against
  };
  struct TransformChannel {
    Ref<GameObject> object;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale{1.0f};
    glm::vec3 position{0.0f};
    glm::vec4 rotation{0.0f};
    glm::vec3 scale{0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    float scaleWeight = 0.0f;
    bool touched = false;
  };
  struct FloatChannel {
    Ref<Component> owner;
    float* value = nullptr;
    float rest = 0.0f;
    float sum = 0.0f;
    float weight = 0.0f;
    bool touched = false;
  };

  int TransformChannelFor(const std::string& path);
  int FloatChannelFor(const std::string& path, const std::string& property);
  [[nodiscard]] GameObject* FindPath(const std::string& path) const;
  AnimationEventReceiver* Receiver();

  Ref<GameObject> root_;
  Ref<AnimationEventReceiver> receiver_;
  std::deque<Bound> bound_;  // a deque: events may bind more clips while one is firing
  std::vector<TransformChannel> transforms_;
  std::vector<FloatChannel> floats_;
  std::unordered_map<std::string, int> transformByPath_;
  std::unordered_map<std::string, int> floatByName_;
  std::vector<int> touchedTransforms_;
  std::vector<int> touchedFloats_;
};

}  // namespace engine
