#pragma once
// Step sequences: coroutines that advance once per frame (stage 7 of the frame) and wait with
// co_yield on one of the instructions below. Owned by a component (Component::StartRoutine),
// or detached (Routines::StartDetached) for actions that must outlive a disabled owner.
//
//   engine::Routine Blink(...) {
//     co_yield engine::WaitSeconds{0.5f};   // scaled seconds; never passes at time scale 0
//     co_yield engine::NextFrame{};
//     co_yield OtherRoutine();              // runs to completion, then this one continues
//   }
//
// The first step runs synchronously inside Start. A sequence never resumes in the frame it
// yielded, except after WaitEndOfFrame, which resumes at this frame's end-of-frame stage.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;

struct NextFrame {};
struct WaitSeconds {
  float seconds = 0.0f;
};
struct WaitSecondsRealtime {
  float seconds = 0.0f;
};
struct WaitEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct TimeTarget {
    float at;
  };
  struct RealtimeTarget {
    float at;
  };
  struct Nested {
    Handle child;
  };
  using Instruction = std::variant<std::monostate, NextFrame, TimeTarget, RealtimeTarget,
                                   WaitEndOfFrame, WaitUntil, WaitWhile, Nested>;

  struct promise_type {
    Instruction instruction;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Set(NextFrame{}); }
    std::suspend_always yield_value(NextFrame) { return Set(NextFrame{}); }
    std::suspend_always yield_value(WaitSeconds w);
    std::suspend_always yield_value(WaitSecondsRealtime w);
    std::suspend_always yield_value(WaitEndOfFrame) { return Set(WaitEndOfFrame{}); }
    std::suspend_always yield_value(WaitUntil w) { return Set(std::move(w)); }
    std::suspend_always yield_value(WaitWhile w) { return Set(std::move(w)); }
    std::suspend_always yield_value(Routine&& nested) { return Set(Nested{nested.Release()}); }

   private:
    std::suspend_always Set(Instruction i) {
      instruction = std::move(i);
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame to the scheduler.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names one running sequence; stays valid (and harmless) after the sequence ends.
struct RoutineHandle {
  uint64_t id = 0;
  [[nodiscard]] bool valid() const { return id != 0; }
};

class World;

// The scheduler: one per world, ticked at the step-sequence and end-of-frame stages.
class Routines {
 public:
  explicit Routines(World& world);
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  // Starts a sequence owned by `owner`; does nothing (invalid handle) when the owner is not
  // active and enabled, as a sequence cannot run on a sleeping component.
  RoutineHandle Start(Routine routine, Component* owner);
  // Starts a sequence that belongs to no component; it runs until it ends or is stopped.
  RoutineHandle StartDetached(Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Component* owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] size_t runningCount() const;

  void Tick();            // step-sequence stage
  void TickEndOfFrame();  // end-of-frame stage

 private:
  struct Entry;
  RoutineHandle Launch(Routine routine, Component* owner);
  void Advance(Entry& e);
  [[nodiscard]] bool Ready(Entry& e) const;
  void Finish(Entry& e);
  void DestroyFrames(Entry& e);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t lastId_ = 0;
  int ticking_ = 0;
};

}  // namespace engine
