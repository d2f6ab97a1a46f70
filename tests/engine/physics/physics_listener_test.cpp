/*
 * Builds small scenes of touching or overlapping colliders, steps the world and compares the
 * callbacks with an exact list of strings, so a missing, doubled or reordered callback fails the
 * test. The trigger half moves a kinematic probe in and out of a static zone; the collision half
 * lets balls fall on a ground box whose top is at y = 0. One frame is one fixed step, so a pair
 * that touches for n steps gives one enter and n - 1 stays. Colliders are created in a deliberate
 * order, because callbacks are told oldest first.
 */
#include "engine/physics/physics_listener.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using V = std::vector<std::string>;

// The members are public because the lambdas in the LeaveCase table are outside the class and
// reach `zone` and `probe` through a reference.
class TriggerTest : public PhysicsTest {
 public:
  void SetUp() override {
    PhysicsTest::SetUp();
    EventLog::Log().clear();
    // Spans -1 to 1 on each axis. It is created before the probe, so its side of the pair is told
    // first.
    zone = Box("zone", {0, 0, 0}, glm::vec3(2.0f));
    zone->isTrigger = true;
    zoneLog = Listen(&zone->gameObject(), "zone");
    // With radius 0.5 at z = -5 the ball ends at -4.5, well clear of the zone.
    probe = Ball("probe", {0, 0, -5});
    // A kinematic body is not pulled by gravity, so the probe stays where MoveProbe puts it.
    probe->isKinematic = true;
    probeLog = Listen(&probe->gameObject(), "probe");
  }
  // Changes just the transform; the pair starts or ends in the next fixed step, not here.
  void MoveProbe(const glm::vec3& to) { probe->transform().SetPosition(to); }

  engine::BoxCollider* zone = nullptr;
  EventLog* zoneLog = nullptr;
  engine::Rigidbody* probe = nullptr;
  EventLog* probeLog = nullptr;
};

TEST_F(TriggerTest, EnterAndExitOncePerPairWithStaysBetween) {
  world.StepFrames(2);
  EXPECT_EQ(EventLog::Log(), V{});
  MoveProbe({0, 0, 0.5f});
  world.StepFrames(5);
  EXPECT_EQ(EventLog::Log(), (V{"zone:TriggerEnter:probe", "probe:TriggerEnter:zone"}));
  // Five steps inside: the first gives the enter, the other four a stay each.
  EXPECT_EQ(zoneLog->stays, 4);
  MoveProbe({0, 0, -5});
  // The exit comes in the first of these steps; the other two would show a repeated one.
  world.StepFrames(3);
  EXPECT_EQ(EventLog::Log(), (V{"zone:TriggerEnter:probe", "probe:TriggerEnter:zone",
                                "zone:TriggerExit:probe", "probe:TriggerExit:zone"}));
}

TEST_F(TriggerTest, NoStepNoCallbacks) {
  MoveProbe({0, 0, 0});
  // Ten frames of 1/60 s add up to about 0.17 s, short of the one second a step now takes, so the
  // overlap goes unnoticed.
  engine::Time::SetFixedDeltaTime(1.0f);  // no fixed step in the next frames
  world.StepFrames(10);
  EXPECT_EQ(EventLog::Log(), V{});
}

struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas capture nothing and are handed the world and the
  // fixture.
  void (*leave)(engine::World&, TriggerTest&);
  V expected;  // after the common enter pair
};

class TriggerLeave : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeave, ExitComesOnceWhenOneSideLeaves) {
  MoveProbe({0, 0, 0});
  world.Step();
  ASSERT_EQ(EventLog::Log(), (V{"zone:TriggerEnter:probe", "probe:TriggerEnter:zone"}));
  // Drops the enter pair, so that `expected` lists just what leaving causes.
  EventLog::Log().clear();
  GetParam().leave(world, *this);
  // More than one step, so that an exit sent twice would show up in the log.
  world.StepFrames(3);
  EXPECT_EQ(EventLog::Log(), GetParam().expected);
}

