#pragma once
// Value tweens: a float, vector, colour or rotation moved from its current value to a target
// over seconds of frame time, through a getter and a setter.
//
//   engine::Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.4f)
//       .SetEase(engine::Ease::OutBack)
//       .OnComplete([&] { ShowStars(); });
//
// Every tween belongs to the current world's TweenManager, which advances it once per frame at
// the tweens stage with scaled delta time (unscaled with SetUpdate(true)). A tween made earlier in
// a frame already moves in that frame; one made during the tweens stage (from a callback) first
// moves in the next frame. A tween reads its start value from the getter when it starts (after
// its delay), so tweens chained on one property start where the previous one ended.
//
// Handles are small values (slot + serial). Once the tween has ended (completed, killed or
// rewound) every call on its handle does nothing and the queries say it is not active.
// The fluent setters take effect at any time unless their comment says otherwise.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/task/task.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;

enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the previous one ended
};

// Identity of one tween or sequence. Serials are unique for the whole run, so a handle kept past
// its world never names a tween of a later world.
struct TweenId {
  uint32_t slot = 0;
  uint32_t serial = 0;  // 0: the null handle
  [[nodiscard]] bool operator==(const TweenId&) const = default;
};

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(const T&)>;
using TweenCallback = std::function<void()>;

class Tween;
class Sequence;

namespace tween_detail {
struct Lane;
// A loop over running lanes (see tween_lanes.h); returns the first lane it left.
using LaneRun = size_t (*)(std::vector<Lane>& order, size_t i, size_t count, float dt);
template <class F>
size_t RunHeldLanes(std::vector<Lane>& order, size_t i, size_t count, float dt);

constexpr size_t kHeldSetterBytes = 8;
// A float setter small and plain enough to be kept by value beside a tween's time: a lambda
// holding a pointer. Copies of it must act alike, so it is called as const.
template <class F>
concept HeldFloatSetter = std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F> &&
                              sizeof(F) <= kHeldSetterBytes
                          && alignof(F) <= 8 && std::is_invocable_v<const F&, float>;
// Such a setter's bytes and the loop made for its type.
struct HeldSetter {
  LaneRun run = nullptr;
  alignas(8) unsigned char bytes[kHeldSetterBytes] = {};
};
}  // namespace tween_detail

// What tweens and sequences share. Self is the handle type the fluent calls return.
template <class Self>
class TweenHandle {
 public:
  // Seconds before the first loop starts. Only before the tween starts, and not once it has
  // been placed in a sequence.
  Self& SetDelay(float seconds);
  // count: 1 plays once, -1 (or any negative) loops forever. Not once placed in a sequence,
  // where endless loops count as one.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: advances with unscaled time, so it keeps running at time scale 0.
  Self& SetUpdate(bool ignoreTimeScale);
  // key: for Tweens::Kill/Complete/Rewind/IsTweening (any stable address, usually the thing
  // being moved). guard: when that object is destroyed the tween is killed with no callbacks.
  Self& SetTarget(const void* key, const Object* guard = nullptr);

  // Once, when it starts playing after its delay.
  Self& OnStart(TweenCallback callback);
  // After every change of the value (each frame it plays, and on complete, rewind, restart).
  Self& OnUpdate(TweenCallback callback);
  // When it reaches its end (inside a sequence: each time the sequence plays it to its end).
  Self& OnComplete(TweenCallback callback);
  // When it ends for any reason but the destruction of its guard (after OnComplete).
  Self& OnKill(TweenCallback callback);

  // Ends it where it is, with OnKill and no OnComplete; complete = true does Complete().
  void Kill(bool complete = false) const;
  // Jumps to the end of the final loop (the current one when looping forever), calls
  // OnComplete, then ends it.
  void Complete() const;
  // Puts back the value it started from (or was told to start from by From) and ends it.
  void Rewind() const;
  Self& Pause();
  Self& Play();
  // Back to the start value and the beginning of its delay, playing. OnStart does not run again.
  Self& Restart();

  [[nodiscard]] bool IsActive() const;
  // Active and not paused.
  [[nodiscard]] bool IsPlaying() const;
  // Seconds played in the current loop, or over all loops (delay never counts).
  [[nodiscard]] float Elapsed(bool includeLoops = false) const;
  // Seconds of one loop, or of all loops (infinite when looping forever).
  [[nodiscard]] float Duration(bool includeLoops = false) const;
  [[nodiscard]] TweenId id() const { return id_; }

