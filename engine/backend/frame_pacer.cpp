/*
 * BeginFrame must run first: its first call sets the deadline that SleepAfterFrame then moves on.
 */
#include "engine/backend/frame_pacer.h"

#include <algorithm>

namespace engine {

double FramePacer::BeginFrame(double now) {
  if (!started_) {
    started_ = true;
    lastStart_ = now;
    deadline_ = now;
    return def_.targetSeconds > 0.0 ? def_.targetSeconds : 1.0 / 60.0;
  }
  const double delta = std::clamp(now - lastStart_, 0.0, def_.maxDelta);
  lastStart_ = now;
  return delta;
}

double FramePacer::SleepAfterFrame(double now) {
  if (def_.targetSeconds <= 0.0) return 0.0;
  deadline_ += def_.targetSeconds;
  // Smaller delays are caught up: with a 0.1 s target, 0.05 s late returns 0 but keeps the
  // deadline.
  if (now > deadline_ + def_.targetSeconds) deadline_ = now;  // fell behind: start afresh
  return std::max(0.0, deadline_ - now);
}

}  // namespace engine
