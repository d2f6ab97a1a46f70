#include "engine/anim/clip_player.h"

#include <gtest/gtest.h>

#include "engine/anim/rig.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using anim_test::Hold;
using anim_test::Log;
using anim_test::MakeRig;
using anim_test::Rig;
using anim_test::Slide;
using engine::Clip;
using engine::ClipPlayer;
using engine::ClipState;
using engine::FadeMode;
using engine::Time;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetCaptureDeltaTime(kFrame);
    rig = MakeRig(world);
    player = rig.root->AddComponent<ClipPlayer>();
  }
  World world;
  Rig rig;
  ClipPlayer* player = nullptr;
};

// ---- Fades ----

struct FadeCase {
  const char* name;
  FadeMode mode;
  float idleWeight;  // 0.1 s after idle is played again over a half-blended punch
  float punchWeight;
  float idleTime;    // idle's normalised time then
  size_t playing;    // states with weight (a fading copy counts)
  int framesToFull;  // from the replay until idle is alone at full weight
};
void PrintTo(const FadeCase& c, std::ostream* os) {
  *os << c.name;
}

class FadeModeTest : public ClipPlayerTest, public ::testing::WithParamInterface<FadeCase> {};

// Idle (looping, 1 s) plays alone for 0.5 s; a punch fades in over 0.5 s and is halfway after
// 0.25 s; then idle is played again with a 0.5 s fade in the mode under test.
TEST_P(FadeModeTest, ReplayingAHalfFadedClip) {
  const FadeCase& c = GetParam();
  auto idle = Hold("idle", "Hips", 0.0f, 1.0f, true);
  auto punch = Hold("punch", "Hips", 1.0f, 1.0f, false);
  ClipState* idleState = player->Play(idle, 0.0f);
  world.StepFrames(30);
  ClipState* punchState = player->Play(punch, 0.5f, FadeMode::FixedSpeed);
  world.StepFrames(15);
  ASSERT_NEAR(punchState->weight(), 0.5f, 1e-4f);
  ASSERT_NEAR(idleState->weight(), 0.5f, 1e-4f);
  ASSERT_NEAR(idleState->normalizedTime(), 0.75f, 1e-4f);

  EXPECT_EQ(player->Play(idle, 0.5f, c.mode), idleState);  // one state per clip
  EXPECT_EQ(player->currentState(), idleState);
  world.StepFrames(6);
  EXPECT_NEAR(idleState->weight(), c.idleWeight, 1e-4f);
  EXPECT_NEAR(punchState->weight(), c.punchWeight, 1e-4f);
  EXPECT_NEAR(idleState->normalizedTime(), c.idleTime, 1e-4f);
  EXPECT_EQ(player->playingCount(), c.playing);
  // Whatever the mode, the pose is the weighted blend (x: idle 0, punch 1, nothing else).
  EXPECT_NEAR(rig.hips->transform().localPosition().x, c.punchWeight, 1e-4f);

  int frames = 6;
  while (idleState->weight() < 1.0f && frames < 120) {
    world.Step();
    ++frames;
  }
  EXPECT_EQ(frames, c.framesToFull);
  EXPECT_EQ(player->playingCount(), 1u);  // the copy of FromStart is gone
  EXPECT_FLOAT_EQ(punchState->weight(), 0.0f);
  EXPECT_FLOAT_EQ(punchState->normalizedTime(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FadeModeTest,
    ::testing::Values(
        // Rises at 1/0.5 per second from 0.5: full after 0.25 s; its time runs on.
        FadeCase{"FixedSpeed", FadeMode::FixedSpeed, 0.7f, 0.3f, 0.85f, 2, 15},
        // Every weight takes the whole 0.5 s.
        FadeCase{"FixedDuration", FadeMode::FixedDuration, 0.6f, 0.4f, 0.85f, 2, 30},
        // Restarts at 0 from weight 0 while a copy at 0.75 fades out with the punch.
        FadeCase{"FromStart", FadeMode::FromStart, 0.2f, 0.4f, 0.1f, 3, 30}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ClipPlayerTest, PlayWithoutFadeSwitchesAtOnceAndTheStoredFadeIsTheClips) {
  auto idle = Hold("idle", "Hips", 0.0f);
  auto kick = Hold("kick", "Hips", 2.0f, 1.0f, false);
  kick->defaultFade = 0.1f;
  kick->defaultFadeMode = FadeMode::FromStart;
  ClipState* idleState = player->Play(idle, 0.0f);
  EXPECT_FLOAT_EQ(idleState->weight(), 1.0f);
  world.StepFrames(12);
  ClipState* kickState = player->Play(kick);
  world.StepFrames(3);  // 0.05 s of a 0.1 s fade
  EXPECT_NEAR(kickState->weight(), 0.5f, 1e-4f);
  world.StepFrames(3);
  EXPECT_FLOAT_EQ(kickState->weight(), 1.0f);
  EXPECT_FALSE(idleState->isPlaying());
  EXPECT_FLOAT_EQ(idleState->normalizedTime(), 0.0f);
  EXPECT_NEAR(rig.hips->transform().localPosition().x, 2.0f, 1e-5f);
  EXPECT_EQ(player->Play(nullptr), nullptr);
}

// ---- Normalised time around the end of a one-shot: what the blows gate on ----

// The fighter's pattern: a blow fades in from the start over idle, and when it ends idle
// fades back in at fixed speed. Until the blow has faded out it counts on past 1; the frame
// its weight reaches 0 it reads 0.
TEST_F(ClipPlayerTest, OneShotCountsPastOneWhileWeightedAndReadsZeroOnceFadedOut) {
  auto idle = Hold("idle", "Hips", 0.0f);
  auto punch = Hold("punch", "Hips", 1.0f, 0.5f, false);
  player->Play(idle, 0.0f);
  world.StepFrames(10);

  int ends = 0;
  ClipState* blow = player->Play(punch, 0.25f, FadeMode::FromStart);
  blow->Events.OnEnd = [&] {
    ++ends;
    player->Play(idle, 0.25f, FadeMode::FixedSpeed);
  };
  world.StepFrames(20);  // 0.333 s of 0.5 s
  EXPECT_LT(blow->normalizedTime(), 0.7f);
  world.StepFrames(2);
  EXPECT_GT(blow->normalizedTime(), 0.7f);  // a second blow may cut in from here

  int frame = 22;
  int endFrame = 0;
  float last = 0.0f;
  while (blow->weight() > 0.0f && frame < 120) {
    last = blow->normalizedTime();
    world.Step();
    ++frame;
    if (ends == 1 && endFrame == 0) endFrame = frame;
    if (blow->weight() > 0.0f) {
      EXPECT_GT(blow->normalizedTime(), last);  // counting on
    }
  }
  EXPECT_EQ(ends, 1);
  EXPECT_GE(endFrame, 30);  // 0.5 s
  EXPECT_LE(endFrame, 31);
  EXPECT_EQ(frame, endFrame + 14);  // idle's 0.25 s fade, its first step in the end's frame
  EXPECT_GT(last, 1.4f);            // the frame before it went silent
  EXPECT_FLOAT_EQ(blow->normalizedTime(), 0.0f);
  EXPECT_FALSE(blow->isPlaying());
  world.StepFrames(30);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(blow->normalizedTime(), 0.0f);

  // Played again it starts from 0 with a fresh end callback.
  EXPECT_EQ(player->Play(punch, 0.25f, FadeMode::FromStart), blow);
  EXPECT_FALSE(static_cast<bool>(blow->Events.OnEnd));
  world.StepFrames(3);
  EXPECT_NEAR(blow->normalizedTime(), 0.1f, 1e-4f);
}

// A blow replayed from the start while the previous one is still fading out: the game holds
// the returned state, which reads the new blow's time, not the old one's.
TEST_F(ClipPlayerTest, FromStartOverAStillWeightedStateRestartsTheStateItReturns) {
  auto idle = Hold("idle", "Hips", 0.0f);
  auto punch = Hold("punch", "Hips", 1.0f, 0.5f, false);
  player->Play(idle, 0.0f);
  ClipState* first = player->Play(punch, 0.25f, FadeMode::FromStart);
  world.StepFrames(24);  // 0.8
  ClipState* second = player->Play(punch, 0.25f, FadeMode::FromStart);
  EXPECT_EQ(second, first);
  EXPECT_FLOAT_EQ(second->normalizedTime(), 0.0f);
  world.StepFrames(6);
  EXPECT_NEAR(second->normalizedTime(), 0.2f, 1e-4f);
  EXPECT_EQ(player->playingCount(), 2u);  // itself and its fading copy
}

TEST_F(ClipPlayerTest, EndCallbackFiresOnceOnlyForTheStateStillPlayed) {
  auto punch = Hold("punch", "Hips", 1.0f, 0.5f, false);
  auto kick = Hold("kick", "Hips", 2.0f, 0.5f, false);
  auto walk = Hold("walk", "Hips", 3.0f, 0.5f, true);
  int punchEnds = 0;
  int kickEnds = 0;
  int walkEnds = 0;

  ClipState* p = player->Play(punch, 0.0f);
  p->Events.OnEnd = [&] { ++punchEnds; };
  world.StepFrames(15);
  ClipState* k = player->Play(kick, 0.25f);  // the punch fades out: its callback is dropped
  k->speed = 8.0f;                           // passes 1, 2 and 3 within a few frames
  k->Events.OnEnd = [&] { ++kickEnds; };
  world.StepFrames(30);
  EXPECT_EQ(punchEnds, 0);
  EXPECT_EQ(kickEnds, 1);
  EXPECT_GT(k->normalizedTime(), 3.0f);

  ClipState* w = player->Play(walk, 0.0f);
  w->Events.OnEnd = [&] { ++walkEnds; };
  world.StepFrames(90);
  EXPECT_EQ(walkEnds, 0);  // looping clips never end
}

TEST_F(ClipPlayerTest, SpeedsScaleTimeAndPlayStartsAtTheClipsSpeed) {
  auto run = Hold("run", "Hips", 0.0f, 2.0f, true);
  run->speed = 1.5f;
  ClipState* s = player->Play(run, 0.0f);
  EXPECT_FLOAT_EQ(s->speed, 1.5f);
  world.StepFrames(20);  // 1/3 s x 1.5 over 2 s
  EXPECT_NEAR(s->normalizedTime(), 0.25f, 1e-4f);
  s->speed = 3.0f;
  player->speed = 0.5f;
  world.StepFrames(20);
  EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
  player->Play(run, 0.0f);
  EXPECT_FLOAT_EQ(s->speed, 1.5f);

  Time::SetTimeScale(0.0f);
  world.StepFrames(10);
  EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
  player->updateMode = engine::ClipUpdateMode::UnscaledTime;
  player->speed = 1.0f;
  world.StepFrames(40);
  EXPECT_NEAR(s->normalizedTime(), 1.0f, 1e-4f);
  Time::SetTimeScale(1.0f);
}

TEST_F(ClipPlayerTest, StopAndDisable) {
  auto idle = Slide("idle", "Hips", 1.0f, true, 0.0f, 1.0f);
  ClipState* s = player->Play(idle, 0.0f);
  world.StepFrames(30);
  player->SetEnabled(false);
  world.StepFrames(30);  // a disabled player holds its state and pose
  EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(rig.hips->transform().localPosition().x, 0.5f, 1e-4f);
  player->SetEnabled(true);
  world.StepFrames(6);
  EXPECT_NEAR(s->normalizedTime(), 0.6f, 1e-4f);
  player->Stop(*idle);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->normalizedTime(), 0.0f);
  player->Play(idle, 0.0f);
  player->Stop();
  EXPECT_EQ(player->currentState(), nullptr);
  EXPECT_EQ(player->GetState(*idle), s);
}

// ---- Clip curves on named children ----

TEST_F(ClipPlayerTest, CurvesKeyTheNamedChildrenOfTheRoot) {
  auto clip = std::make_shared<Clip>("swing", 1.0f, false);
  clip->AddPositionCurve("Hips/Spine/ArmL", {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}})
      .AddEulerCurve("Hips/Spine/ArmR", {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}})
      .AddScaleCurve("Hips/LegL", {{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}})
      .AddPositionCurve("", {{0.0f, {5, 0, 0}}})
      .AddPositionCurve("Hips/Tail", {{0.0f, {9, 9, 9}}});  // no such object: ignored
  player->Play(clip, 0.0f);
  world.StepFrames(15);  // a quarter

  EXPECT_NEAR(rig.armL->transform().localPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(rig.armR->transform().localEulerAngles().y, 22.5f, 1e-2f);
  EXPECT_NEAR(rig.legL->transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(rig.root->transform().localPosition().x, 5.0f);
  EXPECT_EQ(rig.spine->transform().localPosition(), glm::vec3(0.0f));  // not keyed
  world.StepFrames(60);  // one-shot: holds its last frame
  EXPECT_NEAR(rig.armL->transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(rig.legL->transform().localScale().z, 2.0f, 1e-5f);
}

TEST_F(ClipPlayerTest, FadingInFromNothingBlendsWithTheRestPose) {
  rig.armL->transform().SetLocalPosition({0, 4, 0});  // the rest pose
  auto raise = Hold("raise", "Hips/Spine/ArmL", 2.0f);
  player->Play(raise, 0.5f, FadeMode::FixedDuration);
  world.StepFrames(15);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rig.armL->transform().localPosition().y, 2.0f, 1e-4f);  // half the rest's 4
  world.StepFrames(15);
  EXPECT_NEAR(rig.armL->transform().localPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(rig.armL->transform().localPosition().y, 0.0f, 1e-5f);
}

TEST_F(ClipPlayerTest, FloatCurvesKeyAnimatableProperties) {
  auto* gain = rig.hips->AddComponent<anim_test::Gain>();
  auto shake = std::make_shared<Clip>("shake", 1.0f, false);
  shake->AddFloatCurve("Hips", "amplitudeGain", {{0.0f, 0.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}});
  shake->AddFloatCurve("Hips", "nothing", {{0.0f, 7.0f}});
  player->Play(shake, 0.0f);
  world.StepFrames(15);
  EXPECT_NEAR(gain->amplitudeGain, 1.5f, 1e-4f);
  world.StepFrames(15);
  EXPECT_NEAR(gain->amplitudeGain, 3.0f, 1e-4f);
}

// ---- Clip events ----

struct EventCase {
  const char* name;
  bool loop;
  float speed;
  float timeScale;
  int frames;
  std::vector<std::string> expected;
};
void PrintTo(const EventCase& c, std::ostream* os) {
  *os << c.name;
}

class ClipEventTest : public ClipPlayerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEventTest, EventsFireOnceEachTimeTheirNormalisedTimeIsCrossed) {
  const EventCase& c = GetParam();
  Log* log = anim_test::AddEventLog(*rig.root);
  auto clip = Hold("blow", "Hips", 0.0f, 1.0f, c.loop);
  clip->AddEvent(0.75f, "Hand", false)
      .AddEvent(0.25f, "Hand", true)
      .AddEvent(0.5f, "Mark")
      .AddEvent(0.5f, "Force", 40.0f)
      .AddEvent(1.0f, "Count", 3)
      .AddEvent(0.6f, "Unbound");  // nothing bound: nothing happens
  Time::SetTimeScale(c.timeScale);
  player->Play(clip, 0.0f)->speed = c.speed;
  world.StepFrames(c.frames);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(log->calls, c.expected);
}

const std::vector<std::string> kOnePass = {"Hand:on", "Mark", "Force:40", "Hand:off", "Count:3"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipEventTest,
    ::testing::Values(EventCase{"HalfWay", false, 1.0f, 1.0f, 35, {"Hand:on", "Mark", "Force:40"}},
                      // Past the end the state keeps counting, but nothing fires twice.
                      EventCase{"OneShotLongAfterTheEnd", false, 1.0f, 1.0f, 200, kOnePass},
                      EventCase{"TimeScaleZero", false, 1.0f, 0.0f, 120, {}},
                      // 1.5 passes in the first frame: every event, in time order.
                      EventCase{"OneFrameCrossesAll", false, 90.0f, 1.0f, 1, kOnePass},
                      EventCase{"LoopingTwoPassesAndAThird",
                                true,
                                1.0f,
                                1.0f,
                                140,
                                {"Hand:on", "Mark", "Force:40", "Hand:off", "Count:3", "Hand:on",
                                 "Mark", "Force:40", "Hand:off", "Count:3", "Hand:on"}},
                      EventCase{"LoopingTwoPassesInOneFrame",
                                true,
                                130.0f,
                                1.0f,
                                1,
                                {"Hand:on", "Mark", "Force:40", "Hand:off", "Count:3", "Hand:on",
                                 "Mark", "Force:40", "Hand:off", "Count:3"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A blow's hitbox must be switched off by its own clip even when a dodge cuts in.
TEST_F(ClipPlayerTest, AFadingOutStateStillRaisesItsEvents) {
  Log* log = anim_test::AddEventLog(*rig.root);
  auto punch = Hold("punch", "Hips", 1.0f, 1.0f, false);
  punch->AddEvent(0.3f, "Hand", true).AddEvent(0.7f, "Hand", false);
  auto dodge = Hold("dodge", "Hips", 2.0f, 1.0f, false);
  player->Play(punch, 0.0f);
  world.StepFrames(30);
  player->Play(dodge, 0.5f, FadeMode::FromStart);
  world.StepFrames(20);  // the punch at 0.83, weight 1/3
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Hand:on", "Hand:off"}));
}

TEST_F(ClipPlayerTest, EventsOfACopiedPlayerReachTheCopy) {
  auto prefab = engine::GameObject::CreateDetached("prefab");
  prefab->AddChild("Hips");
  prefab->AddComponent<ClipPlayer>()->speed = 2.0f;
  Log* original = anim_test::AddEventLog(*prefab);
  auto clip = Hold("blow", "Hips", 3.0f, 1.0f, false);
  clip->AddEvent(0.1f, "Mark");

  engine::GameObject* copy = world.Instantiate(*prefab);
  auto* copiedPlayer = copy->GetComponent<ClipPlayer>();
  EXPECT_FLOAT_EQ(copiedPlayer->speed, 2.0f);
  EXPECT_EQ(copiedPlayer->currentState(), nullptr);
  copiedPlayer->Play(clip, 0.0f);
  world.StepFrames(6);
  EXPECT_TRUE(original->calls.empty());
  EXPECT_EQ(copy->GetComponent<Log>()->calls, std::vector<std::string>{"Mark"});
  EXPECT_FLOAT_EQ(copy->transform().Find("Hips")->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(prefab->transform().Find("Hips")->localPosition().x, 0.0f);
}

}  // namespace
