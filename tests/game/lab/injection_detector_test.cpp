#include "game/lab/injection_detector.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/testing/harness.h"
#include "game/frame/update_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_manager.h"

namespace {

using game::InjectionDetector;
using game::InputManager;
using game::InputType;

class InjectionDetectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& w = h.world();
    w.CreateObject("UpdateManager")->AddComponent<game::UpdateManager>();
    input = w.CreateObject("Input")->AddComponent<InputManager>();
    engine::GameObject* syringe = w.CreateObject("Syringe");
    tariur = syringe->AddComponent<game::Tariur>();
    drip = syringe->AddChild("Drip")->AddComponent<engine::ParticleSystem>();
    tariur->_drip = {drip};
    pivot = syringe->AddChild("Pivot");
    pivot->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 20))));
    needle = pivot->AddChild("Needle");
    sensor = syringe->AddChild("Tip")->AddComponent<InjectionDetector>();
    sensor->_tariur = tariur;
    sensor->injection = needle;
    sensor->_rotation = pivot;
    sensor->rotationSpeed = 120.0f;  // the needle reaches its target in one frame
    sensor->startPosition = {0, 0, 0};
    part = AddPart("Arm", {0, 0, 3});
    h.Frame();
    input->SetType(InputType::INJECTION);
  }

  engine::GameObject* AddPart(const std::string& name, const glm::vec3& at) {
    engine::GameObject* o = h.world().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>();
    return o;
  }
  void MoveAway(engine::GameObject* o) { o->transform().SetPosition({50, 0, 3}); }

  engine::testing::Harness h;
  InputManager* input = nullptr;
  game::Tariur* tariur = nullptr;
  engine::ParticleSystem* drip = nullptr;
  engine::GameObject* pivot = nullptr;
  engine::GameObject* needle = nullptr;
  InjectionDetector* sensor = nullptr;
  engine::GameObject* part = nullptr;
};

// Each frame reads the cast the frame before scheduled: the sensor sees one frame late.
TEST_F(InjectionDetectorTest, TheCastIsReadOneFrameLater) {
  h.Frame();  // schedules
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Frame();  // reads it
  EXPECT_EQ(sensor->HitObject(), part);
  MoveAway(part);
  h.Frame();  // still the cast made with the part in place
  EXPECT_EQ(sensor->HitObject(), part);
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
}

TEST_F(InjectionDetectorTest, APendingCastIsDroppedWhenTheSensorIsReset) {
  h.Frame();
  sensor->ResUse();
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Frame();  // the cast of the frame after the reset
  EXPECT_EQ(sensor->HitObject(), part);
}

TEST_F(InjectionDetectorTest, AColliderDestroyedSinceTheCastCountsAsNoHit) {
  h.Frame();
  h.world().DestroyImmediate(part);
  h.Frame();
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, TheDripStopsOnAPartAndRestartsWhenTheTipLeavesIt) {
  ASSERT_TRUE(drip->isEmitting());
  h.Frame(2);
  EXPECT_FALSE(drip->isEmitting());
  h.Frame(5);  // staying on the part changes nothing
  EXPECT_FALSE(drip->isEmitting());
  MoveAway(part);
  h.Frame(2);
  EXPECT_TRUE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, TheNeedleTurnsTowardTheSurfaceAndBackToRest) {
  sensor->defaultRotation = {0, 0, -30};
  h.Frame(2);
  const glm::vec3 up = needle->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);  // the face toward the tip
  MoveAway(part);
  h.Frame(2);
  const glm::quat rest = glm::quat(glm::radians(glm::vec3(0, 0, -30)));
  EXPECT_NEAR(std::abs(glm::dot(needle->transform().rotation(), rest)), 1.0f, 1e-4f);
}

TEST_F(InjectionDetectorTest, TheNeedleTurnsByFrameTimeTimesItsSpeed) {
  sensor->rotationSpeed = 6.0f;  // a tenth of the way per frame
  h.Frame(2);
  const glm::quat from = glm::quat(glm::radians(glm::vec3(0, 0, 20)));
  const glm::quat target = glm::rotation(glm::vec3(0, 1, 0), glm::vec3(0, 0, -1));
  // The first frame has no hit yet and turns toward the rest orientation.
  const glm::quat afterFirst = glm::slerp(from, glm::quat(1, 0, 0, 0), 0.1f);
  const glm::quat expected = glm::slerp(afterFirst, target, 0.1f);
  EXPECT_NEAR(std::abs(glm::dot(needle->transform().rotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(InjectionDetectorTest, OutsideTheInjectionModeNothingIsCastOrChanged) {
  input->SetType(InputType::SLIDE);
  const glm::quat before = needle->transform().rotation();
  h.Frame(5);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
  EXPECT_EQ(needle->transform().rotation(), before);
}

TEST_F(InjectionDetectorTest, TheResetPutsTheSensorAndPivotBack) {
  sensor->transform().SetPosition({1, 2, -1});
  pivot->transform().SetLocalPosition({0.3f, 0, 0});
  pivot->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  sensor->ResUse();
  EXPECT_EQ(sensor->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(pivot->transform().localPosition(), glm::vec3(0.0f));
  const glm::quat start = glm::quat(glm::radians(glm::vec3(0, 0, 20)));
  EXPECT_NEAR(std::abs(glm::dot(pivot->transform().localRotation(), start)), 1.0f, 1e-5f);
}

}  // namespace
