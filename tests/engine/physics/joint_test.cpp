/*
 * Builds small jointed assemblies in a physics world, lets them move for a few seconds and
 * measures whether the joined points stayed together. The chain fixture hangs two hinged links
 * from a kinematic anchor, and its tests simulate it, pose it by hand or limit its swing. Further
 * tests cover a fixed joint, a character joint tied to the world and joints inside a copied
 * prefab. Positions are compared with tolerances, since the solver does not hold joints exactly.
 */
#include "engine/physics/joint.h"

#include <gtest/gtest.h>

#include "engine/physics/character_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

// A chain hanging from a kinematic anchor: two 1 m links along +X, hinged about Z at their
// left ends, so gravity swings them down in the XY plane.
class ChainTest : public PhysicsTest {
 protected:
  // The bodies are made from the anchor outwards because each link needs the body it hangs from.
  void SetUp() override {
    PhysicsTest::SetUp();
    GameObject* a = Object("anchor", {0, 0, 0});
    a->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    anchor = a->AddComponent<Rigidbody>();
    anchor->isKinematic = true;
    first = Link("first", {1, 0, 0}, anchor);
    second = Link("second", {2, 0, 0}, first);
  }
  // The hinge sits at the link's left end in its own space. For the link at x = 2 that is x = 1.5,
  // which is also the right end of the link at x = 1, so the joint starts without any error.
  Rigidbody* Link(const std::string& name, const glm::vec3& at, Rigidbody* to) {
    GameObject* o = Object(name, at);
    o->AddComponent<engine::BoxCollider>()->size = {1, 0.2f, 0.2f};
    auto* body = o->AddComponent<Rigidbody>();
    auto* hinge = o->AddComponent<engine::HingeJoint>();
    hinge->connectedBody = to;
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 0, 1};
    return body;
  }
  static glm::vec3 LeftEnd(const Rigidbody* link) {
    return link->transform().TransformPoint({-0.5f, 0, 0});
  }
  static glm::vec3 RightEnd(const Rigidbody* link) {
    return link->transform().TransformPoint({0.5f, 0, 0});
  }
  // A swinging chain drifts a few centimetres at the joints (the solver corrects position
  // errors a step late); a joint that lets go would drift metres.
  static constexpr float kDrift = 0.05f;
  void ExpectHeldTogether() {
    // The first hinge turns about (0.5, 0, 0), where the link's left end was at the start, and not
    // about the anchor's centre at the origin.
    EXPECT_LT(glm::length(LeftEnd(first) - glm::vec3(0.5f, 0, 0)), kDrift);
    EXPECT_LT(glm::length(LeftEnd(second) - RightEnd(first)), kDrift);
    for (const Rigidbody* link : {first, second})
      EXPECT_NEAR(link->transform().position().z, 0.0f, 1e-3f);  // only turns about Z
  }

  Rigidbody* anchor = nullptr;
  Rigidbody* first = nullptr;
  Rigidbody* second = nullptr;
};

TEST_F(ChainTest, SimulatedChainSwingsDownAndHoldsTogether) {
  // Looks at the chain every half second, so a joint that parts during the swing is noticed and
  // not only one that is apart at the end.
  for (int i = 0; i < 4; ++i) {
    world.AdvanceSeconds(0.5f);
    ExpectHeldTogether();
  }
  EXPECT_LT(second->transform().position().y, -0.5f);  // it swung down
  EXPECT_NE(first->gameObject().GetComponent<engine::HingeJoint>()->angle(), 0.0f);
  EXPECT_TRUE(first->gameObject().GetComponent<engine::HingeJoint>()->active());
}

TEST_F(ChainTest, KinematicChainFollowsAnimationUntilSwitchedToSimulation) {
  // With the anchor kinematic as well, no body is left for the joints to move, so they report
  // inactive and gravity changes nothing.
  for (Rigidbody* link : {first, second}) link->isKinematic = true;
  world.AdvanceSeconds(0.5f);
  EXPECT_EQ(second->transform().position(), glm::vec3(2, 0, 0));
  EXPECT_FALSE(first->gameObject().GetComponent<engine::HingeJoint>()->active());  // resting
  // "Animation" lifts the whole arm; the joint frames were made in the rest pose.
  anchor->transform().SetPosition({0, 1, 0});
  first->transform().SetPosition({1, 1, 0});
  second->transform().SetPosition({2, 1, 0});
  // Steps once while the links are still kinematic, so the moved poses are taken in before
  // simulation starts.
  world.Step();
  for (Rigidbody* link : {first, second}) link->isKinematic = false;
  world.AdvanceSeconds(1.0f);
  // The whole arm was raised by 1, so the first pivot is now expected at (0.5, 1, 0).
  EXPECT_LT(glm::length(LeftEnd(first) - glm::vec3(0.5f, 1, 0)), kDrift);
  EXPECT_LT(glm::length(LeftEnd(second) - RightEnd(first)), kDrift);
  // The second link started at height 1, so ending below 0.5 shows that it really swings after the
  // switch.
  EXPECT_LT(second->transform().position().y, 0.5f);
}

