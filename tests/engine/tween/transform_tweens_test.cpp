/*
 * Runs the shortcut tweens for position, scale and rotation on a parent and child, and compares
 * the transforms after whole tweens or at their halfway point. The parent sits away from the
 * origin, which keeps world and local results apart. Other tests check that the transform serves
 * as the key for finding its tweens, that destroying its object ends them, and that punches and
 * shakes return to the start.
 */
#include "engine/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Transform;
using engine::Tweens;

class TransformTweensTest : public tween_test::TweenFixture {
 protected:
  TransformTweensTest() {
    parent = &world.CreateObject("parent")->transform();
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    child = &world.CreateObject("child", parent)->transform();
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TransformTweensTest, WorldAndLocalMoves) {
  engine::DOMove(*child, {12.0f, 4.0f, 0.0f}, 0.5f);
  Frames(30);
  ExpectNear(child->position(), {12.0f, 4.0f, 0.0f});
  // World x 12 less the parent's 10 gives the local x of 2.
  ExpectNear(child->localPosition(), {2.0f, 4.0f, 0.0f});

  engine::DOLocalMove(*child, {0.0f, 0.0f, 3.0f}, 0.5f);
  // Runs together with the child's local move, whose result must not depend on the parent's
  // motion.
  engine::DOMoveX(*parent, 20.0f, 0.5f);
  Frames(30);
  ExpectNear(child->localPosition(), {0.0f, 0.0f, 3.0f});
  ExpectNear(parent->position(), {20.0f, 0.0f, 0.0f});

  engine::DOLocalMoveY(*child, -1.0f, 0.5f);
  engine::DOMoveZ(*parent, 5.0f, 0.5f);
  Frames(30);
  // The x and z values come from the earlier move; a single-axis tween must leave the other axes
  // alone.
  ExpectNear(child->localPosition(), {0.0f, -1.0f, 3.0f});
  ExpectNear(parent->position(), {20.0f, 0.0f, 5.0f});
}

TEST_F(TransformTweensTest, ScaleAndRotations) {
  engine::DOScale(*child, 2.0f, 0.5f).SetEase(Ease::Linear);
  const glm::vec3 quarterY(0.0f, 90.0f, 0.0f);
  engine::DOLocalRotate(*child, quarterY, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  ExpectNear(child->localScale(), glm::vec3(1.5f));
  EXPECT_NEAR(glm::degrees(glm::angle(child->localRotation())), 45.0f, 0.1f);
  Frames(15);
  const glm::quat end = glm::quat(glm::radians(quarterY));
  // A quaternion and its negative are the same rotation, so it is the absolute value of the dot
  // product that must be 1.
  EXPECT_NEAR(glm::abs(glm::dot(child->localRotation(), end)), 1.0f, 1e-5f);

  // Beyond 360: a full turn passes through the half turn, where the shorter arc would not move.
  Transform& spinner = world.CreateObject("spinner")->transform();
  engine::DOLocalRotate(spinner, {0.0f, 360.0f, 0.0f}, 1.0f, engine::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(glm::degrees(glm::angle(spinner.localRotation())), 180.0f, 0.5f);

  engine::DORotateQuaternion(*parent, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)),
                             0.5f);
  Frames(30);
  EXPECT_NEAR(glm::degrees(glm::angle(parent->rotation())), 90.0f, 0.1f);
}

TEST_F(TransformTweensTest, TransformIsTheKeyAndItsObjectTheGuard) {
  engine::DOScale(*child, 3.0f, 1.0f);
  engine::DOLocalMoveX(*child, 3.0f, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(child));
  EXPECT_EQ(Tweens::Kill(child), 2);
  EXPECT_FALSE(Tweens::IsTweening(child));

  // Destroying the object kills them quietly: nothing writes into the freed transform (the
  // sanitizer would catch it) and nothing calls back.
  bool called = false;
  engine::DOMove(*child, {1.0f, 1.0f, 1.0f}, 1.0f).OnKill([&] { called = true; });
  engine::Sequence s = Tweens::NewSequence().Append(engine::DOScale(*child, 2.0f, 1.0f));
  Frames(5);
  // Destroying the parent takes the child and its tweens with it.
  world.Destroy(&parent->gameObject());
  Frames(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::PlayingCount(), 1);  // the sequence plays on without its dead tween
  s.Complete();
}

TEST_F(TransformTweensTest, PunchesAndShakesEndExactlyWhereTheyStarted) {
  engine::Random::InitState(42);
  // None of these start values is a default, so a tween that ended at 0, 1 or identity would be
  // caught.
  child->SetLocalScale(glm::vec3(1.5f));
  child->SetLocalPosition({1.0f, 2.0f, 3.0f});
  child->SetLocalRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3))));
  const glm::vec3 scale = child->localScale();
  const glm::vec3 position = child->localPosition();
  const glm::quat rotation = child->localRotation();

  // Compares exactly, without the tolerance of ExpectNear: even a small rounding error left in the
  // transform fails.
  const auto check = [&] {
    EXPECT_EQ(child->localScale(), scale);
    EXPECT_EQ(child->localPosition(), position);
    EXPECT_EQ(child->localRotation(), rotation);
  };
  bool moved = false;
  engine::DOPunchScale(*child, glm::vec3(0.3f), 0.4f);
  engine::DOPunchPosition(*child, {0.0f, 1.0f, 0.0f}, 0.4f);
  // The update callback records that the rotation really changed on the way; otherwise a tween
  // that did nothing would pass the check.
  engine::DOPunchRotation(*child, {0.0f, 0.0f, 30.0f}, 0.4f).OnUpdate([&] {
    moved = moved || child->localRotation() != rotation;
  });
  // 24 frames at 60 per second are the full 0.4 s.
  Frames(24);
  EXPECT_TRUE(moved);
  check();

  // Cleared so that the shakes have to prove their own movement.
  moved = false;
  engine::DOShakeScale(*child, 0.4f, 0.2f);
  engine::DOShakePosition(*child, 0.4f, {1.0f, 1.0f, 0.0f});
  engine::DOShakeRotation(*child, 0.4f).OnUpdate([&] {
    moved = moved || child->localRotation() != rotation;
  });
  Frames(24);
  EXPECT_TRUE(moved);
  check();
}

}  // namespace
