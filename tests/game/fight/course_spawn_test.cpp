// The course's track and segments: one track drawn and switched on with the riders put on it,
// the live spawn points filled in sibling order, each template used once.

#include <gtest/gtest.h>

#include <set>

#include "engine/spline/path_follower.h"
#include "engine/testing/harness.h"
#include "game/fight/spawn_manager.h"
#include "game/fight/spawn_point.h"

namespace {

using engine::GameObject;

// Build comes first in each test: Track and Filled both go through `manager`, which the scene
// callback sets.
class CourseSpawnTest : public ::testing::Test {
 protected:
  // Four tracks of five spawn points each, three templates of each size, two riders; built as
  // a scene is, so every point finds the manager.
  void Build(uint64_t seed, size_t mediumTemplates = 3,
             game::SpawnSize levelZero = game::SpawnSize::Medium) {
    // The old harness is gone before the next one is made. With the assignment below alone, the
    // new harness would be built while the old one still lived, and the callback reaches its world
    // through World::Current().
    h.reset();
    h = std::make_unique<engine::testing::Harness>(engine::testing::Harness::SavedValues{}, seed);
    h->AddScene("Course", [this, mediumTemplates, levelZero](engine::Scene&) {
      engine::World& w = engine::World::Current();
      manager = w.CreateObject("SpawnManager")->AddComponent<game::SpawnManager>();
      GameObject* templates = w.CreateObject("Templates");
      // The parent is off, so no template is active in the hierarchy itself, while the copies at
      // the points are expected to be.
      templates->SetActive(false);
      for (size_t i = 0; i < mediumTemplates; ++i)
        manager->mediumList.push_back(templates->AddChild("Medium" + std::to_string(i)));
      manager->largeList = {templates->AddChild("Large0")};
      // Only entry 0 differs from Medium, so a test that passes Large also shows that the level
      // index read was 0.
      manager->sizes = std::vector<game::SpawnSize>(11, game::SpawnSize::Medium);
      manager->sizes[0] = levelZero;  // no game controller here: the level index reads 0
      for (int t = 0; t < 4; ++t) {
        GameObject* track = w.CreateObject("Track" + std::to_string(t));
        auto* spline = track->AddComponent<engine::Spline>();
        // Track t runs from x 0 to x 50 at z = t, so a rider's z alone tells which track it was
        // put on.
        spline->SetPoints(
            {{{0, 0, static_cast<float>(t)}, {}}, {{50, 0, static_cast<float>(t)}, {}}});
        manager->paths.push_back(spline);
        for (int p = 0; p < 5; ++p) {
          GameObject* point = track->AddChild("Point" + std::to_string(p));
          point->transform().SetLocalPosition({10.0f * static_cast<float>(p), 0, 0});
          point->AddComponent<game::SpawnPoint>();
        }
      }
      for (const char* name : {"FighterRider", "CameraRider"})
        manager->followers.push_back(w.CreateObject(name)->AddComponent<engine::PathFollower>());
    });
    h->Load("Course");
    h->Frame();
  }
  [[nodiscard]] GameObject& Track(int i) {
    return manager->paths[static_cast<size_t>(i)]->gameObject();
  }
  // The template each point of the chosen track got (empty for none), in sibling order.
  [[nodiscard]] std::vector<std::string> Filled() {
    // A point counts as filled when it has a child, and the first child's name is taken as the
    // template's. The copies must therefore keep the template's plain name, such as "Medium1",
    // with nothing added.
    std::vector<std::string> names;
    engine::Transform& track = Track(manager->index()).transform();
    for (size_t p = 0; p < track.childCount(); ++p) {
      engine::Transform& point = track.GetChild(p);
      names.push_back(point.childCount() > 0 ? point.GetChild(0).gameObject().name() : "");
    }
    return names;
  }

  std::unique_ptr<engine::testing::Harness> h;
  game::SpawnManager* manager = nullptr;
};

TEST_F(CourseSpawnTest, OneTrackIsDrawnSwitchedOnAndRiddenByBothRiders) {
  // The seeds are fixed, and one track may come up for many of them; the test asks only that the
  // twelve builds don't all land on the same one.
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Build(seed);
    const int chosen = manager->index();
    drawn.insert(chosen);
    EXPECT_EQ(chosen, manager->ind());
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Track(t).activeSelf(), t == chosen) << t;
    for (const auto& rider : manager->followers) {
      EXPECT_EQ(rider->spline.Get(), manager->paths[static_cast<size_t>(chosen)].Get());
      EXPECT_NEAR(rider->transform().position().z, static_cast<float>(chosen), 1e-3f)
          << "placed at the track's start at once";
    }
  }
  EXPECT_GT(drawn.size(), 1u) << "the draw is random";
}

TEST_F(CourseSpawnTest, FivePointsAndThreeTemplatesFillTheFirstThreeEachOnce) {
  Build(3);
  const std::vector<std::string> filled = Filled();
  ASSERT_EQ(filled.size(), 5u);
  // Three points giving a set of three names proves that no template was used twice, and leaves
  // the order of the draw open. The size check above must stay fatal, since begin() + 3 needs that
  // many entries.
  const std::set<std::string> used(filled.begin(), filled.begin() + 3);
  EXPECT_EQ(used, (std::set<std::string>{"Medium0", "Medium1", "Medium2"}));
  EXPECT_EQ(filled[3], "");
  EXPECT_EQ(filled[4], "");
  EXPECT_EQ(manager->instantiated().size(), 3u);
  for (const auto& copy : manager->instantiated()) EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(CourseSpawnTest, OnlyThePointsOfTheChosenTrackAreFilled) {
  // Eight templates for five points: they can't run out, so exactly five copies means that each
  // point of the chosen track was filled and none elsewhere.
  Build(5, 8);
  int filledOff = 0;
  for (int t = 0; t < 4; ++t) {
    if (t == manager->index()) continue;
    engine::Transform& track = Track(t).transform();
    for (size_t p = 0; p < track.childCount(); ++p)
      filledOff += static_cast<int>(track.GetChild(p).childCount());
  }
  EXPECT_EQ(filledOff, 0) << "points listed before their track went off stay empty";
  EXPECT_EQ(manager->instantiated().size(), 5u);
}

TEST_F(CourseSpawnTest, TheLevelsSizeChoosesTheTemplates) {
  // Large has a single template, so the first point gets it and the other four stay empty,
  // although three medium templates are there to take.
  Build(2, 3, game::SpawnSize::Large);
  EXPECT_EQ(manager->size(), game::SpawnSize::Large);
  EXPECT_EQ(Filled(), (std::vector<std::string>{"Large0", "", "", "", ""}));
}

}  // namespace
