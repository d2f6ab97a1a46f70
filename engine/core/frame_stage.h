#pragma once
// The stages of one frame, in the order the world runs them.

#include <cstdint>

namespace engine {

enum class FrameStage : uint8_t {
  Time,         // 1 advance frame time
  Input,        // 2 sample the pointer and virtual axes
  FixedUpdate,  // 3 fixed steps: components, then physics and trigger callbacks
  Start,        // 4 pending starts
  Update,       // 5 component updates
  Tasks,        // 6 async tasks resuming at the update stage
  Routines,     // 7 step sequences and delayed actions
  Tweens,       // 8 value tweens
  Animation,    // 9 animators, clip players, timelines (with their events and signals)
  LateUpdate,   // 10 late updates
  Render,       // 11 rendering (the backend draws what the world holds)
  EndOfFrame,   // 12 end-of-frame waits
  Destroy,      // 13 deferred destruction
  SceneLoad,    // 14 a requested scene load
  kCount
};

[[nodiscard]] const char* FrameStageName(FrameStage stage);

}  // namespace engine
