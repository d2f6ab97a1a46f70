// The map's build: where the saved values put the current point, which segments take the
// walked look, the boss points with their stands, connectors and bosses, the scenery block and
// the collection book's button.

#include "game/progression/path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/progression/point.h"
#include "game/progression/poke_dex_character.h"
#include "map_fixture.h"

namespace maptest {
namespace {

using game::Progression::Point;

// One save and the map state expected from it. The map's level is the saved "level" minus one,
// with negative saves read as 0, so 6 gives 5 and -9 gives -1. "LastLevel" is taken as it is, or
// as -1 when the save has none.
struct SavedCase {
  const char* what;
  std::optional<int> level;
  std::optional<int> lastLevel;
  int expectLevel;
  int expectLastLevel;
  int currentPoint;  // the point whose z is `current`
  int walkedUpTo;    // segments 0..walkedUpTo in the walked look (-1: none)
};

class PathSavedValues : public MapFixture, public ::testing::WithParamInterface<SavedCase> {};

// The two saved values drive different things: the level picks the current point, the last level
// decides how far the path looks walked. Both are clamped to the path when used as a point, but
// the stored numbers are not, so a save of 80 keeps level 79 while the current point is 51.
TEST_P(PathSavedValues, TheCurrentPointAndTheWalkedSegmentsFollowTheSave) {
  const SavedCase& c = GetParam();
  Open(c.level, c.lastLevel);
  ASSERT_EQ(path().pointCount(), 52);
  EXPECT_EQ(path().level, c.expectLevel);
  EXPECT_EQ(path().lastLevel, c.expectLastLevel);
  EXPECT_FLOAT_EQ(path().current, PointPos(c.currentPoint).z);
  // No frame has run since the map opened, so the lower edge is still at point 0, whatever the
  // current point is.
  EXPECT_FLOAT_EQ(path().bottom, PointPos(0).z);
  EXPECT_FLOAT_EQ(path().top, PointPos(51).z);
  for (int i = 0; i < 52; ++i)
    EXPECT_EQ(Variant(i), i <= c.walkedUpTo ? 1 : 0) << "control point " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PathSavedValues,
    ::testing::Values(
        SavedCase{"first visit after the tutorial win", 1, std::nullopt, 0, -1, 0, -1},
        SavedCase{"the tutorial lost before any win", 0, std::nullopt, -1, -1, 0, -1},
        SavedCase{"LastLevel 5", 6, 5, 5, 5, 5, 5},
        SavedCase{"a saved level past the path clamps to the last point", 80, 78, 79, 78, 51, 51},
        // Read as level 0, the least a saved level can mean.
        SavedCase{"a negative saved level clamps to the first point", -9, std::nullopt, -1, -1, 0,
                  -1}),
    [](const ::testing::TestParamInfo<SavedCase>& param) {
      // Test names may hold only letters, digits and underscores, so the descriptions with their
      // spaces cannot serve and the index is used.
      return "Case" + std::to_string(param.index);
    });

TEST_F(MapFixture, EveryPointIsNumberedOneUpFromItsIndex) {
  Open(1);
  h().Frame();
  for (const int i : {0, 1, 2, 9, 51}) {
    engine::GameObject* point = path().points.at(static_cast<size_t>(i)).Get();
    ASSERT_NE(point, nullptr);
    EXPECT_NE(point->GetComponent<Point>(), nullptr);
    EXPECT_EQ(point->transform().GetSiblingIndex(), i);
    const auto* label =
        point->transform().GetChild(0).gameObject().GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, std::to_string(i + 1));
  }
}

// Boss points are those whose index leaves 2 when divided by 4: 2, 6 and so on up to 50, which
// makes 13 among 52 points. The tables checked here are indexed by boss number, not by point.
TEST_F(MapFixture, BossPointsGetTheirLookAStandTowardTheMiddleAndAConnector) {
  Open(1);
  ASSERT_EQ(path().circles.size(), 13u);
  ASSERT_EQ(path().enemiesDataPositionByindex.size(), 13u);
  for (int i = 0; i < 52; ++i) {
    engine::GameObject* point = path().points[static_cast<size_t>(i)].Get();
    const bool boss = i % 4 == 2;
    EXPECT_FLOAT_EQ(point->transform().localScale().x, boss ? 1.2f : 1.0f) << "point " << i;
    if (!boss) continue;
    // Turns a point index into a boss number: point 6 gives 1 and point 50 gives 12, the last
    // slot.
    const int k = (i - 2) / 4;
    const glm::vec3 p = PointPos(i);
    const glm::vec3 stand = path().circlesPos[static_cast<size_t>(k)];
    // The stand lies 1.5 units toward the middle line. A point at x 0 has no inner side and takes
    // the +1.5 branch.
    EXPECT_FLOAT_EQ(stand.x, p.x + (p.x > 0.0f ? -1.5f : 1.5f)) << "boss point " << i;
    EXPECT_FLOAT_EQ(stand.y, p.y + 0.05f);
    EXPECT_FLOAT_EQ(stand.z, p.z + 0.4f);
    // The boss's own position is 0.1 above its stand, so moving a stand has to move this entry
    // too.
    EXPECT_EQ(path().enemiesDataPositionByindex[static_cast<size_t>(k)],
              stand + glm::vec3(0, 0.1f, 0));
    engine::GameObject* circle = path().circles[static_cast<size_t>(k)].Get();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->parentObject(), point);
    engine::Transform* shape = circle->transform().Find("shape");
    ASSERT_NE(shape, nullptr);
    const auto* connector = shape->gameObject().GetComponent<engine::SpriteShapeController>();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->splineDetail, 16);
    const engine::ShapeSpline& s = connector->spline;
    ASSERT_EQ(s.GetPointCount(), 2);
    // The spline is flat, so the point's world z is written as the spline's y.
    EXPECT_EQ(s.GetPosition(0), glm::vec3(p.x, p.z, 0.0f));
    // The connector of the first boss ends at a different depth from the other twelve.
    EXPECT_FLOAT_EQ(s.GetPosition(1).z, i == 2 ? -0.2f : -0.4f);
    EXPECT_EQ(s.GetTangentMode(1), engine::ShapeTangentMode::Broken);
    // The tangent leans back toward the boss point. For a point at positive x the stand is to its
    // left, so the tangent's x is positive.
    EXPECT_EQ(s.GetLeftTangent(1), glm::vec3(p.x > 0.0f ? 0.5f : -0.5f, -0.4f, 0.0f));
    ASSERT_NE(connector->mesh(), nullptr);
    EXPECT_GT(connector->mesh()->vertexCount(), 0) << "the connector is drawn";
  }
}

