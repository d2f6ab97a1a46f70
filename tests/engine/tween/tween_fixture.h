#pragma once
// Shared by the tween tests: a world stepped at 1/60 s and a float property that counts writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace tween_test {

constexpr float kFrame = 1.0f / 60.0f;

struct Prop {
  float value = 0.0f;
  int writes = 0;

  engine::Tween To(float end, float duration) {
    return engine::Tweens::To([this] { return value; },
                              [this](float v) {
                                value = v;
                                ++writes;
                              },
                              end, duration);
  }
};

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { engine::Time::SetCaptureDeltaTime(kFrame); }
  void Frames(int n) { world.StepFrames(n); }
  [[nodiscard]] static int Frame() { return static_cast<int>(engine::Time::frameCount()); }

  engine::World world;
  std::vector<std::string> log;
};

}  // namespace tween_test
