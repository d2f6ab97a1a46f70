/*
 * Checks how a body is carried by another object and then thrown. The fixture gives the hips a
 * collider, a rigidbody and the follower, and names the hand as the target; the tests then switch
 * between following, disabled and thrown, and step the world so that each change reaches the
 * transforms.
 */
#include "game/fight/follower_late.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"

namespace {

class FollowerLateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    hips->AddComponent<engine::SphereCollider>();
    body = hips->AddComponent<engine::Rigidbody>();
    // Without gravity the only push on the body is the one from Force, and a kinematic body would
    // not react to it.
    body->useGravity = false;
    body->isKinematic = false;
    follower = hips->AddComponent<game::FollowerLate>();
    hand->transform().SetPosition({1.0f, 2.0f, 3.0f});
    follower->Set(hand);
  }

  engine::World world;
  engine::GameObject* hips = world.CreateObject("Hips");
  engine::GameObject* hand = world.CreateObject("Hand");
  engine::Rigidbody* body = nullptr;
  game::FollowerLate* follower = nullptr;
};

TEST_F(FollowerLateTest, CopiesTheHandsPoseOnlyWhileFollowing) {
  world.Step();
  EXPECT_EQ(hips->transform().position(), glm::vec3(0.0f)) << "set, but not yet following";
  follower->Follow();
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  hand->transform().SetRotation(turned);
  world.Step();
  EXPECT_EQ(hips->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
  // A quaternion and its negation are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_GT(std::abs(glm::dot(hips->transform().rotation(), turned)), 0.99999f);

  // Disabling the follower ends the carrying: the hand moves on alone.
  follower->SetEnabled(false);
  hand->transform().SetPosition({5.0f, 0.0f, 0.0f});
  world.Step();
  EXPECT_NE(hips->transform().position().x, 5.0f);
}

// The hand stands at z = 3 and the hips start at 0, so a z above 3 needs both the carrying and the
// throw.
TEST_F(FollowerLateTest, AForceReleasesTheHipsAndThrowsThemForward) {
  follower->Follow();
  world.Step();
  follower->Force(600.0f);
  EXPECT_FALSE(follower->following());
  world.StepFrames(3);
  EXPECT_GT(body->velocity().z, 1.0f);
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
  EXPECT_GT(hips->transform().position().z, 3.0f) << "it flies from where the hand held it";
}

}  // namespace