// Two exits are expected where the probe's object stays active, since its listener can still be
// told. Deactivating or destroying that object silences its own listener, which leaves the zone's
// exit alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerLeave,
    ::testing::Values(
        // The probe's collider alone goes: its object is still active and is told as well.
        LeaveCase{"ColliderDisabled",
                  [](engine::World&, TriggerTest& fx) {
                    fx.probe->gameObject().GetComponent<engine::Collider>()->SetEnabled(false);
                  },
                  {"zone:TriggerExit:probe", "probe:TriggerExit:zone"}},
        LeaveCase{"ObjectDeactivated",
                  [](engine::World&, TriggerTest& fx) { fx.probe->gameObject().SetActive(false); },
                  {"zone:TriggerExit:probe"}},
        LeaveCase{"ObjectDestroyed",
                  [](engine::World& w, TriggerTest& fx) { w.Destroy(&fx.probe->gameObject()); },
                  {"zone:TriggerExit:probe"}},
        LeaveCase{"ColliderDestroyed",
                  [](engine::World& w, TriggerTest& fx) { w.Destroy(fx.zone); },
                  {"zone:TriggerExit:probe", "probe:TriggerExit:zone"}},
        LeaveCase{"BodyDisabledEndsThePairAtTheNextStep",
                  [](engine::World&, TriggerTest& fx) { fx.probe->SetEnabled(false); },
                  {"zone:TriggerExit:probe", "probe:TriggerExit:zone"}},
        LeaveCase{"LayersStopColliding",
                  [](engine::World&, TriggerTest& fx) {
                    // Both calls are needed: the probe moves from the default layer 0 to 9, and
                    // then those two layers stop meeting. The zone stays on layer 0.
                    fx.probe->gameObject().SetLayer(9);
                    engine::Physics::IgnoreLayerCollision(0, 9);
                  },
                  {"zone:TriggerExit:probe", "probe:TriggerExit:zone"}}),
    CaseName);

// The zone hears first, and its Closer turns the probe's collider off in the middle of telling the
// pair. The probe must still get its enter, and both exits must follow the enters instead of
// cutting in between.
TEST_F(TriggerTest, ListenerThatDisablesTheOtherSideGetsEnterBeforeExit) {
  struct Closer : engine::Behaviour<Closer>, engine::PhysicsListener {
    void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
  };
  zone->gameObject().AddComponent<Closer>();
  MoveProbe({0, 0, 0});
  world.StepFrames(3);
  EXPECT_EQ(EventLog::Log(), (V{"zone:TriggerEnter:probe", "probe:TriggerEnter:zone",
                                "zone:TriggerExit:probe", "probe:TriggerExit:zone"}));
}

// A pair needs a body on at least one side, and the two colliders must not belong to the same
// body. Whether one or both are triggers makes no difference to that.
struct RuleCase {
  const char* name;
  bool zoneBody;   // the trigger has a kinematic body
  bool probeBody;  // the other collider has a kinematic body
  bool probeTrigger;
  bool sameBody;  // the probe is a child of the zone's body
  bool expectPair;
};

class TriggerRules : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TriggerRules, WhoTriggersWhom) {
  EventLog::Log().clear();
  const RuleCase& c = GetParam();
  GameObject* zoneObject = Object("zone", {0, 0, 0});
  // The unit box and the sphere share the same centre, so they overlap in each case and just the
  // rules decide the outcome.
  zoneObject->AddComponent<engine::BoxCollider>()->isTrigger = true;
  if (c.zoneBody) zoneObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Listen(zoneObject, "zone");
  // As a child of the zone's object the probe has no body of its own, so its collider joins the
  // zone's body.
  GameObject* probe =
      c.sameBody ? world.CreateObject("probe", &zoneObject->transform()) : Object("probe", {});
  probe->AddComponent<engine::SphereCollider>()->isTrigger = c.probeTrigger;
  if (c.probeBody) probe->AddComponent<engine::Rigidbody>()->isKinematic = true;
  world.StepFrames(2);
  // Asks merely whether something was told; the zone's listener is enough for that.
  EXPECT_EQ(!EventLog::Log().empty(), c.expectPair);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerRules,
    ::testing::Values(RuleCase{"BothStatic", false, false, false, false, false},
                      RuleCase{"TriggerOnABody", true, false, false, false, true},
                      RuleCase{"OtherOnABody", false, true, false, false, true},
                      RuleCase{"TwoTriggersOneBody", false, true, true, false, true},
                      RuleCase{"TwoStaticTriggers", false, false, true, false, false},
                      RuleCase{"SameBody", true, false, false, true, false}),
    CaseName);

