/*
 * Loads a scene through the harness and feeds it a tap and a drag, which a component in that scene
 * sees as ordinary mouse input.
 */
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

namespace {

class TapCounter : public engine::Behaviour<TapCounter> {
 public:
  void Update() override {
    if (engine::Input::GetMouseButtonDown(0)) ++downs;
    if (engine::Input::GetMouseButtonUp(0)) lastUp = engine::Input::mousePosition();
  }
  int downs = 0;
  glm::vec2 lastUp{-1};
};

TEST(HarnessTest, PlaysThePlayersScriptAgainstALoadedScene) {
  engine::testing::Harness h({{"level", 4}});
  TapCounter* counter = nullptr;
  h.AddScene("Only", [&](engine::Scene&) {
    counter = h.world().CreateObject("counter")->AddComponent<TapCounter>();
  });
  h.Load("Only");
  EXPECT_EQ(h.activeSceneName(), "Only");
  EXPECT_EQ(h.save().GetInt("level"), 4);
  h.Tap({10, 10});
  h.Drag({{0, 0}, {50, 50}}, 5);
  // The tap and the drag count one press each, and the last release is where the drag ended.
  EXPECT_EQ(counter->downs, 2);
  EXPECT_EQ(counter->lastUp, glm::vec2(50, 50));
  EXPECT_TRUE(h.FramesUntil([&] { return engine::Time::frameCount() >= 30; }));
}

}  // namespace
