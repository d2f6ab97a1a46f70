/*
 * Checks how a touch control turns finger movement into a named input axis, both as a joystick and
 * as a touchpad. The fixture covers the screen with a pad and puts a button above it. Tests script
 * a drag, step the world and read the axis back through Input.
 */
#include "engine/ui/touch_axis.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "ui_fixture.h"

namespace {

using engine::Input;
using engine::TouchAxis;
using engine::TouchAxisStyle;

class TouchAxisTest : public ui_test::UiFixture {
 protected:
  TouchAxisTest() {
    engine::Image* pad = Box("Pad", root(), {720, 1280});
    // Fully transparent, yet the tests still expect it to receive presses.
    pad->color = {0, 0, 0, 0};
    control = pad->gameObject().AddComponent<TouchAxis>();
    // Added after the pad, so it lies above it; it is centred at (360, 140), since y grows upwards
    // from the bottom.
    engine::Image* button = Box("Button", root(), {100, 100}, {0, -500});
    (void)button;
    world.Step();
  }
  Input& input() { return world.Service<Input>(); }
  // The axis after each frame of a scripted drag.
  std::vector<float> Play(const std::vector<glm::vec2>& path, int frames, bool release = true) {
    input().ScriptDrag(path, frames, release);
    std::vector<float> seen;
    while (input().scriptPending()) {
      world.Step();
      seen.push_back(Input::GetAxis(control->axis));
    }
    return seen;
  }
  TouchAxis* control = nullptr;
};

TEST_F(TouchAxisTest, AJoystickHoldsTheDisplacementOverItsRadiusAndRestsOnRelease) {
  control->radius = 100.0f;
  const std::vector<float> seen = Play({{360, 640}, {410, 640}, {560, 640}}, 4, false);
  // Pressed at 360: 50 px is half way; past the radius it stays at full deflection.
  EXPECT_FLOAT_EQ(seen[1], 0.5f);
  // The finger ends 200 px from the press, which is twice the radius, and the result is limited to
  // 1.
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  world.StepFrames(3);  // held still off-centre: still steering
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  input().ScriptRelease({560, 640});
  world.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchAxisTest, ATouchpadReportsEachFramesMovementAlongItsDirection) {
  control->axis = "Vertical";
  control->vertical = true;
  control->style = TouchAxisStyle::Touchpad;
  control->sensitivity = 0.5f;
  const std::vector<float> seen = Play({{360, 640}, {360, 600}}, 4, false);
  // 40 px down over four frames: -10 px a frame, times the sensitivity; x never counts.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], -5.0f) << i;
  input().ScriptHold({360, 600}, 1);
  world.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f) << "a finger at rest moves nothing";
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchAxisTest, APressThatBeganOnAButtonAboveItFeedsNothing) {
  // The press lands on the button and the drag then leaves it for bare pad at x = 460. The axis
  // stays at 0 because the place of the press decides who owns the finger.
  const std::vector<float> seen = Play({{360, 140}, {460, 140}}, 4, false);
  for (float v : seen) EXPECT_EQ(v, 0.0f);
}

TEST_F(TouchAxisTest, DisablingTheControlMidDragRestsTheAxis) {
  Play({{360, 640}, {460, 640}}, 3, false);
  ASSERT_NE(Input::GetAxis("Horizontal"), 0.0f);
  control->SetEnabled(false);
  // No frame is stepped in between, so disabling must reset the axis at once.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(control->held());
}

}  // namespace
