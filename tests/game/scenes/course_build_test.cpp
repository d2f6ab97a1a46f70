// The course as the fight scene builds it: the shipped tracks are four different runs of a
// few seconds that end on the duel spot, a design that falls short is replaced table by table,
// and the built scene holds the course's pieces.

#include "game/scenes/course_build.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/spline/spline.h"

namespace {

using game::CourseDesign;

// Checks the course tables in two ways: the shipped design is measured by laying each track on a
// real spline, and damaged copies of the built-in design go to the validator, which mends them in
// place and returns false if anything had to be replaced. A run's time is the spline's length over
// runSpeed, so a change to the points or to the speed moves it: at a speed of 10, lengths from 80
// to 150 would pass.
TEST(CourseBuildTest, TheShippedTracksAreDifferentRunsOfEightToFifteenSecondsIntoTheDuel) {
  testing::internal::CaptureStderr();
  const CourseDesign d = game::scenes::LoadCourse();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  engine::World world;
  std::vector<float> lengths;
  for (const game::CourseTrack& track : d.tracks) {
    SCOPED_TRACE(track.name);
    auto* spline = world.CreateObject(track.name)->AddComponent<engine::Spline>();
    for (const glm::vec3& p : track.points) spline->points.push_back({p, glm::vec3(0.0f)});
    // The points go in with zero tangents, so these are worked out before any length, end point or
    // direction is read.
    spline->AutoTangents();
    const float seconds = spline->Length() / d.runSpeed;
    EXPECT_GE(seconds, 8.0f);
    EXPECT_LE(seconds, 15.0f);
    const glm::vec3 end = spline->PointAt(spline->Length());
    EXPECT_NEAR(end.x, -1.0f, 1e-3f) << "the player's duel spot";
    EXPECT_NEAR(end.z, 0.0f, 1e-3f);
    EXPECT_NEAR(spline->DirectionAt(spline->Length()).x, 1.0f, 1e-2f) << "running at the opponent";
    // The list holds only the tracks before this one, so each pair is compared once and no track
    // meets itself, which would give a difference of 0.
    for (const float other : lengths) EXPECT_GT(std::abs(other - spline->Length()), 1.0f);
    lengths.push_back(spline->Length());
  }
}

TEST(CourseBuildTest, ADesignThatFallsShortIsReplacedTableByTable) {
  const CourseDesign builtIn = game::DefaultCourseDesign();
  struct Case {
    const char* table;
    void (*damage)(CourseDesign&);
  };
  const Case cases[] = {
      {"tracks", [](CourseDesign& d) { d.tracks.resize(2); }},
      {"tracks", [](CourseDesign& d) { d.tracks[3].points.resize(1); }},
      {"sizes", [](CourseDesign& d) { d.sizes.resize(4); }},
      {"weapons", [](CourseDesign& d) { d.weapons.pop_back(); }},
      {"pickUpTotal", [](CourseDesign& d) { d.pickUpTotal = 0.5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    CourseDesign d = game::DefaultCourseDesign();
    d.runSpeed = 11.0f;  // a value of its own that must survive
    c.damage(d);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::scenes::ValidateCourseDesign(d));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(c.table), std::string::npos) << message;
    EXPECT_EQ(d.tracks.size(), builtIn.tracks.size());
    // The second case keeps the number of tracks but cuts one to a single point, which the count
    // above would not notice.
    for (const game::CourseTrack& t : d.tracks) EXPECT_GE(t.points.size(), 2u);
    EXPECT_EQ(d.sizes, builtIn.sizes);
    EXPECT_EQ(d.weapons.size(), builtIn.weapons.size());
    EXPECT_EQ(d.pickUpTotal, builtIn.pickUpTotal);
    EXPECT_EQ(d.runSpeed, 11.0f);
  }
  CourseDesign whole = game::DefaultCourseDesign();
  EXPECT_TRUE(game::scenes::ValidateCourseDesign(whole));
}

}  // namespace
