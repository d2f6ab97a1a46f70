/*
 * Steps a world frame by frame and checks what an animator reports: the current state, its
 * normalised time and, near the end, the bone positions it writes. The first group of tests uses
 * states without clips, so names and clocks are enough to judge it. The second builds a controller
 * with parameters and transitions and runs small scripts against it. The last one puts clips on a
 * rig and reads blended positions back. Throughout, a controller is filled first, then assigned to
 * the animator, and parameter changes are acted on at the next step.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/clip_player.h"
#include "engine/anim/rig.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::World;

namespace {

// Fixture with a two-layer controller whose states have lengths but no clips. SetUp builds it
// before each test, and a test creates its animators through MakeAnimator or assigns the
// controller itself.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto c = std::make_shared<AnimatorController>("fighter");
    // No default is named, so the state added first to a layer becomes its default: Idle here and
    // Blink on the face layer. Reordering these calls changes what the tests start in.
    c->AddState("Idle", 1.0f, true);
    c->AddState("Attack", 0.5f, false);
    c->AddState(engine::AnimatorState{"Run", 2.0f, true, 2.0f});  // plays at double speed
    // AddState without a layer index goes to layer 0, so the returned index has to be passed on
    // for Blink to land on the face layer.
    const int face = c->AddLayer("Face");
    c->AddState("Blink", 0.25f, false, face);
    // Stored as a pointer to const once filled: the tests share it with their animators and can no
    // longer add states to it.
    controller = c;
  }
  // The controller is assigned after the component exists. No step is needed before Play, which
  // some tests call right after this.
  Animator* MakeAnimator() {
    auto* a = world.CreateObject("fighter")->AddComponent<Animator>();
    a->runtimeAnimatorController = controller;
    return a;
  }
  World world;  // 1/60 s frames
  std::shared_ptr<const AnimatorController> controller;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsWithNormalisedTime) {
  Animator* a = MakeAnimator();
  // The first step already counts: 30 frames of 1/60 s are 0.5 s, half of the 1 s Idle. A frame
  // lost on entering the state would show as 0.483 and miss the tolerance.
  world.StepFrames(30);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
  world.StepFrames(60);
  // normalizedTime keeps the whole passes (90 frames give 1.5), while poseTime drops them for a
  // looping state and gives the place within the clip.
  const auto info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);  // one full pass and a half
  EXPECT_NEAR(info.poseTime(), 0.5f, 1e-4f);
  EXPECT_EQ(a->currentStateName(1), "Blink");  // each layer starts in its default state
}

TEST_F(AnimatorTest, PlayRestartsAStateAndOneShotsCountPastTheEnd) {
  Animator* a = MakeAnimator();
  world.StepFrames(10);
  // Play switches at once; the name and the zero time are read before any further step.
  EXPECT_TRUE(a->Play("Attack"));
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
  world.StepFrames(15);  // a quarter second of a half-second clip
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);
  // 45 frames in all are 0.75 s, or 1.5 lengths of the 0.5 s clip. The count runs on past 1
  // although the pose stops there, which lets a caller see that a one-shot has finished.
  world.StepFrames(30);
  const auto info = a->GetCurrentAnimatorStateInfo();
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);  // finished: >= 1
  EXPECT_FLOAT_EQ(info.poseTime(), 1.0f);         // holding its last frame
  EXPECT_FALSE(info.loop);
  // The third argument is a normalised start time, so 0.25 means 0.125 s into this clip. Playing
  // the state that is already current rewinds it, here from 1.5.
  EXPECT_TRUE(a->Play("Attack", 0, 0.25f));
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, UnknownStatesChangeNothing) {
  Animator* a = MakeAnimator();
  world.StepFrames(6);
  EXPECT_FALSE(a->Play("Dance"));
  EXPECT_FALSE(a->Play("Blink", 0));  // it lives on the face layer
  // The controller has layers 0 and 1, so index 7 must be refused rather than read out of range.
  EXPECT_FALSE(a->Play("Idle", 7));
  EXPECT_EQ(a->currentStateName(), "Idle");
  // Six frames of Idle are 0.1 s. A refused Play that still rewound the state would leave 0 here.
  EXPECT_NEAR(a->normalizedTime(), 0.1f, 1e-4f);
  // Without a controller there are no layers at all: Play reports false and the state info comes
  // back with an empty name.
  Animator* bare = world.CreateObject("bare")->AddComponent<Animator>();
  EXPECT_FALSE(bare->Play("Idle"));
  EXPECT_EQ(bare->GetCurrentAnimatorStateInfo().name, "");
}

TEST_F(AnimatorTest, LayerMinusOneFindsTheLayerThatHasTheState) {
  Animator* a = MakeAnimator();
  EXPECT_TRUE(a->Play("Blink"));
  EXPECT_EQ(a->currentStateName(1), "Blink");
  EXPECT_EQ(a->currentStateName(0), "Idle");
  // The hash overload searches the layers in the same way as the name; -1 is passed here just to
  // reach the start time behind it.
  EXPECT_TRUE(a->Play(Animator::StringToHash("Run"), -1, 0.5f));
  EXPECT_EQ(a->currentStateName(0), "Run");
}

TEST_F(AnimatorTest, SpeedsScaleAndUpdateModeChoosesTheClock) {
  Animator* a = MakeAnimator();
  a->speed = 0.5f;
  a->Play("Run");  // 2 s long at state speed 2, animator speed 0.5: one pass in 2 s
  world.StepFrames(60);
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);

  // With the scale at 0 the scaled frame time is 0, so the 30 frames below add nothing until the
  // animator is moved to the unscaled clock.
  engine::Time::SetTimeScale(0.0f);
  world.StepFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-4f);  // paused with the game
  a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  // Half a second of unscaled time on a pass that takes 2 s adds 0.25 to the 0.5 already played.
  world.StepFrames(30);
  EXPECT_NEAR(a->normalizedTime(), 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, DisablingResetsToDefaultsUnlessAskedToKeepTheState) {
  Animator* a = MakeAnimator();
  a->Play("Attack");
  world.StepFrames(6);
  // Disabling leaves the old state and time readable (0.1 s of 0.5 s is 0.2); the return to Idle
  // at 0 is seen once the component is enabled again.
  a->SetEnabled(false);
  world.StepFrames(6);
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);  // no steps while disabled
  a->SetEnabled(true);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);

  // The second half goes through the game object instead of the component, so the flag must hold
  // for that way of disabling too. No step lies between off and on, hence the time is still
  // exactly six frames.
  a->keepAnimatorStateOnDisable = true;
  a->Play("Attack");
  world.StepFrames(6);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  EXPECT_EQ(a->currentStateName(), "Attack");
  EXPECT_NEAR(a->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, PlayBeforeEnableIsKeptAndCopiesStartFresh) {
  // A detached object is in no world, so world steps do not reach its animator. Play must still
  // record the state for it.
  auto prefab = GameObject::CreateDetached("prefab");
  auto* original = prefab->AddComponent<Animator>();
  original->runtimeAnimatorController = controller;
  original->speed = 2.0f;
  EXPECT_TRUE(original->Play("Attack"));  // never enabled: a template
  EXPECT_EQ(original->currentStateName(), "Attack");

  GameObject* copy = world.Instantiate(*prefab);
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_EQ(copied->runtimeAnimatorController, controller);
  EXPECT_FLOAT_EQ(copied->speed, 2.0f);
  EXPECT_EQ(copied->currentStateName(), "Idle");  // the playing state is code-set: not copied
  // The copy takes over the speed of 2, so 15 frames count as 0.5 s of the 1 s Idle.
  world.StepFrames(15);
  EXPECT_NEAR(copied->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(original->normalizedTime(), 0.0f);  // templates never advance
}

TEST_F(AnimatorTest, SwappingTheControllerEntersItsDefaults) {
  Animator* a = MakeAnimator();
  a->Play("Attack");
  auto other = std::make_shared<AnimatorController>();
  other->AddState("Wave", 1.0f, true);
  other->AddState("Cheer", 1.0f, true);
  // Wave was added first and would be the default; naming Cheer proves that the explicit choice
  // wins.
  other->SetDefaultState("Cheer");
  a->runtimeAnimatorController = other;
  // The swap is checked after one step. Attack does not exist in the new controller, so the
  // animator cannot stay in it, and the face layer goes as well.
  world.Step();
  EXPECT_EQ(a->currentStateName(), "Cheer");
  EXPECT_EQ(a->layerCount(), 1);
}

}  // namespace

// ---- Parameters and transitions ----

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorTransition;

// Builds a transition driven by conditions. An empty from means any state; a duration of 0 cuts
// over without a blend.
AnimatorTransition To(std::string from, std::string to,
                      std::vector<engine::AnimatorCondition> conditions, float duration = 0.0f) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

// Builds a transition without conditions that waits for the source state to end: exitTime is in
// normalised time, so 1 is one full pass whatever the clip's length.
AnimatorTransition AtEnd(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = 1.0f;
  t.duration = 0.0f;
  return t;
}

// The fighter's parameters, as the game drives them.
std::shared_ptr<AnimatorController> FighterController() {
  using M = AnimatorConditionMode;
  auto c = std::make_shared<AnimatorController>("fighter");
  // Parameters and states come before the transitions because AddTransition refuses names the
  // controller does not know yet.
  c->AddInt("ATTACK");
  c->AddBool("HIT");
  c->AddBool("HOLD");
  c->AddTrigger("Jump");
  c->AddFloat("Speed");
  c->AddState("Idle", 1.0f, true);
  c->AddState("Attack1", 0.5f, false);
  c->AddState("Attack2", 0.5f, false);
  c->AddState("Hold", 1.0f, true);
  c->AddState("HitReact", 0.5f, false);
  c->AddState("Run", 1.0f, true);
  c->AddState("Jump", 0.5f, false);
  // AddTransition gives a negative index on refusal. Checking each one makes a mistyped name fail
  // here instead of as a puzzling state in some script.
  EXPECT_GE(c->AddTransition(To("", "Attack1", {{M::Equals, "ATTACK", 1}})), 0);
  EXPECT_GE(c->AddTransition(To("", "Attack2", {{M::Equals, "ATTACK", 2}})), 0);
  EXPECT_GE(c->AddTransition(To("", "HitReact", {{M::If, "HIT"}})), 0);
  EXPECT_GE(c->AddTransition(To("Idle", "Hold", {{M::If, "HOLD"}})), 0);
  EXPECT_GE(c->AddTransition(To("Hold", "Idle", {{M::IfNot, "HOLD"}})), 0);
  // Run starts above 0.5 and ends below 0.1. The gap keeps a speed wavering between the two from
  // flipping the state.
  EXPECT_GE(c->AddTransition(To("Idle", "Run", {{M::Greater, "Speed", 0.5f}})), 0);
  EXPECT_GE(c->AddTransition(To("Run", "Idle", {{M::Less, "Speed", 0.1f}})), 0);
  EXPECT_GE(c->AddTransition(To("Idle", "Jump", {{M::If, "Jump"}})), 0);
  // Each one-shot needs its own way back, or it would hold its last frame for good.
  for (const char* s : {"Attack1", "Attack2", "HitReact", "Jump"})
    EXPECT_GE(c->AddTransition(AtEnd(s, "Idle")), 0);
  return c;
}

// One row of the parameterised test. The script starts in Idle with one frame already played, and
// its expected time has to allow for that.
struct TransitionCase {
  const char* name;
  std::function<void(Animator&, World&)> script;
  const char* state;     // the current state after the script
  float normalizedTime;  // its time then
  float tolerance = 1e-4f;
};
// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would dump the
// struct's raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) {
  *os << c.name;
}

class TransitionTest : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionTest, ParametersDriveTheStateMachine) {
  World world;
  // Fixes the frame length before the first step, so the expected times do not depend on how fast
  // the machine runs.
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  auto* a = world.CreateObject("fighter")->AddComponent<Animator>();
  a->runtimeAnimatorController = FighterController();
  // Enters Idle and plays its first frame (0.0167). Cases that never leave Idle and step once more
  // therefore end at 0.0333.
  world.Step();
  GetParam().script(*a, world);
  EXPECT_EQ(a->currentStateName(), GetParam().state);
  EXPECT_NEAR(a->normalizedTime(), GetParam().normalizedTime, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Fighter, TransitionTest,
    ::testing::Values(TransitionCase{"BoolEntersHold",
                                     [](Animator& a, World& w) {
                                       a.SetBool("HOLD", true);
                                       w.StepFrames(
                                           7);  // taken on the first, then six frames in it
                                     },
                                     "Hold", 0.1f},
                      TransitionCase{"BoolLeavesHold",
                                     [](Animator& a, World& w) {
                                       a.SetBool("HOLD", true);
                                       w.StepFrames(10);
                                       a.SetBool("HOLD", false);
                                       // The first of the four frames takes the transition and
                                       // leaves Idle at 0; the other three give 0.05.
                                       w.StepFrames(4);
                                     },
                                     "Idle", 0.05f},
                      TransitionCase{"IntPicksTheAttack",
                                     [](Animator& a, World& w) {
                                       a.SetInteger(Animator::StringToHash("ATTACK"), 2);
                                       w.Step();
                                     },
                                     "Attack2", 0.0f},
                      TransitionCase{"OneShotReturnsAtItsExitTime",
                                     [](Animator& a, World& w) {
                                       a.SetInteger("ATTACK", 1);
                                       w.Step();
                                       // Cleared once the attack has begun: the transition from
                                       // any state would otherwise start it again as soon as Idle
                                       // returns.
                                       a.SetInteger("ATTACK", 0);
                                       // 29 frames are 0.483 s, just short of the 0.5 s clip, so
                                       // the attack must still be current.
                                       w.StepFrames(29);
                                       EXPECT_EQ(a.currentStateName(), "Attack1");
                                       // Rounding decides whether the exit falls on the first or
                                       // the second frame. Idle has then played five frames
                                       // (0.0833) or four (0.0667); 0.075 with a tolerance of
                                       // 0.009 accepts both.
                                       w.StepFrames(
                                           6);  // 0.5 s passes within the first two of these
                                     },
                                     "Idle", 0.075f, 0.009f},
                      TransitionCase{"AnyStateDoesNotRestartItself",
                                     [](Animator& a, World& w) {
                                       a.SetBool("HIT", true);
                                       // One frame to enter and 15 to play are 0.25 s, half of the
                                       // clip. Restarting while HIT is set would keep the time
                                       // near 0.
                                       w.StepFrames(16);  // HIT stays set
                                     },
                                     "HitReact", 0.5f},
                      TransitionCase{"TriggerIsConsumedOnce",
                                     [](Animator& a, World& w) {
                                       a.SetTrigger("Jump");
                                       // A waiting trigger reads as a true bool until a transition
                                       // uses it up.
                                       EXPECT_TRUE(a.GetBool("Jump"));
                                       w.Step();
                                       EXPECT_EQ(a.currentStateName(), "Jump");
                                       EXPECT_FALSE(a.GetBool("Jump"));
                                       // The jump takes 30 of these frames and Idle the last 10,
                                       // hence 0.1667. A trigger left set would have sent Idle
                                       // straight back into Jump.
                                       w.StepFrames(40);  // back in idle, and it stays there
                                     },
                                     "Idle", 0.1667f},
                      TransitionCase{"ResetTriggerCancelsIt",
                                     [](Animator& a, World& w) {
                                       a.SetTrigger("Jump");
                                       a.ResetTrigger("Jump");
                                       w.Step();
                                     },
                                     "Idle", 0.0333f},
                      TransitionCase{"FloatThresholds",
                                     [](Animator& a, World& w) {
                                       a.SetFloat("Speed", 1.0f);
                                       w.StepFrames(10);
                                       EXPECT_EQ(a.currentStateName(), "Run");
                                       a.SetFloat("Speed", 0.3f);  // between the two thresholds
                                       w.StepFrames(10);
                                       EXPECT_EQ(a.currentStateName(), "Run");
                                       a.SetFloat("Speed", 0.05f);
                                       w.Step();
                                     },
                                     "Idle", 0.0f},
                      TransitionCase{"UnknownOrMistypedParametersChangeNothing",
                                     [](Animator& a, World& w) {
                                       a.SetBool("Nope", true);
                                       a.SetInteger("HOLD", 1);
                                       // HIT is a bool, so SetTrigger must not touch it; had it
                                       // done so, the any-state transition would have led to
                                       // HitReact.
                                       a.SetTrigger("HIT");
                                       w.Step();
                                       EXPECT_EQ(a.GetInteger("HOLD"), 0);
                                       EXPECT_FALSE(a.GetBool("HIT"));
                                       EXPECT_FLOAT_EQ(a.GetFloat("Nope"), 0.0f);
                                     },
                                     "Idle", 0.0333f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AnimatorControllerTest, TransitionsThatCannotWorkAreRefused) {
  using M = AnimatorConditionMode;
  AnimatorController c;
  c.AddState("Idle", 1.0f, true);
  c.AddState("Hit", 1.0f, false);
  c.AddInt("ATTACK");
  c.AddBool("HIT");
  c.AddFloat("Speed");
  EXPECT_EQ(c.AddBool("HIT"), -1);  // names are unique
  struct Case {
    AnimatorTransition transition;
    bool accepted;
  };
  const Case cases[] = {
      {To("Idle", "Hit", {{M::If, "HIT"}}), true},
      {To("", "Hit", {{M::NotEqual, "ATTACK", 0}}), true},
      {AtEnd("Hit", "Idle"), true},
      {To("Idle", "Missing", {{M::If, "HIT"}}), false},
      {To("Missing", "Hit", {{M::If, "HIT"}}), false},
      {To("Idle", "Hit", {{M::If, "Missing"}}), false},
      {To("Idle", "Hit", {{M::If, "ATTACK"}}), false},        // If wants a bool or trigger
      {To("Idle", "Hit", {{M::Greater, "HIT", 0}}), false},   // Greater wants a number
      {To("Idle", "Hit", {{M::Equals, "Speed", 1}}), false},  // Equals wants an int
      {To("Idle", "Hit", {}), false},                         // would fire every frame
  };
  for (const Case& k : cases)
    EXPECT_EQ(c.AddTransition(k.transition) >= 0, k.accepted)
        << k.transition.from << " -> " << k.transition.to;
  // Three rows are marked as accepted. The count shows that a refused transition is not stored
  // despite its negative result.
  EXPECT_EQ(c.layer(0).transitions.size(), 3u);
}

// ---- Clips on states: poses, blends, events ----

class AnimatorPoseTest : public ::testing::Test {
 protected:
  // The rig's objects are created in the world afresh for each test, so bone positions do not
  // carry over.
  void SetUp() override {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    rig = anim_test::MakeRig(world);
  }
  World world;
  anim_test::Rig rig;
};

TEST_F(AnimatorPoseTest, ATransitionBlendsTheTwoStatesClips) {
  using M = AnimatorConditionMode;
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed");
  c->AddState("Idle", anim_test::Hold("idle", "Hips", 0.0f));
  c->AddState("Run", anim_test::Hold("run", "Hips", 2.0f));
  c->AddTransition(To("Idle", "Run", {{M::Greater, "Speed", 0.5f}}, 0.25f));
  auto* a = rig.root->AddComponent<Animator>();
  a->runtimeAnimatorController = c;
  // Lets Idle become current before the speed rises, so that there is a source state to blend
  // from.
  world.Step();
  a->SetFloat("Speed", 1.0f);
  // This frame starts the transition with both its progress and the target's clock at 0; the next
  // six frames are the first to move them.
  world.Step();
  EXPECT_TRUE(a->IsInTransition());
  EXPECT_EQ(a->currentStateName(), "Idle");  // the source until the transition completes
  EXPECT_TRUE(a->GetNextAnimatorStateInfo().IsName("Run"));
  // 0.1 s of 0.25 s gives a weight of 0.4, and 0.4 of the way from 0 to 2 is 0.8.
  world.StepFrames(6);
  EXPECT_NEAR(rig.hips->transform().localPosition().x, 0.8f, 1e-4f);  // 0.1 s of 0.25 s
  EXPECT_NEAR(a->GetNextAnimatorStateInfo().normalizedTime, 0.1f, 1e-4f);
  // 15 frames complete the 0.25 s. Run has been playing since the transition began, so it becomes
  // current at 0.25 and not at 0.
  world.StepFrames(9);
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_EQ(a->currentStateName(), "Run");
  EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-4f);
  EXPECT_NEAR(rig.hips->transform().localPosition().x, 2.0f, 1e-5f);
  EXPECT_EQ(a->GetNextAnimatorStateInfo().name, "");
}

TEST_F(AnimatorPoseTest, CrossFadeAndEventsOfStateClips) {
  anim_test::Log* log = anim_test::AddEventLog(*rig.root);
  auto wave = anim_test::Hold("wave", "Hips/Spine/ArmL", 1.0f, 0.5f, false);
  // The event's time is a fraction of the clip: 0.5 of a 0.5 s clip is 0.25 s, reached after 15
  // frames.
  wave->AddEvent(0.5f, "Hand", true);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", anim_test::Hold("idle", "Hips/Spine/ArmL", 0.0f));
  c->AddState("Wave", wave);
  auto* a = rig.root->AddComponent<Animator>();
  a->runtimeAnimatorController = c;
  world.StepFrames(3);
  // The fade is given in seconds: 0.2 s is 12 frames, so six steps give a weight of one half and x
  // = 0.5. Unlike a transition started by a parameter, the first step already counts.
  EXPECT_TRUE(a->CrossFadeInFixedTime("Wave", 0.2f));
  // An unknown target is refused and must not disturb the fade just begun.
  EXPECT_FALSE(a->CrossFade("Dance", 0.5f));
  world.StepFrames(6);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 0.5f, 1e-4f);
  world.StepFrames(12);  // the wave's 0.5 s clip: half-way after 15 frames
  EXPECT_EQ(log->calls, std::vector<std::string>{"Hand:on"});
  EXPECT_EQ(a->currentStateName(), "Wave");
  // The clip does not loop, so it passes its event once and then holds its last pose, however long
  // it stays current.
  world.StepFrames(60);
  EXPECT_EQ(log->calls.size(), 1u);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 1.0f, 1e-5f);
}

TEST_F(AnimatorPoseTest, LayersOverrideByWeight) {
  auto c = std::make_shared<AnimatorController>();
  auto idle = std::make_shared<engine::Clip>("idle", 1.0f, true);
  // Idle moves two bones and the upper layer's Wave just one of them, which separates a blended
  // bone from one the layer must leave alone.
  idle->AddPositionCurve("Hips/Spine/ArmL", {{0.0f, {0, 0, 0}}})
      .AddPositionCurve("Hips/Spine", {{0.0f, {0, 3, 0}}});
  c->AddState("Idle", idle);
  const int upper = c->AddLayer("Upper", 0.5f);
  c->AddState("Wave", anim_test::Hold("wave", "Hips/Spine/ArmL", 2.0f), upper);
  auto* a = rig.root->AddComponent<Animator>();
  a->runtimeAnimatorController = c;
  // At weight 0.5 the arm lies half-way between the base layer's 0 and the upper layer's 2.
  world.Step();
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rig.spine->transform().localPosition().y, 3.0f, 1e-5f);  // not on the layer
  a->SetLayerWeight(upper, 1.0f);
  world.Step();
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 2.0f, 1e-5f);
  a->SetLayerWeight(0, 0.0f);  // the first layer always counts fully
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

// The fighter carries a clip player and an animator: an animator state without a clip lets
// the player's pose through, one with a clip overrides it.
TEST_F(AnimatorPoseTest, AStateWithoutAClipLeavesTheClipPlayersPose) {
  auto* player = rig.root->AddComponent<engine::ClipPlayer>();
  // A fade of 0 puts the player's pose fully in place from the first frame, giving a plain 1 to
  // compare with.
  player->Play(anim_test::Hold("idle", "Hips/Spine/ArmL", 1.0f), 0.0f);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Empty", 1.0f, true);
  c->AddState("Hold", anim_test::Hold("hold", "Hips/Spine/ArmL", 5.0f));
  auto* a = rig.root->AddComponent<Animator>();
  a->runtimeAnimatorController = c;
  world.Step();
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 1.0f, 1e-5f);
  // The fade starts from a state without a clip, so the player's pose stands in as its source:
  // after 0.25 s of 0.5 s, half of 1 and half of 5 make 3.
  a->CrossFadeInFixedTime("Hold", 0.5f);
  world.StepFrames(15);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 3.0f, 1e-4f);  // half of each
  // The fade is over by now, and the state's own 5 replaces the player's 1 completely.
  world.StepFrames(30);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 5.0f, 1e-5f);
}

}  // namespace
