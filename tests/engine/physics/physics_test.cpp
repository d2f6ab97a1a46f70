/*
 * Checks ray casts, overlap spheres and collider bounds against scenes whose distances can be
 * worked out by hand. Most tests query straight after building or changing the scene, without a
 * step, because a query must see the current transforms, layers, enabled states and collider
 * fields. Two tables drive the repetitive parts: RaycastTable shoots many rays into one scene, and
 * Absence hides and shows a blocker in several ways. The remaining tests cover result order,
 * degenerate input and copied objects.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;

constexpr float kTol = 1e-4f;

// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// ---- Ray casts ---------------------------------------------------------------------------

struct RayCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 direction;
  float maxDistance;
  uint32_t mask;
  QueryTriggerInteraction triggers;
  const char* expected;  // "" for a miss
  // Measured in world units along the normalised direction. Not looked at when a miss is expected,
  // and neither is `normal`.
  float distance;
  glm::vec3 normal;
};

// Along +Z from the origin: a trigger, a plate on "Ignore Raycast", a box, an "Enemy" sphere.
// Off to the side: a standing capsule and a scaled box turned 45 degrees.
class RaycastTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Layer 8 appears as `1u << 8` in the masks of the table.
    LayerMask::Define(8, "Enemy");
    // A unit box at z = 2, so its near face is at 1.5, in front of everything else on the axis.
    Box("zone", {0, 0, 2})->isTrigger = true;
    // 0.2 thick around z = 3.5: the near face is at 3.4, between the zone and the box.
    Box("plate", {0, 0, 3.5f}, {1, 1, 0.2f})->gameObject().SetLayer(2);
    Box("box", {0, 0, 5});
    Sphere("ball", {0, 0, 10})->gameObject().SetLayer(8);
    auto* capsule = Object("capsule", {3, 0, 0})->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.5f;
    // The height includes the caps: the top is at y = 1, and the upper cap is centred at y = 0.5.
    capsule->height = 2.0f;
    GameObject* turned = Object("turned", {-5, 0, 0});
    turned->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    // Doubles the unit box to edges of 2. Turned by 45 degrees, its corners reach sqrt(2) = 1.414
    // from the centre along X and Z.
    turned->transform().SetLocalScale(glm::vec3(2.0f));
    turned->AddComponent<engine::BoxCollider>();
  }
};

constexpr uint32_t kAll = LayerMask::kEverything;
// Leaves out layer 2, so rays with this mask pass through the plate.
constexpr uint32_t kDefaultMask = Physics::kDefaultRaycastLayers;
constexpr auto kUseGlobal = QueryTriggerInteraction::UseGlobal;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr float kInf = Physics::kInfinity;

// OffCentreOnTheSphere passes 0.3 beside the centre of a ball of radius 0.5, which leaves a depth
// of sqrt(0.25 - 0.09) = 0.4: the hit is at 10 - 0.4 = 9.6 and the normal is (0.3, 0, -0.4) / 0.5.
// CapsuleCapOffAxis is the same sum on the upper cap: y = 0.5 + 0.4 = 0.9, so 4.1 from y = 5.
// TurnedAndScaledBox runs 0.5 beside the centre, where the slanted face lies at 1.414214 - 0.5 =
// 0.914214 before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTable,
    ::testing::Values(
        RayCase{"TriggerFirstByDefault",
                {0, 0, 0},
                {0, 0, 1},
                kInf,
                kDefaultMask,
                kUseGlobal,
                "zone",
                1.5f,
                {0, 0, -1}},
        RayCase{"IgnoringTriggersDefaultMaskSkipsIgnoreRaycast",
                {0, 0, 0},
                {0, 0, 1},
                kInf,
                kDefaultMask,
                kIgnore,
                "box",
                4.5f,
                {0, 0, -1}},
        RayCase{"FullMaskSeesIgnoreRaycastLayer",
                {0, 0, 0},
                {0, 0, 1},
                kInf,
                kAll,
                kIgnore,
                "plate",
                3.4f,
                {0, 0, -1}},
        RayCase{"MaskOfOneLayer",
                {0, 0, 0},
                {0, 0, 1},
                kInf,
                1u << 8,
                kCollide,
                "ball",
                9.5f,
                {0, 0, -1}},
        RayCase{"ShortOfTheBox", {0, 0, 0}, {0, 0, 1}, 4.4f, kDefaultMask, kIgnore, "", 0, {}},
        RayCase{"MaxDistanceIsInclusive",
                {0, 0, 0},
                {0, 0, 1},
                4.5f,
                kDefaultMask,
                kIgnore,
                "box",
                4.5f,
                {0, 0, -1}},
        RayCase{"UnnormalisedDirectionMeasuresInMetres",
                {0, 0, 0},
                {0, 0, 7},
                kInf,
                kDefaultMask,
                kIgnore,
                "box",
                4.5f,
                {0, 0, -1}},
        RayCase{"Backwards", {0, 0, 0}, {0, 0, -1}, kInf, kAll, kCollide, "", 0, {}},
        RayCase{"FromTheOtherSide",
                {0, 0, 7},
                {0, 0, -1},
                kInf,
                kAll,
                kCollide,
                "box",
                1.5f,
                {0, 0, 1}},
        RayCase{"StartingInsideDoesNotHitThatShape",
                {0, 0, 5},
                {0, 0, 1},
                kInf,
                kAll,
                kIgnore,
                "ball",
                4.5f,
                {0, 0, -1}},
        RayCase{"OffCentreOnTheSphere",
                {0.3f, 0, 0},
                {0, 0, 1},
                kInf,
                1u << 8,
                kIgnore,
                "ball",
                9.6f,
                {0.6f, 0, -0.8f}},
        RayCase{
            "CapsuleSide", {0, 0, 0}, {1, 0, 0}, kInf, kAll, kIgnore, "capsule", 2.5f, {-1, 0, 0}},
        RayCase{
            "CapsuleCap", {3, 5, 0}, {0, -1, 0}, kInf, kAll, kIgnore, "capsule", 4.0f, {0, 1, 0}},
        RayCase{"CapsuleCapOffAxis",
                {3.3f, 5, 0},
                {0, -1, 0},
                kInf,
                kAll,
                kIgnore,
                "capsule",
                4.1f,
                {0.6f, 0.8f, 0}},
        RayCase{"TurnedAndScaledBox",
                {-4.5f, 0, -10},
                {0, 0, 1},
                kInf,
                kAll,
                kIgnore,
                "turned",
                10.0f - 0.914214f,
                {0.707107f, 0, -0.707107f}}),
    CaseName);

TEST_P(RaycastTable, NearestHit) {
  const RayCase& c = GetParam();
  engine::RaycastHit hit;
  const bool found = Physics::Raycast(c.from, c.direction, hit, c.maxDistance, c.mask, c.triggers);
  // Made into a string so that the text is compared, not the pointer.
  if (std::string(c.expected).empty()) {
    EXPECT_FALSE(found);
    // A miss has to leave the hit without a collider, as well as return false.
    EXPECT_EQ(hit.collider(), nullptr);
    return;
  }
  ASSERT_TRUE(found);
  ASSERT_NE(hit.collider(), nullptr);
  EXPECT_EQ(hit.collider()->name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, kTol);
  ExpectNear(hit.normal, c.normal);
  // Works the point out again from the unit direction. With {0, 0, 7} a distance counted in
  // lengths of the given vector would put it elsewhere.
  ExpectNear(hit.point, c.from + glm::normalize(c.direction) * c.distance);
  EXPECT_EQ(hit.transform(), &hit.collider()->transform());
}

TEST_F(PhysicsTest, GlobalSettingDecidesWhetherRaysHitTriggers) {
  Box("zone", {0, 0, 2})->isTrigger = true;
  Box("box", {0, 0, 5});
  // FirstHit leaves the trigger mode open, so it follows the setting: triggers are hit to begin
  // with.
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "zone");
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "box");
  engine::RaycastHit hit;
  // A mode passed in the call wins over the global setting, which is still off here.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInf, kAll, kCollide));
  EXPECT_EQ(hit.collider()->name(), "zone");
}

// The boxes and the sphere are created out of order along the ray, so creation order cannot pass
// for nearest first. "aside" lies 5 to the side and must not be listed.
TEST_F(PhysicsTest, RaycastAllListsEveryColliderNearestFirst) {
  Box("far", {0, 0, 9});
  Box("near", {0, 0, 3});
  Sphere("middle", {0, 0, 6});
  Box("aside", {5, 0, 6});
  const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider()->name(), "near");
  EXPECT_EQ(hits[1].collider()->name(), "middle");
  EXPECT_EQ(hits[2].collider()->name(), "far");
  // The sphere's centre is at 6 and its radius is 0.5.
  EXPECT_NEAR(hits[1].distance, 5.5f, kTol);
  // The nearest face is at 2.5, beyond this range.
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 2.0f).empty());
}

// The box is straight ahead in each call, so a valid ray would hit it. A zero direction, a
// negative range and a NaN component must each give a plain miss.
TEST_F(PhysicsTest, DegenerateRaysHitNothing) {
  Box("box", {0, 0, 0});
  engine::RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, -1.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, NAN}, hit));
}

// ---- What takes part ---------------------------------------------------------------------

struct AbsenceCase {
  const char* name;
  // Colliders on a body are parts of its compound shape, while others stand alone, so hiding is
  // tried in both situations.
  bool onBody;                                 // the blocker is a compound child of a body
  void (*hide)(engine::BoxCollider& blocker);  // takes the blocker out
  void (*show)(engine::BoxCollider& blocker);  // puts it back
};

class Absence : public PhysicsTest, public ::testing::WithParamInterface<AbsenceCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, Absence,
    ::testing::Values(
        AbsenceCase{"DisabledCollider", false, [](engine::BoxCollider& b) { b.SetEnabled(false); },
                    [](engine::BoxCollider& b) { b.SetEnabled(true); }},
        AbsenceCase{"InactiveObject", false,
                    [](engine::BoxCollider& b) { b.gameObject().SetActive(false); },
                    [](engine::BoxCollider& b) { b.gameObject().SetActive(true); }},
        AbsenceCase{"InactiveParent", false,
                    [](engine::BoxCollider& b) { b.gameObject().parentObject()->SetActive(false); },
                    [](engine::BoxCollider& b) { b.gameObject().parentObject()->SetActive(true); }},
        AbsenceCase{"ZeroScale", false,
                    [](engine::BoxCollider& b) {
                      // One axis at zero is enough to take the box out.
                      b.transform().SetLocalScale({1, 0, 1});
                    },
                    [](engine::BoxCollider& b) {
                      b.transform().SetLocalScale({1, 1, 1});
                    }},
        AbsenceCase{"ZeroScaleOfParent", false,
                    [](engine::BoxCollider& b) {
                      // The blocker's own scale stays 1; it vanishes through the scale it
                      // inherits.
                      b.gameObject().parentObject()->transform().SetLocalScale(glm::vec3(0.0f));
                    },
                    [](engine::BoxCollider& b) {
                      b.gameObject().parentObject()->transform().SetLocalScale(glm::vec3(1.0f));
                    }},
        AbsenceCase{"DisabledOnBody", true, [](engine::BoxCollider& b) { b.SetEnabled(false); },
                    [](engine::BoxCollider& b) { b.SetEnabled(true); }},
        AbsenceCase{"ZeroScaleOnBody", true,
                    [](engine::BoxCollider& b) {
                      b.transform().SetLocalScale({0, 0, 0});
                    },
                    [](engine::BoxCollider& b) {
                      b.transform().SetLocalScale({1, 1, 1});
                    }}),
    CaseName);

TEST_P(Absence, NeverHitWhileAbsentAndHitAgainWhenBack) {
  // Its near face is at 9.5, behind the blocker. A ray that gets past the blocker then reports
  // "backstop", which tells a hidden blocker from a query that finds nothing at all.
  Box("backstop", {0, 0, 10});
  GameObject* holder = Object("holder", {0, 0, 5});
  if (GetParam().onBody) holder->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // Given no position of its own, so it sits at the holder's, z = 5.
  GameObject* part = world.CreateObject("blocker", &holder->transform());
  auto* blocker = part->AddComponent<engine::BoxCollider>();
  // Shows that the blocker is in the way to begin with; without this the checks below could pass
  // for the wrong reason.
  ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "blocker");

  GetParam().hide(*blocker);
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");
  // Overlaps must agree with rays; this small sphere sits right at the blocker's centre.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 0.1f).empty());
  // Stepping must not bring the hidden collider back into the world.
  world.StepFrames(3);
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "backstop");

  // No step before the next query: the blocker has to be back at once.
  GetParam().show(*blocker);
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "blocker");
}

TEST_F(PhysicsTest, AMovedTransformIsSeenByTheNextQuery) {
  GameObject* parent = Object("parent", {0, 0, 0});
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 5});
  child->AddComponent<engine::BoxCollider>();
  ASSERT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");

  // Moving the parent carries the child to {10, 0, 5}, though the child's own transform is not
  // touched.
  parent->transform().SetPosition({10, 0, 0});  // no frame in between
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "");
  EXPECT_EQ(FirstHit({10, 0, 0}, {0, 0, 1}), "child");

  child->transform().SetLocalPosition({0, 0, 2});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit));
  // The child is now at z = 2, and half its edge is 0.5.
  EXPECT_NEAR(hit.distance, 1.5f, kTol);

  child->SetLayer(8);  // layers are read at the query too
  // A mask with each bit but 8 set, so the child is skipped on its new layer.
  EXPECT_EQ(FirstHit({10, 0, 0}, {0, 0, 1}, kInf, ~(1u << 8)), "");
}

TEST_F(PhysicsTest, ABodyTheStepBouncedBackIsFoundWhereItIsNow) {
  // The bounce sends the ball up and out of the box Bullet gave it for the step (from where it
  // was down to where it was heading): a query must see the box of where it went.
  auto* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor->bounciness = 1.0f;
  // Radius 0.2 at y = 0.2: the ball starts out touching the floor, whose top is at y = 0.
  engine::Rigidbody* ball = Ball("ball", {0, 0.2f, 0}, 0.2f);
  ball->gameObject().GetComponent<engine::Collider>()->bounciness = 1.0f;
  // Without gravity the bounce alone decides where the ball ends up.
  ball->useGravity = false;
  // 30 m/s is 0.5 m in one step, well over the ball's own size.
  ball->SetVelocity({0, -30, 0});
  world.Step();
  const float y = ball->transform().position().y;
  // A centre above 0.6 puts the underside above 0.4, which was the top of the ball before the
  // step. The ball has then left its old place completely.
  ASSERT_GT(y, 0.6f) << "the ball should have bounced up in the step";
  // Shot from the side at the ball's new height, above the floor.
  EXPECT_EQ(FirstHit({-5, y, 0}, {1, 0, 0}), "ball");
}

TEST_F(PhysicsTest, EditedDesignerFieldsAreSeenByTheNextQuery) {
  engine::BoxCollider* box = Box("box", {0, 0, 5});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, kTol);
  // A plain field write with no call to announce it. The near face moves to 5 - 1.5 = 3.5.
  box->size = {1, 1, 3};
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, kTol);
  // Shifts the shape within its object to z = 6, so the near face is at 6 - 1.5 = 4.5.
  box->center = {0, 0, 1};
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, kTol);
}

TEST_F(PhysicsTest, ReparentingUnderABodyMakesTheColliderPartOfIt) {
  engine::BoxCollider* box = Box("box", {0, 0, 5});
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  GameObject* carrier = Object("carrier", {0, 0, 0});
  auto* body = carrier->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  // The carrier has a body but the box is not under it yet, so the box is still found where it
  // was.
  EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "box");
  // Keeps the box's world position, z = 5, and makes it a shape of the carrier's body.
  box->transform().SetParent(&carrier->transform());
  EXPECT_EQ(box->attachedRigidbody(), body);
  // Moves just the carrier; the ray at y = 3 shows that the box came along.
  carrier->transform().SetPosition({0, 3, 0});
  EXPECT_EQ(FirstHit({0, 3, 0}, {0, 0, 1}), "box");
  // Out from under the body, the collider has no body again.
  box->transform().SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, BoundsFollowShapeAndPose) {
  engine::CapsuleCollider* capsule =
      Object("capsule", {1, 2, 3})->AddComponent<engine::CapsuleCollider>();
  capsule->direction = 0;  // along X: 2 long, radius 0.5
  engine::Bounds b = capsule->bounds();
  ExpectNear(b.center, {1, 2, 3});
  // Extents are half sizes: half of the length 2 along X, and the radius across it.
  ExpectNear(b.extents, {1, 0.5f, 0.5f});
  // Stretches the capsule along its own axis, so the length doubles while the radius keeps to the
  // unscaled Y and Z.
  capsule->transform().SetLocalScale({2, 1, 1});
  b = capsule->bounds();
  ExpectNear(b.extents, {2, 0.5f, 0.5f});
  // A disabled collider has no shape in the world and reports bounds of zero size.
  capsule->SetEnabled(false);
  EXPECT_EQ(capsule->bounds().extents, glm::vec3(0.0f));
}

// ---- Overlaps ----------------------------------------------------------------------------

TEST_F(PhysicsTest, OverlapSphereListsCollidersInCreationOrder) {
  // Created in name order a..f, but placed and enabled out of order.
  GameObject* a = Object("a", {0, 0, 2});
  // Inactive before its collider is added, so the box enters the world when the object is
  // activated below. It must still be listed first.
  a->SetActive(false);
  auto* boxA = a->AddComponent<engine::BoxCollider>();
  Sphere("b", {0, 0, -1});
  GameObject* c = Object("c", {1, 0, 0});
  // The only collider here with a body; the order has to hold across bodies and standalone
  // colliders.
  c->AddComponent<engine::Rigidbody>()->isKinematic = true;
  c->AddComponent<engine::SphereCollider>();
  Box("d", {-1, 0, 0})->isTrigger = true;
  Box("e", {0, 0, 30});  // too far
  Sphere("f", {0, 1, 0})->gameObject().SetLayer(8);
  a->SetActive(true);  // joins the world last
  ASSERT_NE(boxA, nullptr);

  auto names = [](const std::vector<engine::Collider*>& found) {
    std::vector<std::string> out;
    for (auto* col : found) out.push_back(col->name());
    return out;
  };
  using V = std::vector<std::string>;
  // The sphere's reach of 2 goes past the face of "a" at 1.5 and the near sides of the other four
  // at 0.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.0f)), (V{"a", "b", "c", "d", "f"}));
  // Leaving out layer 8 drops "f", and ignoring triggers drops "d".
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.0f, ~(1u << 8), kIgnore)),
            (V{"a", "b", "c"}));
  // The nearest surfaces are 0.5 from the centre, just out of reach.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.4f)), V{});
  // Just touching the box's face counts; just short of it does not.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, 1u)), (V{"a", "b", "c", "d"}));
  // From z = 6 the far face of "a", at 2.5, is 3.5 away.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 6}, 3.49f)), V{});
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 6}, 3.5f)), V{"a"});
}

TEST_F(PhysicsTest, OverlapSphereIntoACallersBuffer) {
  Sphere("one", {0, 0, 0});
  // Starts with three null entries to show that the query replaces what the buffer held instead of
  // adding to it.
  std::vector<engine::Collider*> found{nullptr, nullptr, nullptr};
  // The centres are 0.9 apart and the radii add up to 1.0, so the spheres overlap.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0.9f}, 0.5f, found), 1u);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->name(), "one");
  // At 1.1 apart they do not; the buffer is emptied, so the earlier find does not linger.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 1.1f}, 0.5f, found), 0u);
  EXPECT_TRUE(found.empty());
}

// ---- Copies ------------------------------------------------------------------------------

TEST_F(PhysicsTest, InstantiatedCollidersKeepTheirDesignerFields) {
  auto prefab = GameObject::CreateDetached("hurtbox");
  auto* box = prefab->AddComponent<engine::BoxCollider>();
  box->size = {2, 2, 2};
  box->isTrigger = true;
  GameObject* copy = world.Instantiate(*prefab, {0, 0, 5}, glm::quat(1, 0, 0, 0));
  auto* copied = copy->GetComponent<engine::BoxCollider>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->size, glm::vec3(2.0f));
  EXPECT_TRUE(copied->isTrigger);
  // The index is not copied with the other fields: each collider needs its own, since overlap
  // results and callbacks are ordered by creation.
  EXPECT_NE(copied->creationIndex(), box->creationIndex());
  engine::RaycastHit hit;
  // The copy is a trigger, so the ray asks for triggers explicitly.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInf, kAll, kCollide));
  EXPECT_EQ(hit.collider(), copied);
  // The copied size of 2 puts the near face at 5 - 1 = 4; a default box would give 4.5.
  EXPECT_NEAR(hit.distance, 4.0f, kTol);
}

}  // namespace
}  // namespace physics_test
