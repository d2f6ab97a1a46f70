#pragma once
// The SDK stand-in's clock: the publisher's count of gameplay seconds and the sleeps of a
// blocking remote-value read. It is the one place in the code that reads the wall clock, and it
// is injectable so that tests run on a fake clock whose sleeps only move the fake time on.

#include <cstdint>
#include <functional>

namespace engine {

class SdkClock {
 public:
  using NowFn = std::function<double()>;        // seconds on a monotonic clock
  using SleepFn = std::function<void(double)>;  // blocks the calling thread for that many seconds

  // Seconds since the clock was installed (wall clock by default).
  [[nodiscard]] static double Now();
  // Blocks the calling thread; a fake clock advances its time instead.
  static void Sleep(double seconds);
  // The publisher's "total gameplay seconds at this exact moment": whole seconds of Now().
  [[nodiscard]] static int64_t TotalGameplaySeconds();

  // Replaces the clock and the sleeper. Empty functions restore the wall clock.
  static void Set(NowFn now, SleepFn sleep);
};

// A fake SDK clock for tests, installed for its lifetime: time moves only by Advance and by the
// sleeps of the code under test, which are counted.
class FakeSdkClock {
 public:
  explicit FakeSdkClock(double start = 0.0);
  ~FakeSdkClock();
  FakeSdkClock(const FakeSdkClock&) = delete;
  FakeSdkClock& operator=(const FakeSdkClock&) = delete;

  void Advance(double seconds) { now_ += seconds; }
  void SetNow(double seconds) { now_ = seconds; }
  [[nodiscard]] double now() const { return now_; }
  [[nodiscard]] int sleeps() const { return sleeps_; }
  [[nodiscard]] double slept() const { return slept_; }
  void ResetCounts() {
    sleeps_ = 0;
    slept_ = 0.0;
  }

 private:
  double now_;
  double slept_ = 0.0;
  int sleeps_ = 0;
};

}  // namespace engine
