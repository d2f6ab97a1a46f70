#pragma once
// Internal to engine/tween: the running order's lanes and the tight loops that advance them.
//
// A float tween with nothing to call back, past its start and its delay, runs in a lane of the
// manager's running order alone: the lane keeps its time and loop and writes the value itself,
// so the frame's pass does not touch the tween's record. Lanes next to each other that write the
// same way with the same ease and loops are advanced in one loop with the ease known.
//
// A lane writes its value in one of three ways: in place through a float pointer; through the
// record's std::function setter; or through a small setter kept in the lane itself (a lambda
// holding a pointer or two), called from a loop made for that setter's type, where it inlines.
// This header is included at the end of tween.h, so each setter type's loop is made where the
// tween is.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

// Seconds within which a loop or delay counts as ended, so that whole frames at 1/60 s add up
// to a round duration despite float rounding.
constexpr float kTimeEpsilon = 1e-5f;

enum LaneMode : uint8_t {
  kRecord = 0,    // the record runs the tween (callbacks, delays, sequences, other kinds)
  kDirect = 1,    // a float written in place
  kFunction = 2,  // the record's std::function setter
  kHeld = 3,      // the setter held in the lane, called from `run`
};

// A running tween's frame, in creation order with every other running tween.
struct Lane {
  // kDirect: the float*; kFunction: the record's const TweenSetter<float>*; kHeld: the setter.
  alignas(8) unsigned char target[kHeldSetterBytes] = {};
  LaneRun run = nullptr;  // kHeld: the loop made for the setter's type
  float start = 0.0f;
  float change = 0.0f;
  float loopTime = 0.0f;
  float duration = 0.0f;
  int32_t loopIndex = 0;
  int32_t loops = 1;  // negative: forever
  uint32_t slot = 0;
  uint8_t mode = kRecord;  // LaneMode
  uint8_t ease = 0;        // Ease and LoopType, in a byte each to keep a lane small
  uint8_t loopType = 0;
  bool unscaled = false;

  [[nodiscard]] const void* pointer() const {
    const void* p;
    std::memcpy(&p, target, sizeof p);
    return p;
  }
  void SetPointer(const void* p) { std::memcpy(target, &p, sizeof p); }
};

// Mode, ease, loop type and time scale side by side, compared at once: lanes with the same key
// (and the same `run`) advance in one loop.
[[gnu::always_inline]] inline uint32_t LaneKey(const Lane& lane) {
  static_assert(offsetof(Lane, ease) == offsetof(Lane, mode) + 1 &&
                offsetof(Lane, loopType) == offsetof(Lane, mode) + 2 &&
                offsetof(Lane, unscaled) == offsetof(Lane, mode) + 3);
  uint32_t k;
  std::memcpy(&k, &lane.mode, sizeof k);
  return k;
}

// Where a lane's tween stands after this frame, and the value it writes there.
struct LaneStep {
  float loopTime;
  int32_t loopIndex;
  float value;
};

// The arithmetic of the record's Advance and WriteAt for a lane of loop type `Type`, the same
// expressions, so both paths write the same bits. `Eased` maps progress to eased progress (the
// lane's ease, or a known one). False when the tween ends in this frame; the lane itself is
// left as it was.
template <LoopType Type, class Eased>
[[gnu::always_inline]] inline bool StepLane(const Lane& lane, float dt, Eased eased,
                                            LaneStep& step) {
  float loopTime = lane.loopTime + dt;
  int32_t loopIndex = lane.loopIndex;
  if (!(loopTime + kTimeEpsilon < lane.duration)) [[unlikely]] {
    // Into a later loop: as Advance does it, unless the tween ends here.
    const float wraps = std::floor((loopTime + kTimeEpsilon) / lane.duration);
    if (lane.loops >= 0 && static_cast<float>(loopIndex) + wraps >= static_cast<float>(lane.loops))
      return false;
    loopIndex += static_cast<int32_t>(wraps);
    loopTime = std::max(0.0f, loopTime - wraps * lane.duration);
  }
  float t = loopTime / lane.duration;
  if constexpr (Type == LoopType::Yoyo) {
    // Odd loops play backwards: 1 - t, and t itself on even ones, as |b - t| for b = 0 or 1
    // (exact for t in [0, 1)). Yoyo tweens spread over their loops go either way at random,
    // which a branch would mispredict half the time.
    t = std::fabs(static_cast<float>(loopIndex & 1) - t);
  }
  const float e = eased(t);
  if constexpr (Type == LoopType::Incremental) {
    step = {loopTime, loopIndex, lane.start + lane.change * (e + static_cast<float>(loopIndex))};
  } else {
    step = {loopTime, loopIndex, lane.start + lane.change * (e + 0.0f)};
  }
  return true;
}

[[gnu::always_inline]] inline void Commit(Lane& lane, const LaneStep& step) {
  lane.loopTime = step.loopTime;
  lane.loopIndex = step.loopIndex;
}

// Calls `run.template operator()<Type>(eased)` with the lane's loop type, and its ease as a
// function the compiler sees through for the eases tweens use most.
template <class Run>
[[gnu::always_inline]] inline size_t WithEase(const Lane& lane, Run run) {
  auto withLoop = [&](auto eased) {
    switch (static_cast<LoopType>(lane.loopType)) {
      case LoopType::Yoyo:
        return run.template operator()<LoopType::Yoyo>(eased);
      case LoopType::Incremental:
        return run.template operator()<LoopType::Incremental>(eased);
      default:
        return run.template operator()<LoopType::Restart>(eased);
    }
  };
  const auto ease = static_cast<Ease>(lane.ease);
  switch (ease) {
    case Ease::Linear:
      return withLoop([](float t) { return EvaluateEase(Ease::Linear, t); });
    case Ease::InQuad:
      return withLoop([](float t) { return EvaluateEase(Ease::InQuad, t); });
    case Ease::OutQuad:
      return withLoop([](float t) { return EvaluateEase(Ease::OutQuad, t); });
    case Ease::InOutQuad:
      return withLoop([](float t) { return EvaluateEase(Ease::InOutQuad, t); });
    case Ease::OutCubic:
      return withLoop([](float t) { return EvaluateEase(Ease::OutCubic, t); });
    case Ease::OutBack:
      return withLoop([](float t) { return EvaluateEase(Ease::OutBack, t); });
    default:
      return withLoop([ease](float t) { return EvaluateEase(ease, t); });
  }
}

// Lanes from `i` on holding a setter of type F, with lane i's ease, loops and time scale: each
// advanced and its setter called. Returns the first lane it left (one that ends, or differs).
template <class F, LoopType Type, class Eased>
size_t RunHeldWith(std::vector<Lane>& order, size_t i, size_t count, float dt, Eased eased) {
  const uint32_t key = LaneKey(order[i]);
  const LaneRun run = order[i].run;
  for (; i < count; ++i) {
    // A setter may make tweens, which may move the lanes, or take a later tween out of its
    // lane: each lane is looked up afresh and the setter called from a copy.
    Lane& lane = order[i];
    if (LaneKey(lane) != key || lane.run != run) break;
    LaneStep step;
    if (!StepLane<Type>(lane, dt, eased, step)) break;
    Commit(lane, step);
    const F set = *std::launder(reinterpret_cast<const F*>(lane.target));
    set(step.value);
  }
  return i;
}

template <class F>
size_t RunHeldLanes(std::vector<Lane>& order, size_t i, size_t count, float dt) {
  return WithEase(order[i], [&]<LoopType Type>(auto eased) {
    return RunHeldWith<F, Type>(order, i, count, dt, eased);
  });
}

}  // namespace engine::tween_detail
