/*
 * Checks how the manager spreads its calls over frames and how objects join and leave it. Counter
 * notes the fixture's pass number on each call, so a list such as 1, 3, 5 shows exactly which
 * passes reached it. Most tests drive Update by hand through RunPasses; the last steps the world
 * to show that the component is updated once per frame.
 */
#include "game/frame/update_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::UpdateManager;
using Mode = UpdateManager::UpdateMode;

// Writes the manager's pass number into its own list each time it is called.
class Counter : public engine::Behaviour<Counter>, public game::IBatchUpdate {
 public:
  void BatchUpdate() override { passes.push_back(*pass); }
  const int* pass = nullptr;
  std::vector<int> passes;
};

class UpdateManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::SetCaptureDeltaTime(1.0f / 60.0f); }
  Counter* Make(const char* name) {
    auto* c = world.CreateObject(name)->AddComponent<Counter>();
    c->pass = &pass;
    return c;
  }
  void RunPasses(int count) {
    for (int i = 0; i < count; ++i) {
      // Raised before the call, so the first pass is 1 and an odd pass is a BucketB one.
      ++pass;
      manager->Update();
    }
  }
  engine::World world;
  // Made from world, so world must stay declared above it.
  UpdateManager* manager = world.CreateObject("updates")->AddComponent<UpdateManager>();
  int pass = 0;
};

TEST_F(UpdateManagerTest, BucketsAlternateStartingWithBucketB) {
  Counter* always = Make("always");
  Counter* a = Make("a");
  Counter* b = Make("b");
  manager->RegisterSlicedUpdate(always, Mode::Always);
  manager->RegisterSlicedUpdate(a, Mode::BucketA);
  manager->RegisterSlicedUpdate(b, Mode::BucketB);
  RunPasses(6);
  EXPECT_EQ(always->passes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(a->passes, (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(b->passes, (std::vector<int>{1, 3, 5}));
}

TEST_F(UpdateManagerTest, RegisteringTwiceChangesNothingAndAnUnknownModeMeansBucketB) {
  Counter* c = Make("c");
  manager->RegisterSlicedUpdate(c, Mode::BucketB);
  manager->RegisterSlicedUpdate(c, Mode::BucketB);
  Counter* odd = Make("odd");
  manager->RegisterSlicedUpdate(odd, static_cast<Mode>(7));
  // A second entry would make c's list 1, 1, 3, 3.
  RunPasses(3);
  EXPECT_EQ(c->passes, (std::vector<int>{1, 3}));
  EXPECT_EQ(odd->passes, (std::vector<int>{1, 3}));
}

TEST_F(UpdateManagerTest, DeregisterRemovesFromBothBucketsAndIgnoresNull) {
  Counter* c = Make("c");
  manager->RegisterSlicedUpdate(c, Mode::Always);
  RunPasses(2);
  manager->DeregisterSlicedUpdate(nullptr);
  manager->DeregisterSlicedUpdate(c);
  RunPasses(2);
  EXPECT_EQ(c->passes, (std::vector<int>{1, 2}));
}

TEST_F(UpdateManagerTest, RunsOncePerFrameAsAComponentAndSkipsDestroyedObjects) {
  Counter* c = Make("c");
  Counter* gone = Make("gone");
  manager->RegisterSlicedUpdate(c, Mode::Always);
  manager->RegisterSlicedUpdate(gone, Mode::Always);
  world.StepFrames(2);
  EXPECT_EQ(c->passes.size(), 2u);
  // The object goes without being deregistered, so the manager itself has to skip it; c still gets
  // its two further calls.
  world.DestroyImmediate(&gone->gameObject());
  world.StepFrames(2);
  EXPECT_EQ(c->passes.size(), 4u);
}

}  // namespace
