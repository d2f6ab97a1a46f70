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

// Setter and getter of the tween's value type (the alternative follows the record's kind); kept
// apart because the setter is called every frame and the getter only when the tween starts.
using AnySetter =
    std::variant<std::monostate, TweenSetter<float>, TweenSetter<glm::vec2>, TweenSetter<glm::vec3>,
                 TweenSetter<glm::vec4>, TweenSetter<glm::quat>>;
using AnyGetter =
    std::variant<std::monostate, TweenGetter<float>, TweenGetter<glm::vec2>, TweenGetter<glm::vec3>,
                 TweenGetter<glm::vec4>, TweenGetter<glm::quat>>;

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

// A running tween's frame reads only the first two cache lines (its value, time and setter);
// what is read when it starts, ends or is looked up sits after them.
struct alignas(64) Record {
  // ---- First line: value and time ----
  // Values in a common form; quaternions as (x, y, z, w).
  glm::vec4 start{0.0f};
  glm::vec4 change{0.0f};
  uint32_t serial = 0;  // 0: free slot
  uint32_t parent = kNoParent;
  float loopTime = 0.0f;
  float duration = 0.0f;
  int32_t loopIndex = 0;
  Ease ease = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  float delayLeft = 0.0f;
  // ---- Second line: how it is written ----
  AnySetter set;
  ObjectId guard;
  std::unique_ptr<Extras> extras;
  Kind kind = Kind::Float;
  Motion motion = Motion::Lerp;
  bool useCurve : 1 = false;
  bool paused : 1 = false;
  bool started : 1 = false;
  bool unscaled : 1 = false;
  bool relative : 1 = false;
  bool finishing : 1 = false;
  bool fast : 1 = false;  // its lane holds its time and loop (see TweenManager::Evict)
  FromMode from = FromMode::None;
  // How the previous occupant of the slot ended, for waits begun after it ended (endedSerial).
  bool endedCompleted = false;
  // ---- The rest ----
  uint32_t epoch = 0;  // bumped by jumps (restart, complete) so a running update can notice
  int32_t loops = 1;   // negative: forever
  float delay = 0.0f;
  glm::vec4 end{0.0f};
  glm::vec4 target{0.0f};  // the end value as given (offset when relative; punch vector)
  float swings = 1.0f;     // punch: half-swings over one loop
  float elasticity = 1.0f;
  const void* key = nullptr;
  AnyGetter get;
  // A small float setter kept by value (a copy of the one in `set`) and the loop for its type:
  // what its lane runs. Without one, `direct` may be a float written in place with no getter or
  // setter.
  LaneRun heldRun = nullptr;
  union {
    float* direct = nullptr;
    alignas(8) unsigned char heldBytes[kHeldSetterBytes];
  };
  uint32_t lane = 0;  // index in the manager's running order while it runs on its own
  uint32_t endedSerial = 0;

  // The float written in place, if that is how this tween writes.
  [[nodiscard]] float* Direct() const { return heldRun == nullptr ? direct : nullptr; }
  Extras& More() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
  }
};

// A frame's pass reads two cache lines of a record, and making and ending short tweens clears
// whole records: keep it at four lines.
static_assert(sizeof(Record) <= 256);

}  // namespace engine::tween_detail