// Saved "level" 2 means level 1, so the map opens on point 1 with both bosses still unbeaten.
TEST_F(MapFixture, TwoBossesAheadInTheWindowAreSilhouettesAndTheFartherOneIsNextOpponent) {
  Open(2, 0);  // level 1: the bosses of points 2 and 6 lie ahead inside the window
  game::BodyDataController* near = path().BossAt(2);
  game::BodyDataController* far = path().BossAt(6);
  ASSERT_NE(near, nullptr);
  ASSERT_NE(far, nullptr);
  EXPECT_TRUE(Silhouetted(*near));
  EXPECT_TRUE(Silhouetted(*far));
  EXPECT_EQ(path().nextOpponent.Get(), &far->gameObject());
  EXPECT_EQ(path().BossAt(14), nullptr) << "beyond the window nobody is placed";
  // These flags go by boss number: slot 0 is the boss of point 2, slot 3 that of point 14.
  EXPECT_TRUE(path().isEnemyInstantiated[0]);
  EXPECT_FALSE(path().isEnemyInstantiated[3]);
  EXPECT_FLOAT_EQ(far->transform().localScale().x, 1.8f);
  EXPECT_TRUE(far->GetAnimator()->GetCurrentAnimatorStateInfo().IsName("OrcIdle"));
}

// Saved "level" 4 opens the map on point 3, one past the boss of point 2, and the last level 2
// already covers that boss.
TEST_F(MapFixture, ABossJustBehindTheCurrentPointShowsRevealed) {
  Open(4, 2);  // level 3: the boss of point 2 stands behind, inside the window
  game::BodyDataController* behind = path().BossAt(2);
  ASSERT_NE(behind, nullptr);
  EXPECT_FALSE(Silhouetted(*behind));
  game::BodyDataController* ahead = path().BossAt(6);
  ASSERT_NE(ahead, nullptr);
  EXPECT_TRUE(Silhouetted(*ahead));
}