TEST_F(ChainTest, HingeLimitsStopTheSwing) {
  auto* hinge = first->gameObject().GetComponent<engine::HingeJoint>();
  ASSERT_NE(hinge, nullptr);
  hinge->useLimits = true;
  hinge->limits = {-20.0f, 20.0f};
  world.AdvanceSeconds(2.0f);
  // The limit is 20 degrees and the other 5 are slack for the solver. Without limits the link
  // would swing far past this.
  EXPECT_LE(std::abs(hinge->angle()), 25.0f);
  ExpectHeldTogether();
}

TEST_F(PhysicsTest, FixedJointKeepsTheRelativePose) {
  GameObject* base = Object("base", {0, 5, 0});
  base->AddComponent<engine::BoxCollider>();
  auto* baseBody = base->AddComponent<Rigidbody>();
  baseBody->isKinematic = true;
  GameObject* arm = Object("arm", {0, 5, 2});
  arm->AddComponent<engine::BoxCollider>();
  arm->AddComponent<Rigidbody>();
  arm->AddComponent<engine::FixedJoint>()->connectedBody = baseBody;
  world.AdvanceSeconds(1.0f);
  // The arm's own body is dynamic, so without the joint it would fall by metres within this
  // second.
  EXPECT_LT(glm::length(arm->transform().position() - glm::vec3(0, 5, 2)), 0.05f);
}

TEST_F(PhysicsTest, CharacterJointWithNoBodyHangsFromTheWorld) {
  GameObject* limb = Object("limb", {0, 3, 0});
  limb->AddComponent<engine::CapsuleCollider>();  // 2 m along Y
  limb->AddComponent<Rigidbody>();
  // No connectedBody is set, which ties the limb to a fixed point in the world.
  auto* joint = limb->AddComponent<engine::CharacterJoint>();
  joint->anchor = {0, 1, 0};  // the top end, at (0, 4, 0) in the world
  joint->axis = {0, 1, 0};
  joint->swingAxis = {1, 0, 0};
  // A velocity change ignores mass, so the limb starts sideways at 3 m/s whatever it weighs and is
  // driven towards its swing limit.
  limb->GetComponent<Rigidbody>()->AddForce({3, 0, 0}, engine::ForceMode::VelocityChange);
  world.AdvanceSeconds(2.0f);
  EXPECT_LT(glm::length(limb->transform().TransformPoint({0, 1, 0}) - glm::vec3(0, 4, 0)), 0.05f);
  // Swing limited to 40 degrees from hanging straight.
  const float tilt = glm::degrees(std::acos(glm::dot(limb->transform().up(), glm::vec3(0, 1, 0))));
  // Leaves 6 degrees above the 40 degree limit for solver error.
  EXPECT_LT(tilt, 46.0f);
}

TEST_F(PhysicsTest, CopiedRagdollJointsConnectInsideTheCopy) {
  // The hinge in the prefab points at the prefab's own torso. Copying has to redirect that
  // reference to the copied torso, or the arm would be joined to a body outside the world.
  auto prefab = GameObject::CreateDetached("ragdoll");
  prefab->AddComponent<engine::SphereCollider>();
  auto* torso = prefab->AddComponent<Rigidbody>();
  torso->isKinematic = true;
  GameObject* arm = prefab->AddChild("arm");
  arm->transform().SetLocalPosition({1, 0, 0});
  arm->AddComponent<engine::SphereCollider>();
  arm->AddComponent<Rigidbody>();
  auto* hinge = arm->AddComponent<engine::HingeJoint>();
  hinge->connectedBody = torso;
  hinge->anchor = {-0.5f, 0, 0};
  hinge->axis = {0, 0, 1};

  // The quaternion takes w first, so this is no rotation. The copied arm lands at (1, 5, 0), which
  // puts its hinge at (0.5, 5, 0).
  GameObject* copy = world.Instantiate(*prefab, {0, 5, 0}, glm::quat(1, 0, 0, 0));
  Rigidbody* copiedTorso = copy->GetComponent<Rigidbody>();
  auto* copiedHinge = copy->transform().GetChild(0).gameObject().GetComponent<engine::HingeJoint>();
  ASSERT_NE(copiedHinge, nullptr);
  EXPECT_EQ(copiedHinge->connectedBody.Get(), copiedTorso);
  EXPECT_EQ(copiedHinge->anchor, glm::vec3(-0.5f, 0, 0));
  world.AdvanceSeconds(1.0f);
  EXPECT_TRUE(copiedHinge->active());
  const glm::vec3 pivot = copiedHinge->transform().TransformPoint({-0.5f, 0, 0});
  EXPECT_LT(glm::length(pivot - glm::vec3(0.5f, 5, 0)), 0.02f);
}

}  // namespace
}  // namespace physics_test
