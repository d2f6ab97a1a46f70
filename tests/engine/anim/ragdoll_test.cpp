/*
 * Checks how a ragdoll takes over a rig's limbs: it gathers their bodies and joints, carries them
 * along with the animation while kinematic, and lets them fall once simulated. The fixture gives
 * three limbs a box and a body, links them with joints and puts the clip player and the ragdoll on
 * the root. World time then drives both the animation and the physics, and a copied rig must end
 * up with limbs of its own.
 */
#include "engine/anim/ragdoll.h"

#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

using engine::Rigidbody;

namespace {

// The rig with boxes on hips, spine and left arm, the spine on a character joint to the hips
// and the arm hinged to the spine; a clip lifts the hips.
class RagdollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    // Physics steps are as long as frames, so the two advance together.
    engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    rig = anim_test::MakeRig(world);
    // The hips sit at the root's origin, so their world height starts at 1.
    rig.root->transform().SetPosition({0, 1, 0});
    rig.spine->transform().SetLocalPosition({0, 0.5f, 0});
    rig.armL->transform().SetLocalPosition({0.4f, 0.3f, 0});
    hips = Limb(rig.hips);
    spine = Limb(rig.spine);
    arm = Limb(rig.armL);
    auto* character = spine->gameObject().AddComponent<engine::CharacterJoint>();
    character->connectedBody = hips;
    // The anchor is in the spine's space: half of the 0.5 offset down, it lies midway between
    // spine and hips.
    character->anchor = {0, -0.25f, 0};
    auto* hinge = arm->gameObject().AddComponent<engine::HingeJoint>();
    hinge->connectedBody = spine;
    hinge->anchor = {-0.2f, 0, 0};
    hinge->axis = {0, 0, 1};
    player = rig.root->AddComponent<engine::ClipPlayer>();
    ragdoll = rig.root->AddComponent<engine::Ragdoll>();
  }
  static Rigidbody* Limb(engine::GameObject* limb) {
    limb->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.4f, 0.3f};
    auto* body = limb->AddComponent<Rigidbody>();
    // Starting from non-kinematic bodies makes the later kinematic check depend on the ragdoll's
    // work.
    body->isKinematic = false;  // the ragdoll makes them follow the animation
    return body;
  }
  float SpineToHips() const {
    return glm::length(rig.spine->transform().position() - rig.hips->transform().position());
  }

  engine::World world;
  anim_test::Rig rig;
  Rigidbody* hips = nullptr;
  Rigidbody* spine = nullptr;
  Rigidbody* arm = nullptr;
  engine::ClipPlayer* player = nullptr;
  engine::Ragdoll* ragdoll = nullptr;
};

TEST_F(RagdollTest, CollectsTheLimbsWithTheirJointsAndStartsKinematic) {
  // The expected order runs from parent to child: hips, spine, arm. The hips have no joint because
  // nothing in the rig holds them.
  const std::vector<engine::RagdollBone> bones = ragdoll->bones();
  ASSERT_EQ(bones.size(), 3u);
  EXPECT_EQ(bones[0].body, hips);
  EXPECT_EQ(bones[0].joint, nullptr);
  EXPECT_EQ(bones[1].joint.Get(), spine->gameObject().GetComponent<engine::Joint>());
  EXPECT_EQ(bones[2].body, arm);
  EXPECT_TRUE(ragdoll->isKinematic());
  for (const auto& b : bones) EXPECT_TRUE(b.body->isKinematic);
}

TEST_F(RagdollTest, KinematicLimbsFollowTheAnimationThenFallWhenSimulated) {
  auto lift = std::make_shared<engine::Clip>("lift", 1.0f, false);
  lift->AddPositionCurve("Hips", {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}});
  player->Play(lift, 0.0f);
  // Halfway through the clip the hips are lifted by 0.5 above the root at height 1, hence 1.5.
  world.AdvanceSeconds(0.5f);
  EXPECT_NEAR(rig.hips->transform().position().y, 1.5f, 0.02f);  // no fall under gravity
  EXPECT_NEAR(hips->position().y, 1.5f, 0.05f);                  // the body is carried along
  // Measured before the fall, so the joint is judged against the distance the limbs were handed
  // over with.
  const float rest = SpineToHips();

  ragdoll->Simulate();
  // A clip player left enabled would go on writing the hips' position against the simulation.
  EXPECT_FALSE(player->enabled());
  EXPECT_FALSE(ragdoll->isKinematic());
  const float before = rig.hips->transform().position().y;
  world.AdvanceSeconds(0.5f);
  EXPECT_LT(rig.hips->transform().position().y, before - 0.5f);  // falling
  EXPECT_NEAR(SpineToHips(), rest, 0.05f);                       // the joint holds

  ragdoll->SetKinematic(true);
  // One step lets the switch back to kinematic take effect before the reference height is read.
  world.Step();
  const float held = rig.hips->transform().position().y;
  world.AdvanceSeconds(0.5f);
  EXPECT_FLOAT_EQ(rig.hips->transform().position().y, held);
}

TEST_F(RagdollTest, ACopiedFighterRagdollsItsOwnLimbs) {
  // Beside the original, whose kinematic limbs would hold it up.
  engine::GameObject* copy = world.Instantiate(*rig.root, {5, 1, 0}, glm::quat(1, 0, 0, 0));
  auto* copied = copy->GetComponent<engine::Ragdoll>();
  const std::vector<engine::RagdollBone> bones = copied->bones();
  ASSERT_EQ(bones.size(), 3u);
  // A copy that still pointed at the original's bodies would pass the size check but fail here.
  for (const auto& b : bones)
    EXPECT_TRUE(b.body->gameObject().transform().IsChildOf(copy->transform()));
  copied->Simulate();
  world.AdvanceSeconds(0.5f);
  // The copy's hips also start at height 1, so this asks for a drop of more than 0.5.
  EXPECT_LT(copy->transform().Find("Hips")->position().y, 0.5f);
  EXPECT_NEAR(rig.hips->transform().position().y, 1.0f, 1e-4f);  // the original stays put
}

}  // namespace