TEST_F(MapFixture, TheBossOfTheLevelJustWonShowsRevealedOnEveryLaterVisit) {
  // Level index 2 won: its boss stands a little ahead of point 2, where the map opens; on the
  // revisit no walk reveals it, yet it was beaten.
  Open(3, 2);
  // Level and last level are both 2 here. The stand is 0.4 further along z than its point, so
  // position alone would count this boss as still ahead.
  game::BodyDataController* beaten = path().BossAt(2);
  ASSERT_NE(beaten, nullptr);
  EXPECT_FALSE(Silhouetted(*beaten));
  EXPECT_NE(path().nextOpponent.Get(), &beaten->gameObject()) << "nobody faces a beaten boss";
  game::BodyDataController* ahead = path().BossAt(6);
  ASSERT_NE(ahead, nullptr);
  EXPECT_TRUE(Silhouetted(*ahead));
}

// The argument is a boss number, so 5 means the boss of point 4 x 5 + 2 = 22. Numbers outside the
// 13 bosses are ignored, as is a boss already placed, which is why four calls add a single child.
TEST_F(MapFixture, EachBossIsPlacedOnceAndAPlacementByIndexIsNoNextOpponent) {
  Open(2, 0);
  engine::GameObject* next = path().nextOpponent.Get();
  const size_t before = path().Dummies->transform().childCount();
  path().EnemyInstantiateByIndex(1);  // already placed
  path().EnemyInstantiateByIndex(5);
  path().EnemyInstantiateByIndex(40);  // no such boss
  path().EnemyInstantiateByIndex(-1);
  EXPECT_EQ(path().Dummies->transform().childCount(), before + 1);
  EXPECT_NE(path().BossAt(22), nullptr);
  EXPECT_EQ(path().nextOpponent.Get(), next);
}

// A saved level with the expected state of the book's button and of its hint on that visit.
struct BookCase {
  int savedLevel;
  bool button;
  bool hint;
};

class PathBookButton : public MapFixture, public ::testing::WithParamInterface<BookCase> {};

// The button compares with "at least", the hint with "equal". Saved level 3 makes the next level 4
// and shows both; saved level 4 makes it 5 and keeps the button alone. Passing the saved level
// minus one as "LastLevel" makes it equal to the map's level.
TEST_P(PathBookButton, TheBookButtonShowsFromTheRemoteLevelAndItsHintOnThatVisitOnly) {
  Open(GetParam().savedLevel, GetParam().savedLevel - 1);
  EXPECT_EQ(path()._pokedex->activeSelf(), GetParam().button);
  EXPECT_EQ(path()._tapIntro->activeSelf(), GetParam().hint);
}

// The default remote value is 4: the visit whose next level number is 4 (saved "level" 3).
INSTANTIATE_TEST_SUITE_P(Levels, PathBookButton,
                         ::testing::Values(BookCase{1, false, false}, BookCase{2, false, false},
                                           BookCase{3, true, true}, BookCase{4, true, false},
                                           BookCase{30, true, false}));

// ---- A small hand-made map, for the cases the authored path does not hit exactly ----------

struct SmallMap {
  Path* path = nullptr;
};

// A map whose points stand at `points` (x, z), with templates and no body template.
void BuildSmallMap(const std::vector<glm::vec2>& points, SmallMap& out,
                   bool withEnvironment = true) {
  // The templates hang under an inactive holder, so they stay out of the map and, not being roots,
  // out of the count in PlacedBlocks.
  engine::World& w = engine::World::Current();
  engine::GameObject* holder = w.CreateObject("Templates");
  holder->SetActive(false);
  engine::GameObject* point = holder->AddChild("Point");
  // The label sits on the point's first child, the same place where the numbering test looks for
  // it on the real map.
  point->AddChild("Label")->AddComponent<engine::Text>();
  engine::GameObject* circle = holder->AddChild("Circle");
  engine::GameObject* environment = holder->AddChild("Environment");
  engine::GameObject* object = w.CreateObject("Path");
  // Turned 90 degrees about x, the spline's y runs along world z. That is why the second number of
  // each point can be read as its z.
  object->transform().SetEulerAngles({90, 0, 0});
  auto* shape = object->AddComponent<engine::SpriteShapeController>();
  for (size_t i = 0; i < points.size(); ++i)
    shape->spline.InsertPointAt(static_cast<int>(i), {points[i].x, points[i].y, 0});
  out.path = object->AddComponent<Path>();
  out.path->shapeController = shape;
  out.path->point = point;
  out.path->circle = circle;
  if (withEnvironment) out.path->environment = environment;
  out.path->isEnemyInstantiated.assign(1, false);  // fewer than the boss points: grown
}

