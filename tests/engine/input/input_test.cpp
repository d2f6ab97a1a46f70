/*
 * Feeds scripted taps, drags and raw pointer events into a world's Input service and reads them
 * back through the static query functions. Input takes effect when the world steps, so each test
 * steps first and then looks at that frame's state.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

struct Frame {
  bool down, held, up;
};

TEST(InputTest, TapIsDownThenUpOnConsecutiveFrames) {
  engine::World world;
  auto& input = world.Service<engine::Input>();
  // The 2 is the number of held frames: down and held on the first, held on the second, up on the
  // third, nothing on the fourth.
  input.ScriptTap({10, 20}, 2);
  std::vector<Frame> seen;
  for (int i = 0; i < 4; ++i) {
    world.Step();
    seen.push_back({engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
                    engine::Input::GetMouseButtonUp(0)});
  }
  const std::vector<bool> down{true, false, false, false}, held{true, true, false, false},
      up{false, false, true, false};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].down, down[i]) << i;
    EXPECT_EQ(seen[i].held, held[i]) << i;
    EXPECT_EQ(seen[i].up, up[i]) << i;
  }
  EXPECT_EQ(engine::Input::mousePosition(), glm::vec2(10, 20));
  EXPECT_FALSE(engine::Input::GetMouseButton(1));
}

TEST(InputTest, DragMovesEvenlyAlongThePath) {
  engine::World world;
  auto& input = world.Service<engine::Input>();
  // The path is 200 units long and takes 4 moves, so each covers 50. The press uses a frame of its
  // own at the start point, and the release uses one more after the last move.
  input.ScriptDrag({{0, 0}, {100, 0}, {100, 100}}, 4);
  world.Step();
  EXPECT_EQ(engine::Input::mousePosition(), glm::vec2(0, 0));
  std::vector<glm::vec2> points;
  for (int i = 0; i < 4; ++i) {
    world.Step();
    points.push_back(engine::Input::mousePosition());
  }
  EXPECT_EQ(points[0], glm::vec2(50, 0));
  EXPECT_EQ(points[1], glm::vec2(100, 0));
  EXPECT_EQ(points[2], glm::vec2(100, 50));
  EXPECT_EQ(points[3], glm::vec2(100, 100));
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(input.scriptPending());
}

TEST(InputTest, RawEventsLatchAtTheInputStageAndAxesClamp) {
  engine::World world;
  auto& input = world.Service<engine::Input>();
  input.FeedPointerDown({1, 1});
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));  // not before the frame latches it
  world.Step();
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  // An axis takes effect without a step. 3 is cut to 1, and an axis that was never set reads 0.
  input.SetAxis("Horizontal", 3.0f);
  EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
