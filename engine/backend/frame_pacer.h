#pragma once
// Frame pacing for the window loop: when to start the next frame and what delta the world
// gets. The caller supplies the clock readings (seconds), so tests drive it with made-up times.
//
// Deadlines advance by whole frames from the first one, so the rate holds on average even when
// single sleeps overshoot; after a stall (a dragged window, a breakpoint) the schedule restarts
// from now instead of racing to catch up, and the delta handed to the game is capped so the
// game does not jump.

namespace engine {

struct FramePacerDef {
  double targetSeconds = 1.0 / 60.0;  // 0: no cap, run as fast as frames come
  double maxDelta = 0.1;              // the longest frame the game is told about
};

class FramePacer {
 public:
  explicit FramePacer(const FramePacerDef& def = {}) : def_(def) {}

  // The start of a frame at `now`; returns the delta for the world (the target delta for the
  // very first frame).
  [[nodiscard]] double BeginFrame(double now);
  // How long to wait, from `now` at the end of the frame's work, before the next frame.
  [[nodiscard]] double SleepAfterFrame(double now);

 private:
  FramePacerDef def_;
  double lastStart_ = 0.0;
  double deadline_ = 0.0;
  bool started_ = false;
};

}  // namespace engine