// Collects the scenery blocks that were really placed: active roots of the scene named
// "Environment".
std::vector<engine::GameObject*> PlacedBlocks() {
  std::vector<engine::GameObject*> blocks;
  for (auto& root : engine::World::Current().activeScene().roots())
    if (root->name() == "Environment" && root->activeInHierarchy()) blocks.push_back(root.get());
  return blocks;
}

class SmallMapTest : public ::testing::Test {
 protected:
  // The save is written before loading because the map reads it while it is built. The scene
  // builder holds references to the arguments, which is fine as the load happens within this call.
  void Build(const std::vector<glm::vec2>& points, int savedLevel) {
    h_.save().SetInt("level", savedLevel);
    h_.AddScene("Map", [&](engine::Scene&) { BuildSmallMap(points, map_); });
    h_.Load("Map");
  }
  engine::testing::Harness h_;
  SmallMap map_;
};

TEST_F(SmallMapTest, ABossPointOnTheMiddleLinePutsItsStandToTheRight) {
  // Point 2 has x 0, so its stand is at 0 + 1.5. Point 6 has x -2, so its stand is at -2 + 1.5 =
  // -0.5.
  Build({{1, 0}, {1, 2}, {0, 4}, {-1, 6}, {1, 8}, {1, 10}, {-2, 12}}, 1);
  EXPECT_FLOAT_EQ(map_.path->circlesPos.at(0).x, 1.5f);
  EXPECT_EQ(map_.path->circles.size(), 2u) << "points 2 and 6";
  EXPECT_FLOAT_EQ(map_.path->circlesPos.at(1).x, -0.5f) << "x -2 puts it to the right as well";
  EXPECT_GE(map_.path->isEnemyInstantiated.size(), 2u);
  EXPECT_EQ(map_.path->nextOpponent.Get(), nullptr) << "no body template, no boss";
}

struct EnvironmentCase {
  float currentZ;
  float blockZ;
  bool second;
};

class SmallMapEnvironment : public SmallMapTest,
                            public ::testing::WithParamInterface<EnvironmentCase> {};

// Saved "level" 2 makes point 1 the current point, so its z is the value under test. At 41.9 the
// block stays at z 0; at 42 exactly it is placed at z 50 and the second block already counts as
// used.
TEST_P(SmallMapEnvironment, TheFirstBlockMovesOnOnceTheCurrentPointReaches42) {
  Build({{0, 0}, {0, GetParam().currentZ}, {0, 90}}, 2);  // level 1: point 1
  const std::vector<engine::GameObject*> blocks = PlacedBlocks();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->transform().position(), glm::vec3(0, 0, GetParam().blockZ));
  EXPECT_EQ(map_.path->secondEnv, GetParam().second);
  // Asked twice on purpose: the first call may add a block, the second must not. Where the first
  // block had already moved on, neither call adds one.
  map_.path->SecondEnvironment(true);
  map_.path->SecondEnvironment(true);
  EXPECT_EQ(PlacedBlocks().size(), GetParam().second ? 1u : 2u) << "a second block at most once";
}

INSTANTIATE_TEST_SUITE_P(Current, SmallMapEnvironment,
                         ::testing::Values(EnvironmentCase{41.9f, 0.0f, false},
                                           EnvironmentCase{42.0f, 50.0f, true},
                                           EnvironmentCase{60.0f, 50.0f, true}));