// Colliders are created as late, zone, early, hand, and the enters follow that order whatever the
// names suggest. In the last pair the zone is older than the hand, so the zone hears before the
// rig.
TEST_F(PhysicsTest, PairsAreToldInCreationOrderOfTheirColliders) {
  EventLog::Log().clear();
  engine::Rigidbody* late = Ball("late", {0, 0, -5});  // created first...
  late->isKinematic = true;
  auto* zone = Box("zone", {0, 0, 0}, glm::vec3(4.0f));
  zone->isTrigger = true;
  engine::Rigidbody* early = Ball("early", {0, 0, 5});
  early->isKinematic = true;
  Listen(&zone->gameObject(), "zone");
  // ...and the parent of the body whose collider is on a child hears it too.
  GameObject* rig = Object("rig", {0, 0, 9});
  // The body and the listener are on the rig, the collider is on its child. The rig is told, but
  // the zone's entry names the collider's object, "hand".
  rig->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Listen(rig, "rig");
  GameObject* hand = world.CreateObject("hand", &rig->transform());
  hand->AddComponent<engine::SphereCollider>();
  // A step with everything apart, so that the three overlaps below begin together in the next one.
  world.Step();
  late->transform().SetPosition({0, 0, 1});
  early->transform().SetPosition({0, 0, -1});
  rig->transform().SetPosition({1, 0, 0});
  world.Step();
  EXPECT_EQ(EventLog::Log(), (V{"zone:TriggerEnter:late", "zone:TriggerEnter:early",
                                "zone:TriggerEnter:hand", "rig:TriggerEnter:zone"}));
}

// ---- Collisions --------------------------------------------------------------------------

TEST_F(PhysicsTest, BallLandingOnTheGroundCollidesOnceAndExitsWhenTheGroundGoes) {
  EventLog::Log().clear();
  auto* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  // The ball drops 1.5 m before its underside meets the ground. With gravity near 9.8 that takes
  // about 0.55 s and ends at about 5.4 m/s, which the limits below leave room for.
  engine::Rigidbody* ball = Ball("ball", {0, 2, 0});
  EventLog* log = Listen(&ball->gameObject(), "ball");
  Listen(&ground->gameObject(), "ground");
  world.AdvanceSeconds(2.0f);
  // The ground's collider is the older one, so its side hears first.
  ASSERT_EQ(EventLog::Log(), (V{"ground:CollisionEnter:ball", "ball:CollisionEnter:ground"}));
  const engine::Collision& c = log->lastEnter;
  EXPECT_EQ(c.collider, ground);
  // The ground has no Rigidbody, so the collision carries none.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.gameObject, &ground->gameObject());
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_GT(c.contacts[0].normal.y, 0.99f);  // from the ground towards the ball
  EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_EQ(c.contacts[0].thisCollider, ball->gameObject().GetComponent<engine::Collider>());
  // The other side's velocity minus the listener's own: 0 - (-5.4) is about 5.4 upwards.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the ground rising at the falling ball
  // About 1.4 of the 2 seconds are left after the landing, which is more than 80 steps.
  EXPECT_GT(log->stays, 60);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

  EventLog::Log().clear();
  ground->gameObject().SetActive(false);
  // Deactivating sends the exit at once, with no step in between. The ground's own listener went
  // inactive with it and stays silent.
  EXPECT_EQ(EventLog::Log(), V{"ball:CollisionExit:ground"});
  // Ten steps of free fall are about 0.15 m, from 0.5 to roughly 0.35. A ball left asleep would
  // not move.
  world.StepFrames(10);
  EXPECT_LT(ball->transform().position().y, 0.45f);  // nothing holds it up any more
}

TEST_F(PhysicsTest, ContactNamesTheShapeOfACompoundThatTouched) {
  EventLog::Log().clear();
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* body = Object("body", {0, 2, 0});
  auto* rb = body->AddComponent<engine::Rigidbody>();
  // The right sphere lands off the body's centre; free to turn, the body would tip over and bring
  // the left one down too.
  rb->constraints = engine::RigidbodyConstraints::FreezeRotation;
  GameObject* left = world.CreateObject("left", &body->transform());
  left->transform().SetLocalPosition({-1, 0, 0});
  left->AddComponent<engine::SphereCollider>();
  GameObject* right = world.CreateObject("right", &body->transform());
  right->transform().SetLocalPosition({1, -1, 0});  // hangs lower: lands first
  right->AddComponent<engine::SphereCollider>();
  // On the body's object, not on either child: the body hears for both of its shapes.
  EventLog* log = Listen(body, "body");
  world.AdvanceSeconds(1.0f);
  ASSERT_FALSE(EventLog::Log().empty());
  EXPECT_EQ(EventLog::Log()[0], "body:CollisionEnter:ground");
  ASSERT_FALSE(log->lastEnter.contacts.empty());
  EXPECT_EQ(log->lastEnter.contacts[0].thisCollider->name(), "right");
  EXPECT_NEAR(right->transform().position().y, 0.5f, 0.02f);
}