  // Finishes when the tween completes; ends cancelled (OperationCanceled) when it is killed or
  // rewound first, or when `ct` is cancelled. Resumes at the animation stage right after the
  // tweens stage. On a tween that has already ended it finishes at once (cancelled if it is
  // known to have been killed).
  [[nodiscard]] Task<> AwaitCompletion(CancellationToken ct = {}) const;

 protected:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}
  TweenId id_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;  // the null handle
  explicit Tween(TweenId id) : TweenHandle(id) {}

  Tween& SetEase(Ease ease);
  // The curve is evaluated over progress 0..1 (copied into the tween).
  Tween& SetEase(const AnimationCurve& curve);
  // Plays the other way: jumps at once to the end value and tweens back to the current value.
  // Only before it starts; with SetRelative (called first) it jumps to current + end value.
  Tween& From();
  // Jumps at once to `value` and tweens from there to the end value. The value's type must be
  // the tween's; otherwise the call does nothing.
  Tween& From(float value);
  Tween& From(const glm::vec2& value);
  Tween& From(const glm::vec3& value);
  Tween& From(const glm::vec4& value);
  Tween& From(const glm::quat& value);
  // The end value is an offset from the start value (a rotation applied after it for
  // quaternions). Only before it starts.
  Tween& SetRelative(bool relative = true);
};

// Starting points for tweens; all act on the current world's manager. Getters and setters must
// not be empty (the null handle is returned otherwise).
class Tweens {
 public:
  // Used by every tween that is given no ease.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  static Tween To(TweenGetter<float> get, TweenSetter<float> set, float endValue, float duration);
  // The same for a small setter such as a lambda holding a pointer: while the tween runs, the
  // setter is called without a std::function, from a loop made for its type.
  template <class Set>
  requires tween_detail::HeldFloatSetter<Set>
  static Tween To(TweenGetter<float> get, Set set, float endValue, float duration) {
    tween_detail::HeldSetter held{.run = &tween_detail::RunHeldLanes<Set>};
    ::new (static_cast<void*>(held.bytes)) Set(set);
    return ToHeld(std::move(get), TweenSetter<float>(std::move(set)), held, endValue, duration);
  }
  // A float read and written in place, the cheapest tween there is: no getter or setter runs.
  // The float must outlive the tween (or the tween be given a guard with SetTarget that dies
  // with it); null returns the null handle.
  static Tween To(float* value, float endValue, float duration);
  static Tween To(TweenGetter<glm::vec2> get, TweenSetter<glm::vec2> set, const glm::vec2& endValue,
                  float duration);
  static Tween To(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, const glm::vec3& endValue,
                  float duration);
  static Tween To(TweenGetter<glm::vec4> get, TweenSetter<glm::vec4> set, const glm::vec4& endValue,
                  float duration);
  // Spherical interpolation along the shorter arc.
  static Tween To(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, const glm::quat& endValue,
                  float duration);

  // Swings around the start value towards `punch` and back, `vibrato` half-swings per second
  // (at least one), each smaller than the last; elasticity 0..1 is how far the swings away from
  // `punch` go. Ends exactly at the start value.
  static Tween Punch(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, const glm::vec3& punch,
                     float duration, int vibrato = 10, float elasticity = 1.0f);
  // Random offsets of up to `strength` around the start value, `vibrato` per second; each new
  // direction turns up to `randomness` degrees away from straight back. The offsets are drawn
  // from engine::Random when the shake is made, so a seed reproduces it. Ends exactly at the
  // start value; fadeOut shrinks the offsets towards the end.
  static Tween Shake(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, float duration,
                     float strength, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
  static Tween Shake(TweenGetter<glm::vec3> get, TweenSetter<glm::vec3> set, float duration,
                     const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);

  // An empty sequence (see sequence.h).
  static Sequence NewSequence();

  // By target key, in creation order. Each returns how many tweens it ended. Safe from inside
  // tween callbacks.
  static int Kill(const void* key, bool complete = false);
  static int Complete(const void* key);
  static int Rewind(const void* key);
  // Any active tween (playing or paused) with this key.
  [[nodiscard]] static bool IsTweening(const void* key);
  // Every tween and sequence.
  static int KillAll(bool complete = false);
  // Tweens and sequences running on their own (not inside a sequence) and not paused.
  [[nodiscard]] static int PlayingCount();

 private:
  static Tween ToHeld(TweenGetter<float> get, TweenSetter<float> set,
                      const tween_detail::HeldSetter& held, float endValue, float duration);
};

extern template class TweenHandle<Tween>;

}  // namespace engine

// The loops the held setters run in.
#include "engine/tween/tween_lanes.h"  // IWYU pragma: export
