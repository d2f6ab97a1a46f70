#pragma once
// Internal to engine/tween: the pooled record behind every tween and sequence handle.

#include <cstdint>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

enum class Kind : uint8_t { Float, Vec2, Vec3, Vec4, Quat, Sequence };
enum class Motion : uint8_t { Lerp, Punch, Shake };
enum class FromMode : uint8_t {
  None,     // start read from the getter when the tween starts
  Value,    // start given by From(value); the end is resolved when it starts
  Current,  // From(): start and end both fixed when From was called
};

template <class T>
struct Access {
  TweenGetter<T> get;
  TweenSetter<T> set;
};
using AnyAccess = std::variant<std::monostate, Access<float>, Access<glm::vec2>, Access<glm::vec3>,
                               Access<glm::vec4>, Access<glm::quat>>;

// Callbacks are shared so one that replaces or kills its own tween keeps running safely.
using SharedCallback = std::shared_ptr<const TweenCallback>;

struct AwaitState {
  bool done = false;
  bool canceled = false;
};

// Playhead position of a sequence entry relative to its place: not reached yet.
constexpr float kBefore = -1.0f;

struct SequenceEntry {
  TweenId tween;            // null for a callback
  SharedCallback callback;  // set for a callback
  float start = 0.0f;
  float span = 0.0f;  // delay + loops × duration of the tween
  float position = kBefore;
};

// Everything most tweens do without; made on first need.
struct Extras {
  SharedCallback onStart;
  SharedCallback onUpdate;
  SharedCallback onComplete;
  SharedCallback onKill;
  std::unique_ptr<AnimationCurve> curve;
  std::vector<glm::vec3> shakePath;    // offsets at evenly spaced points, zero at both ends
  std::vector<SequenceEntry> entries;  // sorted by start, placing order among equal starts
  std::vector<std::shared_ptr<AwaitState>> awaiters;
  float lastPlaced = 0.0f;  // start of the tween placed last (for Join)
};

constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

struct Record {
  uint32_t serial = 0;  // 0: free slot
  uint32_t parent = kNoParent;
  uint32_t epoch = 0;  // bumped by jumps (restart, complete) so a running update can notice
  Kind kind = Kind::Float;
  Motion motion = Motion::Lerp;
  FromMode from = FromMode::None;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  bool useCurve = false;
  bool paused = false;
  bool started = false;
  bool relative = false;
  bool unscaled = false;
  bool finishing = false;
  int32_t loops = 1;  // negative: forever
  int32_t loopIndex = 0;
  float duration = 0.0f;
  float delay = 0.0f;
  float delayLeft = 0.0f;
  float loopTime = 0.0f;
  // Values in a common form; quaternions as (x, y, z, w).
  glm::vec4 start{0.0f};
  glm::vec4 end{0.0f};
  glm::vec4 change{0.0f};
  glm::vec4 target{0.0f};  // the end value as given (offset when relative; punch vector)
  float swings = 1.0f;     // punch: half-swings over one loop
  float elasticity = 1.0f;
  const void* key = nullptr;
  ObjectId guard;
  AnyAccess access;
  std::unique_ptr<Extras> extras;
  // How the previous occupant of the slot ended, for waits begun after it ended.
  uint32_t endedSerial = 0;
  bool endedCompleted = false;

  Extras& More() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
  }
};

}  // namespace engine::tween_detail