// ---- Listeners coming and going while a pair touches ----------------------------------------

// Adds a log to `target` the first time its own object collides.
class AddsListener : public engine::Behaviour<AddsListener>, public engine::PhysicsListener {
 public:
  void OnCollisionEnter(const engine::Collision&) override {
    // Adds a component while callbacks are being told, which is the situation under test. Clearing
    // `target` afterwards keeps a second collision from adding another log.
    if (target != nullptr) Listen(target, "added");
    target = nullptr;
  }
  GameObject* target = nullptr;
};

TEST_F(PhysicsTest, AListenerAddedByACallbackHearsTheRestOfThatStep) {
  EventLog::Log().clear();
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  engine::Rigidbody* first = Ball("first", {-2, 2, 0});
  // Created after `first`, so its pair with the ground is told after the one that adds the
  // listener.
  engine::Rigidbody* second = Ball("second", {2, 0.5f, 0});  // resting already, told after
  first->gameObject().AddComponent<AddsListener>()->target = &second->gameObject();
  EventLog* added = nullptr;
  // Stops in the very frame the listener appears, so `stays` covers that step alone. 120 frames
  // are 2 s, far more than the fall needs.
  for (int frame = 0; frame < 120 && added == nullptr; ++frame) {
    world.Step();
    added = second->gameObject().GetComponent<EventLog>();
  }
  ASSERT_NE(added, nullptr) << "the first ball never landed";
  EXPECT_EQ(added->stays, 1) << "the second ball's pair comes later in the same step";
  EXPECT_TRUE(EventLog::Log().empty());
}

TEST_F(PhysicsTest, AListenerAddedOrRemovedMidContactHearsOnlyWhileItIsThere) {
  EventLog::Log().clear();
  auto* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  engine::Rigidbody* ball = Ball("ball", {0, 0.5f, 0});
  EventLog* groundLog = Listen(&ground->gameObject(), "ground");
  world.AdvanceSeconds(3.0f);  // at rest, and asleep
  // Added to a ball that no longer moves: a resting contact still sends a stay each step.
  EventLog* late = Listen(&ball->gameObject(), "late");
  world.StepFrames(5);
  EXPECT_EQ(late->stays, 5) << "the pair was already there: stays, no enter";
  EXPECT_EQ(EventLog::Log(), V{"ground:CollisionEnter:ball"});
  world.Destroy(late);
  world.Step();  // destroyed at the end of this frame
  // Read after the step in which `late` goes, so that step's stay is not counted among the next
  // five.
  const int groundStays = groundLog->stays;
  world.StepFrames(5);
  EXPECT_EQ(groundLog->stays, groundStays + 5) << "the other side still hears";
  // A new listener on the same object, in place of the one that went.
  EventLog* again = Listen(&ball->gameObject(), "again");
  world.StepFrames(3);
  EXPECT_EQ(again->stays, 3);
}

TEST_F(PhysicsTest, AColliderMovedToAnotherBodyIsHeardOnThatBody) {
  EventLog::Log().clear();
  auto* zone = Box("zone", {0, 0, 0}, glm::vec3(2.0f));
  zone->isTrigger = true;
  GameObject* rigA = Object("rigA", {0, 0, 0});
  rigA->AddComponent<engine::Rigidbody>()->isKinematic = true;
  GameObject* rigB = Object("rigB", {0, 0, 0});
  rigB->AddComponent<engine::Rigidbody>()->isKinematic = true;
  EventLog* logA = Listen(rigA, "A");
  EventLog* logB = Listen(rigB, "B");
  GameObject* hand = Object("hand", {0, 0, 0}, &rigA->transform());
  // Small and at the zone's centre, so the hand is inside whichever rig carries it.
  hand->AddComponent<engine::SphereCollider>()->radius = 0.2f;
  rigB->transform().SetPosition({0, 0, 9});  // its own box stays away from the zone
  world.StepFrames(3);
  ASSERT_EQ(EventLog::Log(), V{"A:TriggerEnter:zone"});
  hand->transform().SetParent(&rigB->transform());  // keeps its place in the zone
  const int staysA = logA->stays;
  world.StepFrames(4);
  EXPECT_EQ(logA->stays, staysA);
  // Had the pair ended and begun again, the first of the four steps would have been an enter and
  // the count 3.
  EXPECT_EQ(logB->stays, 4) << "the same pair goes on, now heard by the hand's new body";
}

}  // namespace
}  // namespace physics_test
