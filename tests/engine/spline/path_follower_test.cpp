/*
 * Runs a rider along a spline in a stepped world and checks its position, facing and end event. A
 * rider needs its spline set, then Rebuild, and moves only after Follow; each frame then advances
 * its distance by speed until the end of the track. The fixture builds tracks and riders in that
 * order and counts end events in one shared counter.
 */
#include "engine/spline/path_follower.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace {

class PathFollowerTest : public ::testing::Test {
 protected:
  engine::Spline& Track(const std::string& name, std::vector<glm::vec3> positions) {
    auto* spline = h.world().CreateObject(name)->AddComponent<engine::Spline>();
    for (const glm::vec3& p : positions) spline->points.push_back({p, glm::vec3(0.0f)});
    // Points go in with zero tangents, so this has to run after the last one has been added.
    spline->AutoTangents();
    return *spline;
  }
  engine::PathFollower& Rider(engine::Spline& on, float speed) {
    auto* rider = h.world().CreateObject("Rider")->AddComponent<engine::PathFollower>();
    rider->spline = &on;
    rider->speed = speed;
    rider->Rebuild();
    rider->onEnd.AddListener([this] { ++ends; });
    return *rider;
  }
  engine::testing::Harness h;
  int ends = 0;
};

TEST_F(PathFollowerTest, RidesAtItsSpeedFacingAlongAndEndsOnceAtTheEnd) {
  engine::PathFollower& rider = Rider(Track("Straight", {{0, 0, 0}, {0, 0, 12}}), 6.0f);
  EXPECT_FALSE(rider.following());
  h.Frame(30);
  EXPECT_EQ(rider.distance(), 0.0f) << "it waits for Follow";
  rider.Follow();
  h.Seconds(1.0f);
  EXPECT_NEAR(rider.transform().position().z, 6.0f, 0.15f);
  const glm::vec3 forward = rider.transform().forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
  // 2.5 s at speed 6 would cover 15 units on a track of 12, so the rider must be held at the end.
  h.Seconds(1.5f);
  EXPECT_NEAR(rider.transform().position().z, 12.0f, 1e-3f) << "stops on the end";
  EXPECT_FALSE(rider.following());
  EXPECT_TRUE(rider.ended());
  h.Seconds(1.0f);
  // Following again after the end must not raise the event a second time; only Rebuild starts the
  // ride over.
  rider.Follow();
  h.Frame(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(PathFollowerTest, TheOffsetIsToTheRightOfTravelAndUpTimesItsScale) {
  engine::PathFollower& rider = Rider(Track("AlongX", {{0, 0, 0}, {20, 0, 0}}), 0.0f);
  struct Case {
    glm::vec2 offset;
    float scale;
    glm::vec3 at;
  };
  // Running along +x in a left-handed, y-up world, the right hand points to -z.
  for (const Case c : {Case{{1, 0}, 1, {0, 0, -1}}, Case{{-1, 0}, 1, {0, 0, 1}},
                       Case{{0.5f, 0.25f}, 4, {0, 1, -2}}}) {
    rider.offset = c.offset;
    rider.offsetScale = c.scale;
    // Places the rider at once, with no frame or Follow. For the last case the offset (0.5, 0.25)
    // times 4 is 2 to the right and 1 up, which gives (0, 1, -2) when facing +x.
    rider.Place();
    const glm::vec3 p = rider.transform().position();
    EXPECT_NEAR(p.x, c.at.x, 1e-4f);
    EXPECT_NEAR(p.y, c.at.y, 1e-4f);
    EXPECT_NEAR(p.z, c.at.z, 1e-4f);
  }
}

TEST_F(PathFollowerTest, RebuildOnANewTrackStartsOverAtItsBeginning) {
  engine::PathFollower& rider = Rider(Track("First", {{0, 0, 0}, {0, 0, 4}}), 8.0f);
  rider.Follow();
  // Speed 8 finishes the 4-unit track in half a second, so the rider has ended before it is given
  // a new track.
  h.Seconds(1.0f);
  ASSERT_EQ(ends, 1);
  engine::Spline& second = Track("Second", {{10, 0, 0}, {10, 0, 30}});
  rider.spline = &second;
  rider.Rebuild();
  EXPECT_EQ(rider.distance(), 0.0f);
  EXPECT_FALSE(rider.ended());
  // No frame has run since Rebuild, so Rebuild itself moved the rider to the new start.
  EXPECT_NEAR(rider.transform().position().x, 10.0f, 1e-4f);
  rider.Follow();
  h.Seconds(1.0f);
  EXPECT_NEAR(rider.transform().position().z, 8.0f, 0.2f);
}

TEST_F(PathFollowerTest, ASwitchedOffRiderLeavesItsObjectWhereTheSceneWantsIt) {
  engine::PathFollower& rider = Rider(Track("Track", {{0, 0, 0}, {0, 0, 10}}), 5.0f);
  rider.SetEnabled(false);
  rider.transform().SetPosition({7, 0, 7});
  rider.Rebuild();
  rider.Follow();
  h.Seconds(1.0f);
  // Exact equality: neither Rebuild, Follow nor the frames may write to the transform while the
  // component is off.
  EXPECT_EQ(rider.transform().position(), glm::vec3(7, 0, 7));
}

}  // namespace
