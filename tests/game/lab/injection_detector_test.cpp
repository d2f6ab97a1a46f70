#include "game/lab/injection_detector.h"

#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"
#include "game/body/body_getter.h"
#include "game/body/material_changer.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/lab/injection_controller.h"
#include "game/lab/input_manager.h"

namespace {

using game::BodyType;
using game::InjectionDetector;
using game::InputManager;
using game::InputType;

constexpr glm::vec4 kTo{1.0f, 0.4f, 0.4f, 1.0f};
constexpr glm::vec4 kFrom{1.0f, 1.0f, 1.0f, 1.0f};

// A syringe over one body part, at a level outside the tutorial (`Level` in the save).
class InjectionDetectorTest : public ::testing::Test {
 protected:
  explicit InjectionDetectorTest(int level = 3) : h({{"level", level}}) {}

  void SetUp() override {
    auto& w = h.world();
    auto* frame = w.CreateObject("GameController")->AddComponent<game::GameController>();
    frame->_core = &core;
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
    sensor->colorTo = kTo;
    sensor->colorFrom = kFrom;
    drag = w.CreateObject("Drag")->AddComponent<game::InjectionController>();
    sensor->_injectionController = drag;
    part = AddPart("Arms", {0, 0, 3}, BodyType::ARMS);
    h.Frame();
    input->SetType(InputType::INJECTION);
  }

  // A body part as the body template makes one: a tinted renderer, the part marker and (unless
  // asked otherwise) the colour keeper.
  engine::GameObject* AddPart(const std::string& name, const glm::vec3& at, BodyType type,
                              bool tinted = true) {
    engine::GameObject* o = h.world().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(skin);
    o->AddComponent<game::BodyGetter>()->_bodyType = type;
    if (tinted) o->AddComponent<game::MaterialChanger>();
    return o;
  }
  static glm::vec4 Colour(engine::GameObject* o) {
    return o->GetComponent<engine::SkinnedMeshRenderer>()->material()->color();
  }
  void MoveAway(engine::GameObject* o) { o->transform().SetPosition({50, 0, 3}); }

  engine::testing::Harness h;
  game::CoreOptions core;
  std::shared_ptr<engine::Material> skin = std::make_shared<engine::Material>("Standard", "skin");
  game::InjectionController* drag = nullptr;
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

TEST_F(InjectionDetectorTest, AColliderWithoutAPartMarkerCountsAsNoHit) {
  MoveAway(part);
  engine::GameObject* wall = h.world().CreateObject("Wall");
  wall->transform().SetPosition({0, 0, 2});
  wall->AddComponent<engine::BoxCollider>();
  h.Frame(3);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  EXPECT_TRUE(drip->isEmitting());
  EXPECT_FALSE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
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

// The highlight follows the tip: the part left goes back, the part reached lights up, and the
// prediction of the part reached would be shown in the same frame.
TEST_F(InjectionDetectorTest, TheTipPassingStraightToAnotherPartSwitchesTheHighlight) {
  engine::GameObject* legs = AddPart("Legs", {50, 0, 3}, BodyType::LEGS);
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kTo);
  MoveAway(part);
  legs->transform().SetPosition({0, 0, 3});
  h.Frame(2);
  EXPECT_EQ(sensor->HitObject(), legs);
  EXPECT_FALSE(drip->isEmitting());  // never between the two: the tip stayed on a part
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kFrom);
  EXPECT_EQ(Colour(legs), kTo);
}

TEST_F(InjectionDetectorTest, StayingOnAPartStartsNoNewTween) {
  h.Frame(2);
  h.Seconds(0.5f);
  const auto own = part->GetComponent<engine::SkinnedMeshRenderer>()->material();
  h.Frame(10);
  EXPECT_FALSE(engine::Tweens::IsTweening(own.get()));
  EXPECT_EQ(Colour(part), kTo);
}

TEST_F(InjectionDetectorTest, APartWithoutAColourKeeperIsSensedButNotTinted) {
  MoveAway(part);
  engine::GameObject* plain = AddPart("Head", {0, 0, 3}, BodyType::HEAD, false);
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(sensor->HitObject(), plain);
  EXPECT_EQ(Colour(plain), glm::vec4(1.0f));
  EXPECT_FALSE(drip->isEmitting());
}

TEST_F(InjectionDetectorTest, AReleaseOnAPartFreezesTheInputAndNamesThePart) {
  h.Frame(2);
  ASSERT_TRUE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::NONE);
  EXPECT_EQ(drag->bodyPart(), BodyType::ARMS);
  EXPECT_EQ(sensor->HitObject(), nullptr);
  h.Seconds(0.5f);
  EXPECT_EQ(Colour(part), kTo);  // the part stays lit: the morph replaces it
}

// The release in the frame the tip first reaches a part is judged on the cast before it.
TEST_F(InjectionDetectorTest, AReleaseOnTheFrameTheTipArrivesIsRefused) {
  MoveAway(part);
  h.Frame(2);
  part->transform().SetPosition({0, 0, 3});
  h.Frame();
  EXPECT_FALSE(sensor->isDetected());
  EXPECT_EQ(InputManager::Type(), InputType::INJECTION);
  h.Frame();
  EXPECT_TRUE(sensor->isDetected());
}

// The tutorial: no highlight and no drip stop; the tip still finds the part.
class InjectionDetectorTutorialTest : public InjectionDetectorTest {
 protected:
  InjectionDetectorTutorialTest() : InjectionDetectorTest(0) {}
};

TEST_F(InjectionDetectorTutorialTest, TheTipFindsThePartButNeitherTintsItNorStopsTheDrip) {
  h.Frame(2);
  h.Seconds(0.5f);
  EXPECT_EQ(sensor->HitObject(), part);
  EXPECT_EQ(Colour(part), glm::vec4(1.0f));
  EXPECT_TRUE(drip->isEmitting());
  const glm::vec3 up = needle->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::dot(up, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

}  // namespace
