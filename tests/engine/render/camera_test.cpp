/*
 * Checks how a camera maps between world, viewport and screen space, in perspective and
 * orthographic projection. Round trips, picking rays and the camera's matrices are tested against
 * each other and against values worked out by hand. The screen size is static state that sets the
 * aspect, so the fixture fixes it at 720 by 1280 for a test and restores the reference size
 * afterwards. The last tests cover a target texture taking over from the screen and the choice of
 * the main camera.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"

using engine::Camera;
using engine::GameObject;
using engine::World;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::SetSize(720, 1280); }
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
  }
  Camera* MakeCamera(const char* name, glm::vec3 position = {0, 1, -10}) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(position);
    return o->AddComponent<Camera>();
  }
  World world;
};

TEST_F(CameraTest, WorldScreenRoundTripInBothProjections) {
  const glm::vec3 points[] = {{0, 1, 0}, {2, 3, 5}, {-4, -1, 20}, {0.5f, 7, 1}};
  for (const bool ortho : {false, true}) {
    Camera* camera = MakeCamera(ortho ? "ortho" : "persp");
    camera->orthographic = ortho;
    camera->transform().SetEulerAngles({10, -20, 5});
    for (const glm::vec3& p : points) {
      SCOPED_TRACE(testing::Message()
                   << (ortho ? "ortho " : "persp ") << p.x << "," << p.y << "," << p.z);
      // z holds the distance along the camera's forward axis. ScreenToWorldPoint needs it, since a
      // pixel alone stands for a whole ray.
      const glm::vec3 screen = camera->WorldToScreenPoint(p);
      ExpectNear(camera->ScreenToWorldPoint(screen), p);
      const glm::vec3 viewport = camera->WorldToViewportPoint(p);
      ExpectNear(camera->ViewportToWorldPoint(viewport), p);
      ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
    }
  }
}

TEST_F(CameraTest, ScreenIsBottomLeftPixelsWithRightAndUpPositive) {
  Camera* camera = MakeCamera("camera", {0, 0, -10});
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {360, 640, 10});
  const glm::vec3 rightUp = camera->WorldToScreenPoint({1, 1, 0});
  EXPECT_GT(rightUp.x, 360.0f);
  EXPECT_GT(rightUp.y, 640.0f);
  // At distance d the half height is d * tan(fov / 2).
  const float half = 10.0f * std::tan(glm::radians(30.0f));
  ExpectNear(camera->WorldToViewportPoint({0, half, 0}), {0.5f, 1.0f, 10.0f});
  // half is 10 * tan(30 degrees) = 5.77, and with an aspect of 0.5625 the left edge at that
  // distance is x = -3.25.
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 10}), {-half * camera->aspect(), -half, 0});

  camera->orthographic = true;
  camera->orthographicSize = 4;
  // orthographicSize is half the height of the view, so y = 4 is the top edge whatever the depth;
  // z is 3 + 10 = 13.
  ExpectNear(camera->WorldToViewportPoint({0, 4, 3}), {0.5f, 1.0f, 13.0f});
}

TEST_F(CameraTest, RayThroughTheCentrePointsForward) {
  for (const bool ortho : {false, true}) {
    Camera* camera = MakeCamera("camera");
    camera->orthographic = ortho;
    camera->transform().SetEulerAngles({0, 90, 0});  // turned to look along +X
    const engine::Ray ray = camera->ScreenPointToRay({360, 640});
    ExpectNear(ray.direction, {1, 0, 0});
    // Rays start on the near plane, 0.3 ahead of the camera, and not at the camera itself.
    ExpectNear(ray.origin, camera->transform().position() + glm::vec3(0.3f, 0, 0));
    // A ray through any point passes through what that point shows.
    const glm::vec3 target{12, 3, -2};
    const engine::Ray through =
        camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(target)));
    // The direction has unit length, so the dot product is the distance along the ray to the point
    // nearest the target.
    const float along = glm::dot(target - through.origin, through.direction);
    ExpectNear(through.GetPoint(along), target);
    EXPECT_NEAR(glm::length(through.direction), 1.0f, 1e-5f);
  }
}

TEST_F(CameraTest, MatricesForTheBackendAgreeWithTheConversions) {
  for (const bool ortho : {false, true}) {
    Camera* camera = MakeCamera("camera", {1, 2, -6});
    camera->orthographic = ortho;
    camera->transform().SetEulerAngles({15, 30, 0});
    const glm::mat4 clipFromWorld = camera->projectionMatrix() * camera->worldToCameraMatrix();
    const glm::vec3 p{2, 1, 4};
    const glm::vec4 clip = clipFromWorld * glm::vec4(p, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 viewport = camera->WorldToViewportPoint(p);
    // Viewport coordinates run from 0 to 1 and normalised device coordinates from -1 to 1, so 0.75
    // becomes 0.5.
    EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
    EXPECT_GT(ndc.z, -1.0f);  // between the clip planes
    EXPECT_LT(ndc.z, 1.0f);
    // Points on the near and far planes map to the ends of the depth range.
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 fwd = camera->transform().forward();
    for (const auto& [distance, depth] :
         {std::pair{camera->nearClipPlane, -1.0f}, std::pair{camera->farClipPlane, 1.0f}}) {
      const glm::vec4 c = clipFromWorld * glm::vec4(eye + fwd * distance, 1.0f);
      EXPECT_NEAR(c.z / c.w, depth, 1e-3f);
    }
  }
}

TEST_F(CameraTest, TargetTextureDecidesTheAspect) {
  Camera* camera = MakeCamera("portrait");
  EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
  engine::Screen::SetSize(1280, 720);
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
  // Once set, the texture replaces the screen for pixel sizes: 256 / 512 gives 0.5 and the centre
  // moves to (128, 256).
  camera->targetTexture = std::make_shared<engine::RenderTexture>(256, 512);
  EXPECT_EQ(camera->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  ExpectNear(camera->WorldToScreenPoint({0, 1, 0}), {128, 256, 10});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("ui");
  EXPECT_EQ(Camera::main(), nullptr);  // untagged

  Camera* first = MakeCamera("first");
  Camera* second = MakeCamera("second");
  second->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), second);
  // Tagged later but earlier in the hierarchy: it wins.
  first->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The steps build on each other: second is still inactive here, so destroying first below leaves
  // no camera to choose.
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  world.DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);

  ui->depth = 5;
  Camera* back = MakeCamera("back");
  back->depth = -1;
  // Untagged cameras are listed too, sorted by depth from -1 to 5 and not by creation. second is
  // missing because its object is inactive, first because it was destroyed.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, ui}));
}

}  // namespace
