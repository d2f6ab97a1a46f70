/*
 * Exercises the helpers of A: interpolation, index wrapping, damping and springs, vector parsing,
 * placing a marker on a canvas, ordering components by hierarchy and queuing screenshots. The
 * numeric helpers are called with plain values, while the others get a small world of their own in
 * each test. No state is shared between the tests.
 */
#include "game/frame/a.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/render/screen_capture.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace {

using game::A;

TEST(ATest, LerpIsClampedUnlessExtrapolationIsAllowed) {
  struct Case {
    float p;
    bool extrapolate;
    float expected;
  };
  for (const Case& c : {Case{1.5f, false, 10.0f}, Case{1.5f, true, 15.0f}, Case{-0.5f, false, 0.0f},
                        Case{-0.5f, true, -5.0f}, Case{0.25f, false, 2.5f}}) {
    EXPECT_FLOAT_EQ(A::Lerp(0.0f, 10.0f, c.p, c.extrapolate), c.expected)
        << "p=" << c.p << " extrapolate=" << c.extrapolate;
  }
  EXPECT_EQ(A::Lerp(glm::vec3(0), glm::vec3(2, 4, 6), 2.0f), glm::vec3(2, 4, 6));
  EXPECT_EQ(A::Lerp(glm::vec2(0), glm::vec2(2, 4), 0.5f), glm::vec2(1, 2));
}

// 0.4 is twice the input range, so the result runs past 10: 1 + 2 * 9 = 19.
TEST(ATest, RemapIsLinearAndUnclamped) {
  EXPECT_FLOAT_EQ(A::Remap(0.1f, 0.0f, 0.2f, 1.0f, 10.0f), 5.5f);
  EXPECT_FLOAT_EQ(A::Remap(0.4f, 0.0f, 0.2f, 1.0f, 10.0f), 19.0f);
}

// The result takes the sign of n, unlike the % operator: -4 % 3 is -1 in C++, and adding 3 gives
// 2. For n = -3, index 2 becomes 2 - 3 = -1. A zero n is answered with 0 before any division could
// fail.
TEST(ATest, RepIdxWrapsIndicesAndGivesZeroForAnEmptyRange) {
  struct Case {
    int idx, n, expected;
  };
  for (const Case& c : {Case{5, 3, 2}, Case{-1, 3, 2}, Case{4, 0, 0}, Case{0, 0, 0}, Case{-4, 3, 2},
                        Case{3, 3, 0}, Case{2, -3, -1}}) {
    EXPECT_EQ(A::RepIdx(c.idx, c.n), c.expected) << c.idx << " mod " << c.n;
  }
}

TEST(ATest, SlideDampAndSpringMoveTowardsTheTarget) {
  EXPECT_FLOAT_EQ(A::Damp(0.5f, 1.0f), 0.5f);
  // The 0.25 is the share of the distance left after a time of 1, so 7.5 of the 10 units are
  // covered.
  EXPECT_FLOAT_EQ(A::Slide(0.0f, 10.0f, 0.25f, 1.0f), 7.5f);
  float val = 0.0f;
  float vel = 0.0f;
  // Ten seconds of 1/60 s steps, long enough for the spring to settle. Value and velocity are
  // updated in place and carry over from step to step.
  for (int i = 0; i < 600; ++i) A::Spring(val, vel, 1.0f, 0.5f, 8.0f, 1.0f / 60.0f);
  EXPECT_NEAR(val, 1.0f, 1e-3f);
  EXPECT_NEAR(vel, 0.0f, 1e-3f);
}

TEST(ATest, String2Vector3ReadsWithOrWithoutParentheses) {
  EXPECT_EQ(A::String2Vector3("(1, 2.5, -3)"), glm::vec3(1, 2.5f, -3));
  EXPECT_EQ(A::String2Vector3("4,5,6"), glm::vec3(4, 5, 6));
}

TEST(ATest, WorldToCanvasPointPlacesOverTheViewportPosition) {
  engine::World world;
  engine::GameObject* cam = world.CreateObject("camera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  engine::GameObject* canvasObject = world.CreateObject("canvas");
  engine::RectTransform& canvas = engine::RectTransform::Ensure(*canvasObject);
  canvas.SetSizeDelta({720, 1280});
  engine::GameObject* marker = canvasObject->AddChild("marker");
  engine::RectTransform& tr = engine::RectTransform::Ensure(*marker);

  A::WorldToCanvasPoint(tr, {0, 0, 10}, canvas, *camera);
  EXPECT_NEAR(tr.anchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(tr.anchoredPosition().y, 0.0f, 1e-3f);
  // Taking the corner from the camera keeps the test independent of the aspect ratio. Viewport 1
  // lies 0.5 from the centre, so the offsets are 0.5 * 720 = 360 and 0.5 * 1280 = 640.
  const glm::vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  A::WorldToCanvasPoint(tr, corner, canvas, *camera);
  EXPECT_NEAR(tr.anchoredPosition().x, 360.0f, 1e-2f);
  EXPECT_NEAR(tr.anchoredPosition().y, 640.0f, 1e-2f);
}

// An empty component, there only to give the sort something to order.
class Marker : public engine::Behaviour<Marker> {};

// Parents come before their children and siblings keep their order, so C precedes E, which sits
// under C's later sibling D. Two components on one object compare as equal.
TEST(ATest, SortBySiblingIndexFollowsTheHierarchy) {
  engine::World world;
  engine::GameObject* a = world.CreateObject("A");
  engine::GameObject* b = world.CreateObject("B");
  engine::GameObject* c = b->AddChild("C");
  engine::GameObject* d = b->AddChild("D");
  engine::GameObject* e = d->AddChild("E");
  Marker* ma = a->AddComponent<Marker>();
  Marker* mb = b->AddComponent<Marker>();
  Marker* mc = c->AddComponent<Marker>();
  Marker* md = d->AddComponent<Marker>();
  Marker* me = e->AddComponent<Marker>();
  std::vector<Marker*> list{me, mc, mb, md, ma};
  A::SortBySiblingIndex(list);
  EXPECT_EQ(list, (std::vector<Marker*>{ma, mb, mc, md, me}));
  Marker* second = a->AddComponent<Marker>();
  EXPECT_EQ(A::CompareBySiblingIndex(*ma, *second), 0);
  EXPECT_LT(A::CompareBySiblingIndex(*mc, *me), 0);
  EXPECT_GT(A::CompareBySiblingIndex(*me, *ma), 0);
}

}  // namespace

namespace {

TEST(AScreenshotTest, CreatesTheFolderAndQueuesTheCaptureForTheNextDrawnFrame) {
  engine::World world;
  const std::string folder = ::testing::TempDir() + "/shots/deeper";
  // Clears what an earlier run may have left, so the folder's existence proves that Screenshot
  // created it, parent included.
  std::filesystem::remove_all(::testing::TempDir() + "/shots");
  game::A::Screenshot(folder, "level1");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(world.Service<engine::ScreenCapture>().pending(),
            std::vector<std::string>{folder + "/level1.png"});
}

}  // namespace
