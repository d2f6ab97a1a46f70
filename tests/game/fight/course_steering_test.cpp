// The runner's steering in a fight: the finger's axis moves the riders only while the run is
// on, not while the debug panel holds the finger, and the remote sensitivity sets the gain.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/sdk/remote_config.h"
#include "engine/spline/path_follower.h"
#include "game/fight/input_controller.h"
#include "tests/game/fight/fight_fixture.h"

namespace fight_test {
namespace {

class CourseSteeringTest : public FightTest {
 protected:
  // The remote value is handed over before the scenes load, because the controller takes its gain
  // by the end of the first frame. With no argument nothing is fetched and the default applies.
  void Ready(const char* sensitivity = nullptr) {
    if (sensitivity != nullptr) {
      nlohmann::json values;
      values["S_RUNNER_SENSITIVITY"] = sensitivity;
      engine::RemoteConfig::StartFetchOf(values, 0.0);
    }
    Laboratory();
    Fight(5);
    auto* track = world().CreateObject("Track")->AddComponent<engine::Spline>();
    track->SetPoints({{{0, 0, 0}, {0, 0, 40}}, {{0, 0, 40}, {0, 0, 40}}});
    fighterRider = player->gameObject().AddComponent<engine::PathFollower>();
    cameraRider = world().CreateObject("CameraRider")->AddComponent<engine::PathFollower>();
    for (engine::PathFollower* r : {fighterRider, cameraRider}) {
      r->spline = track;
      r->speed = 4.0f;
      r->Rebuild();
    }
    model = world().CreateObject("Model");
    GameObject* object = world().CreateObject("InputController");
    // The object stays off while its fields are filled, so the controller goes live with both
    // riders, the model and the tuning in place.
    object->SetActive(false);
    steering = object->AddComponent<game::InputController>();
    steering->_path = fighterRider;
    steering->_pathFollower = cameraRider;
    steering->_player = model;
    steering->speed = 0.25f;
    steering->limit = 1.0f;
    steering->cameraLimit = 0.5f;
    steering->offsetY = 0.01f;
    steering->lerpSpeed = 0.2f;
    object->SetActive(true);
    h.Frame();
  }
  // The axis is set again before each frame. The parameter's trailing underscore keeps it from
  // hiding the harness `h`, which the loop needs.
  void Push(float h_, int frames) {
    for (int i = 0; i < frames; ++i) {
      world().Service<engine::Input>().SetAxis("Horizontal", h_);
      h.Frame();
    }
  }
  game::InputController* steering = nullptr;
  engine::PathFollower* fighterRider = nullptr;
  engine::PathFollower* cameraRider = nullptr;
  GameObject* model = nullptr;
};

TEST_F(CourseSteeringTest, TheFingerSteersOnlyWhileTheRunIsOn) {
  Ready();
  Push(1.0f, 30);
  EXPECT_EQ(steering->step(), 0.0f) << "before the start";
  // The whole offset is compared: offsetY is 0.01, so even y staying at zero shows that nothing
  // was written to the rider yet.
  EXPECT_EQ(fighterRider->offset, glm::vec2(0.0f));

  fighterRider->Follow();
  cameraRider->Follow();
  Push(1.0f, 60);
  // The remote sensitivity's default, "medium", replaced the designer's gain at the first frame.
  EXPECT_FLOAT_EQ(steering->speed, 0.38f);
  // A full push for 60 frames is one second: 0.38 * 0.5 = 0.19, well inside the limit of 1.
  EXPECT_NEAR(steering->step(), 0.19f, 0.005f) << "half the gain in one second";
  EXPECT_NEAR(fighterRider->offset.x, steering->step(), 0.01f);
  // With cameraLimit at 0.5 and limit at 1 the camera goes half as far sideways, about 0.095 here.
  EXPECT_NEAR(cameraRider->offset.x, fighterRider->offset.x * 0.5f, 0.005f);
  // The sign is easy to get backwards: rotate() goes negative for a push to the right, while the
  // model's forward vector gains positive x.
  EXPECT_LT(steering->rotate(), -1.0f) << "a push right turns the model right";
  const glm::vec3 facing = model->transform().localRotation() * glm::vec3(0, 0, 1);
  EXPECT_GT(facing.x, 0.01f);

  Push(0.0f, 120);
  EXPECT_NEAR(steering->rotate(), 0.0f, 0.01f) << "no push: back to facing ahead";
  EXPECT_NEAR(steering->step(), 0.19f, 0.005f) << "and the lane kept";

  // The wait is capped at 1200 frames, twenty seconds, so a ride that never ends fails the test
  // instead of hanging it.
  ASSERT_TRUE(h.FramesUntil([&] { return !fighterRider->following(); }, 60 * 20));
  const glm::vec2 atTheEnd = fighterRider->offset;
  Push(-1.0f, 60);
  EXPECT_EQ(fighterRider->offset, atTheEnd) << "after the end";
}

TEST_F(CourseSteeringTest, TheDebugPanelKeepsTheFinger) {
  Ready();
  // Only the fighter's rider is started, so the panel is the one thing holding the steering back,
  // and the camera's ride isn't needed for it.
  fighterRider->Follow();
  game::GameController::Instance()->Visible(true);
  Push(1.0f, 30);
  EXPECT_EQ(steering->step(), 0.0f);
  game::GameController::Instance()->Visible(false);
  Push(1.0f, 30);
  EXPECT_GT(steering->step(), 0.0f);
}

TEST_F(CourseSteeringTest, TheRemoteSensitivitySetsTheGain) {
  struct Case {
    const char* text;
    float speed;
  };
  // "fast" is not a known word, so the 0.25 that Ready wrote must survive.
  for (const Case c : {Case{"low", 0.3f}, Case{"high", 0.46f}, Case{"fast", 0.25f}}) {
    SCOPED_TRACE(c.text);
    // SetUp runs once for all three cases, so the remote values and settings are cleared here
    // before each one.
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    Ready(c.text);
    EXPECT_FLOAT_EQ(steering->speed, c.speed);
  }
}

}  // namespace
}  // namespace fight_test
