/*
 * Answers time and sleep requests from one process-wide state, through the installed functions
 * where set and the steady clock otherwise, so a fake clock governs the whole-second count as
 * well.
 */
#include "engine/sdk/sdk_clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

struct ClockState {
  Steady::time_point origin = Steady::now();
  SdkClock::NowFn now;
  SdkClock::SleepFn sleep;
};

ClockState& State() {
  // Built on first use, so the default count starts at the first call here, not at process start.
  static ClockState state;
  return state;
}

}  // namespace

double SdkClock::Now() {
  ClockState& s = State();
  if (s.now) return s.now();
  const std::chrono::duration<double> since = Steady::now() - s.origin;
  return since.count();
}

void SdkClock::Sleep(double seconds) {
  ClockState& s = State();
  if (s.sleep) {
    s.sleep(seconds);
    return;
  }
  if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int64_t SdkClock::TotalGameplaySeconds() {
  return static_cast<int64_t>(std::floor(Now()));
}

void SdkClock::Set(NowFn now, SleepFn sleep) {
  ClockState& s = State();
  s.now = std::move(now);
  s.sleep = std::move(sleep);
  if (!s.now) s.origin = Steady::now();
}

FakeSdkClock::FakeSdkClock(double start) : now_(start) {
  // Both functions capture this object's address, hence the deleted copies and the destructor that
  // uninstalls them.
  SdkClock::Set([this] { return now_; },
                [this](double seconds) {
                  ++sleeps_;
                  slept_ += seconds;
                  now_ += seconds;
                });
}

FakeSdkClock::~FakeSdkClock() {
  SdkClock::Set(nullptr, nullptr);
}

}  // namespace engine