TEST_F(SmallMapTest, AMapWithoutItsPointTemplateStaysUnbuilt) {
  h_.save().SetInt("level", 3);
  // The template is removed after the helper has set it, which still takes effect because the map
  // is built after this scene builder returns.
  h_.AddScene("Map", [&](engine::Scene&) {
    BuildSmallMap({{0, 0}, {0, 2}, {0, 4}}, map_);
    map_.path->point = nullptr;
  });
  h_.Load("Map");
  EXPECT_EQ(map_.path->level, 2) << "the saved values are still read";
  EXPECT_EQ(map_.path->pointCount(), 0);
  EXPECT_FLOAT_EQ(map_.path->current, 0.0f);
  EXPECT_FLOAT_EQ(map_.path->top, 0.0f);
  EXPECT_TRUE(PlacedBlocks().empty());
}

// The upper limit is index 51, the last of the authored path's 52 points, and values already
// inside the range pass unchanged.
TEST(PathClampTest, ClampsToThePathsPoints) {
  for (const auto& [in, out] :
       std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {17, 17}, {51, 51}, {52, 51}, {400, 51}})
    EXPECT_EQ(Path::PathClamp(in), out) << in;
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

TEST_F(MapFixture, TheBookButtonOpensTheCollectionBook) {
  // Saved "level" 3 is the lowest of the tested saves at which the book's button is shown, so
  // there is something to tap.
  Open(3, 2);
  h().Frame();
  // The search has to include inactive objects, since the closed book is one.
  auto* book = engine::FindFirstObjectByType<game::PokeDexCharacter>(true);
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(book->gameObject().activeInHierarchy()) << "closed until asked";
  ASSERT_TRUE(engine::TapUiObject(h().world(), "BookButton").has_value());
  h().Frame(3);
  EXPECT_TRUE(book->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// The saved 9 and 8 would give level 8 and last level 8, far from the expected 1 and 0, so a value
// leaking in from the save shows up. Each test number lies two above the result: 3 gives level 1
// and 2 gives last level 0.
TEST_F(SmallMapTest, TheDesignersTestModeReplacesTheSavedValues) {
  h_.save().SetInt("level", 9);
  h_.save().SetInt("LastLevel", 8);
  h_.AddScene("Map", [&](engine::Scene&) {
    BuildSmallMap({{0, 0}, {0, 2}, {0, 4}, {0, 6}}, map_);
    map_.path->test = true;
    map_.path->testLevel = 3;      // stands for saved "level" 2
    map_.path->testLastLevel = 2;  // stands for saved "LastLevel" 0
  });
  h_.Load("Map");
  EXPECT_EQ(map_.path->level, 1);
  EXPECT_EQ(map_.path->lastLevel, 0);
  EXPECT_FLOAT_EQ(map_.path->current, 2.0f);
  // Last level 0 marks segment 0 as walked and leaves segment 1, at the current point, in its
  // plain look.
  EXPECT_EQ(map_.path->shapeController->spline.GetSpriteIndex(0), 1);
  EXPECT_EQ(map_.path->shapeController->spline.GetSpriteIndex(1), 0);
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

// A boss slot appears with the third point and then with every fourth one after it, so the count
// is (points + 1) / 4 rounded down: 6 points give 1, 7 give 2 and 51 give 13. Maps with no points,
// or too few for a boss, must still load and leave the tables empty.
TEST(PathBossCountTest, TheBossTablesHoldOneSlotPerBossPoint) {
  const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 0},   {2, 0},   {3, 1},  {6, 1},
                                               {7, 2}, {50, 12}, {51, 13}, {52, 13}};
  for (const auto& [points, bosses] : cases) {
    // Each size gets its own harness, so no world or save carries over from the size before.
    engine::testing::Harness h;
    SmallMap map;
    std::vector<glm::vec2> at;
    for (int i = 0; i < points; ++i) at.emplace_back(0.0f, 2.0f * static_cast<float>(i));
    h.AddScene("Map", [&](engine::Scene&) { BuildSmallMap(at, map); });
    h.Load("Map");
    EXPECT_EQ(map.path->circles.size(), static_cast<size_t>(bosses)) << points << " points";
    EXPECT_EQ(map.path->circlesPos.size(), static_cast<size_t>(bosses)) << points << " points";
    EXPECT_EQ(map.path->enemiesDataPositionByindex.size(), static_cast<size_t>(bosses));
  }
}

}  // namespace
}  // namespace maptest
