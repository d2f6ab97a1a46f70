/*
 * Exercises a playable director from signal timing up to clips, activation ranges and bindings on
 * two rigs. A timeline is built in code and assigned to the director, which then moves by world
 * steps or by Advance, while a Log records the signals that arrive and a counter records the
 * stops. Tests with named streams must assign the timeline before binding, because the binding
 * loop walks its outputs. Time settings are global, so the fixture sets the frame length before
 * each test and restores the time scale after it.
 */
#include "engine/anim/playable_director.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/anim/signal_receiver.h"
#include "engine/anim/timeline.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using anim_test::Log;
using engine::DirectorUpdateMode;
using engine::DirectorWrapMode;
using engine::GameObject;
using engine::PlayableDirector;
using engine::PlayState;
using engine::PostPlaybackState;
using engine::SignalReceiver;
using engine::Time;
using engine::Timeline;
using engine::World;

namespace {

// Frame counts below turn into seconds through this length: 18 frames are 0.3 s and 30 frames are
// 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

// A finishing move's scene: the director sits on the duel's object, whose receiver binds the
// signals to the duel's operations (a Log here).
class DirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetCaptureDeltaTime(kFrame);
    battle = world.CreateObject("Battle");
    log = battle->AddComponent<Log>();
    auto* receiver = battle->AddComponent<SignalReceiver>();
    receiver->signals.Bind("Mark", log, &Log::Mark);
    receiver->signals.Bind("Force", log, &Log::Force);
    receiver->signals.Bind("Count", log, &Log::Count);
    receiver->signals.Bind("Hand", log, &Log::Hand);
    // Changes the global time scale from inside a signal, so the director's own playback slows
    // from the following frame.
    receiver->signals.Bind("SlowMotion", [] { Time::SetTimeScale(0.5f); });
    director = battle->AddComponent<PlayableDirector>();
    // Counting the stops lets the tests tell one notification from a repeated one; the argument
    // must be the director that stopped.
    director->stopped.Subscribe([this](PlayableDirector* d) {
      EXPECT_EQ(d, director);
      ++stops;
    });
  }
  // The scale is static state, so the half speed set by the SlowMotion signal would otherwise
  // carry over into later tests.
  void TearDown() override { Time::SetTimeScale(1.0f); }

  World world;
  GameObject* battle = nullptr;
  Log* log = nullptr;
  PlayableDirector* director = nullptr;
  int stops = 0;
};

using Calls = std::vector<std::string>;

TEST_F(DirectorTest, SignalsFireOnceInTimeOrderAndTheEndStopsThePlayback) {
  auto timeline = std::make_shared<Timeline>("finisher");
  // The signals are added out of order on purpose, so the recorded order can only come from
  // sorting by time.
  timeline->AddSignalTrack()
      .AddSignal(1.0f, "Hand", true)  // exactly at the end
      .AddSignal(0.5f, "Force", 30.0f)
      .AddSignal(0.0f, "Mark")
      .AddSignal(0.5f, "Count", 2)  // same time as Force: in the order added
      .AddSignal(0.7f, "NotBound");
  director->playableAsset = timeline;
  // No length was given to this timeline, so its duration comes from the last signal, at 1.0 s.
  EXPECT_FLOAT_EQ(director->duration(), 1.0f);
  director->Play();
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_TRUE(log->calls.empty());  // signals fire from the first step on
  // The first step must include its own starting point, or the signal at 0.0 would be passed over.
  world.Step();
  EXPECT_EQ(log->calls, Calls{"Mark"});
  // With the first step this makes 31 frames, about 0.517 s, just past the two signals at 0.5 s.
  world.StepFrames(30);
  EXPECT_EQ(log->calls, (Calls{"Mark", "Force:30", "Count:2"}));
  EXPECT_EQ(stops, 0);
  // Now 91 frames, about 1.517 s, have run. The unbound signal at 0.7 s was crossed without a
  // call, and the one lying exactly on the end fired before the stop.
  world.StepFrames(60);
  EXPECT_EQ(log->calls, (Calls{"Mark", "Force:30", "Count:2", "Hand:on"}));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->state(), PlayState::Paused);
  EXPECT_FLOAT_EQ(director->time(), 0.0f);
  director->Stop();  // nothing is running: no second stop
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, ALongStepFiresEverySignalItCrossesInOrder) {
  auto timeline = std::make_shared<Timeline>("finisher", 2.0f);
  // The two tracks interleave, so firing one whole track after the other would give the wrong
  // order; by time it is 0.1, 0.3, 0.6, 0.9.
  timeline->AddSignalTrack().AddSignal(0.6f, "Count", 3).AddSignal(0.1f, "Mark");
  timeline->AddSignalTrack().AddSignal(0.3f, "Force", 5.0f).AddSignal(0.9f, "Hand", false);
  director->playableAsset = timeline;
  director->timeUpdateMode = DirectorUpdateMode::Manual;
  director->Play();
  world.StepFrames(10);  // manual: frames do not move it
  EXPECT_FLOAT_EQ(director->time(), 0.0f);
  // One advance from 0 to 0.8 s crosses three signals and leaves the one at 0.9 s pending.
  director->Advance(0.8f);
  EXPECT_EQ(log->calls, (Calls{"Mark", "Force:5", "Count:3"}));
  // The advance overshoots the 2 s length by far, yet the signal at 0.9 s still has to fire before
  // playback stops.
  director->Advance(5.0f);
  EXPECT_EQ(log->calls.back(), "Hand:off");
  EXPECT_EQ(stops, 1);
}

TEST_F(DirectorTest, SignalsRunInScaledTimeSoSlowMotionStretchesTheRest) {
  auto timeline = std::make_shared<Timeline>("finisher", 2.0f);
  timeline->AddSignalTrack().AddSignal(0.2f, "SlowMotion").AddSignal(0.6f, "Mark");
  director->playableAsset = timeline;
  director->Play();
  world.StepFrames(13);  // past 0.2 s: half speed from the next frame
  EXPECT_EQ(Time::timeScale(), 0.5f);
  world.StepFrames(45);  // 0.2167 s + 45 half frames: 0.5917 s
  EXPECT_TRUE(log->calls.empty());
  // Two more half frames reach about 0.608 s, just over the signal at 0.6 s.
  world.StepFrames(2);
  EXPECT_EQ(log->calls, Calls{"Mark"});
}

TEST_F(DirectorTest, StoppingFromASignalDropsTheSignalsStillDue) {
  auto timeline = std::make_shared<Timeline>("finisher", 3.0f);
  timeline->AddSignalTrack()
      .AddSignal(0.1f, "Mark")
      .AddSignal(0.2f, "Stop")
      .AddSignal(0.3f, "Count");
  // Binds the director's own Stop, so it is called while the director is still in the middle of
  // firing signals.
  battle->GetComponent<SignalReceiver>()->signals.Bind("Stop", director, &PlayableDirector::Stop);
  director->playableAsset = timeline;
  director->timeUpdateMode = DirectorUpdateMode::Manual;
  director->Play();
  // The advance covers all three signals. Mark at 0.1 s runs, Stop at 0.2 s ends the playback, and
  // Count at 0.3 s is dropped although the same advance would have reached it.
  director->Advance(1.0f);
  EXPECT_EQ(log->calls, Calls{"Mark"});
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST_F(DirectorTest, WrapModes) {
  auto timeline = std::make_shared<Timeline>("loop", 0.5f);
  // The second signal sits exactly on the loop point, where it must fire once in each completed
  // pass, neither lost nor doubled by the wrap.
  timeline->AddSignalTrack().AddSignal(0.25f, "Mark").AddSignal(0.5f, "Count", 1);
  director->playableAsset = timeline;
  director->extrapolationMode = DirectorWrapMode::Loop;
  director->Play();
  world.StepFrames(80);  // 1.333 s: passes at 0.25, 0.5, 0.75, 1.0, 1.25
  EXPECT_EQ(log->calls, (Calls{"Mark", "Count:1", "Mark", "Count:1", "Mark"}));
  // Two whole passes of 0.5 s are taken off the 1.333 s played, which leaves 0.333 s into the
  // third.
  EXPECT_NEAR(director->time(), 1.3333f - 1.0f, 1e-3f);
  EXPECT_EQ(stops, 0);

  director->Stop();
  log->calls.clear();
  director->extrapolationMode = DirectorWrapMode::Hold;
  director->Play();
  // These 2 s are four times the timeline's length, time enough for a repeated end signal to show.
  world.StepFrames(120);
  EXPECT_EQ(log->calls, (Calls{"Mark", "Count:1"}));  // the end fires once, then it holds
  EXPECT_FLOAT_EQ(director->time(), 0.5f);
  EXPECT_EQ(director->state(), PlayState::Playing);
}

// ---- Bound streams ----

class FinisherTest : public DirectorTest {
 protected:
  // The base set-up comes first because it creates the director that the binding loop and the
  // tests use.
  void SetUp() override {
    DirectorTest::SetUp();
    winner = anim_test::MakeRig(world, "winner");
    loser = anim_test::MakeRig(world, "loser");
    hit = world.CreateObject("HitParticle");
    // Both particle objects start inactive, so finding one active means an activation track turned
    // it on.
    hit->SetActive(false);
    sleep = world.CreateObject("StunnedParticle");
    sleep->SetActive(false);
    // Each fighter's animator holds its idle pose (hips x = 5).
    auto controller = std::make_shared<engine::AnimatorController>();
    // The idle value 5 differs from what the timeline clips give at the moments checked, so the
    // hips' x tells which of the two is in control.
    controller->AddState("Idle", anim_test::Hold("idle", "Hips", 5.0f));
    for (anim_test::Rig* r : {&winner, &loser}) {
      auto* a = r->root->AddComponent<engine::Animator>();
      a->runtimeAnimatorController = controller;
    }
  }
  // The duel's binding loop: every output by stream name; "Item" is left unbound.
  void Bind() {
    // Reads the outputs of the assigned timeline, so playableAsset must be set before this is
    // called.
    for (const engine::TimelineOutput& o : director->playableAsset->outputs()) {
      if (o.streamName == "Player")
        director->SetGenericBinding("Player", winner.root->GetComponent<engine::Animator>());
      else if (o.streamName == "Enemy")
        director->SetGenericBinding("Enemy", loser.root->GetComponent<engine::Animator>());
      else if (o.streamName == "Hit")
        director->SetGenericBinding("Hit", hit);
      else if (o.streamName == "Sleep")
        director->SetGenericBinding("Sleep", sleep);
    }
  }
  float HipsX(const anim_test::Rig& r) const { return r.hips->transform().localPosition().x; }

  anim_test::Rig winner;
  anim_test::Rig loser;
  GameObject* hit = nullptr;
  GameObject* sleep = nullptr;
};

TEST_F(FinisherTest, TracksDriveTheObjectsBoundToTheirStreams) {
  auto timeline = std::make_shared<Timeline>("bear", 2.0f);
  // The clip starts at 0.5 s and slides x from 0 to 1 in one second, so while it runs x is the
  // director's time minus 0.5: 0.3 at 0.8 s and 0.8 at 1.3 s.
  timeline->AddAnimationTrack("Player").AddClip(
      0.5f, anim_test::Slide("swing", "Hips", 1.0f, false, 0.0f, 1.0f));
  timeline->AddAnimationTrack("Item").AddClip(0.0f, anim_test::Hold("item", "Hips", 9.0f));
  timeline->AddActivationTrack("Hit").AddRange(0.5f, 0.5f);
  timeline->AddActivationTrack("Sleep").AddRange(0.0f, 2.0f);
  // The helper supplies the Log; the signals themselves go through the receiver added next, which
  // sits on the same object as the animator bound to this stream.
  auto* loserLog = anim_test::AddEventLog(*loser.root);
  loser.root->AddComponent<SignalReceiver>()->signals.Bind("Mark", loserLog, &Log::Mark);
  timeline->AddSignalTrack("Enemy").AddSignal(0.25f, "Mark");
  timeline->AddSignalTrack("Item").AddSignal(0.25f, "Mark");
  director->playableAsset = timeline;
  Bind();
  EXPECT_EQ(director->GetGenericBinding("Item"), nullptr);

  director->Play();
  EXPECT_TRUE(sleep->activeSelf());  // applied at once
  world.StepFrames(18);              // 0.3 s
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_FLOAT_EQ(HipsX(winner), 5.0f);  // before its clip, the animator's pose
  EXPECT_EQ(loserLog->calls, Calls{"Mark"});
  EXPECT_TRUE(log->calls.empty());  // the "Item" track went nowhere
  world.StepFrames(30);             // 0.8 s
  EXPECT_TRUE(hit->activeSelf());
  EXPECT_NEAR(HipsX(winner), 0.3f, 1e-4f);  // the timeline over the animator
  EXPECT_FLOAT_EQ(HipsX(loser), 5.0f);      // nothing animates the "Enemy" stream
  world.StepFrames(30);                     // 1.3 s
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_NEAR(HipsX(winner), 0.8f, 1e-4f);
  world.StepFrames(30);  // 1.8 s: past its clip, the animator's pose again
  EXPECT_FLOAT_EQ(HipsX(winner), 5.0f);
  // That makes 138 frames, 2.3 s in all, which is past the 2 s length.
  world.StepFrames(30);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(sleep->activeSelf());  // reverted to what it was before the move
}

TEST_F(FinisherTest, ClipsEaseInOverTheAnimatorsPose) {
  auto timeline = std::make_shared<Timeline>("kong");
  engine::TimelineClip clip;
  clip.clip = anim_test::Hold("lift", "Hips", 1.0f);
  clip.duration = 1.0f;
  clip.easeIn = 0.5f;
  timeline->AddAnimationTrack("Player").AddClip(clip);
  director->playableAsset = timeline;
  Bind();
  director->Play();
  // The weight is 0.25 / 0.5 = 0.5, so x is halfway between the idle 5 and the clip's 1, which is
  // 3.
  world.StepFrames(15);  // a quarter second: half eased in
  EXPECT_NEAR(HipsX(winner), 3.0f, 1e-4f);
  // At 0.5 s the ease is complete and the animator's pose no longer contributes.
  world.StepFrames(15);
  EXPECT_NEAR(HipsX(winner), 1.0f, 1e-4f);
}

// One row of the rules test: the object is put in the `before` state ahead of Play, and Stop must
// leave it in the `after` state.
struct PostPlaybackCase {
  const char* name;
  PostPlaybackState rule;
  bool before;
  bool after;
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const PostPlaybackCase& c, std::ostream* os) {
  *os << c.name;
}

class PostPlaybackTest : public FinisherTest,
                         public ::testing::WithParamInterface<PostPlaybackCase> {};

TEST_P(PostPlaybackTest, StoppingAppliesTheTracksRule) {
  const PostPlaybackCase& c = GetParam();
  auto timeline = std::make_shared<Timeline>("zebra", 1.0f);
  timeline->AddActivationTrack("Hit").AddRange(0.2f, 0.2f).postPlayback = c.rule;
  hit->SetActive(c.before);
  director->playableAsset = timeline;
  Bind();
  director->Play();
  EXPECT_FALSE(hit->activeSelf());  // outside its range while playing
  // 18 frames reach 0.3 s, inside the range from 0.2 to 0.4 s, so the object is active when Stop
  // is called.
  world.StepFrames(18);
  EXPECT_TRUE(hit->activeSelf());
  director->Stop();
  EXPECT_EQ(hit->activeSelf(), c.after);
}

// The starting states are picked to keep the rules apart: Active begins inactive and Inactive
// begins active, so a plain revert would fail both. LeaveAsIs begins inactive and ends active,
// because the range had switched the object on by the time of the stop.
INSTANTIATE_TEST_SUITE_P(
    Rules, PostPlaybackTest,
    ::testing::Values(PostPlaybackCase{"RevertToActive", PostPlaybackState::Revert, true, true},
                      PostPlaybackCase{"RevertToInactive", PostPlaybackState::Revert, false, false},
                      PostPlaybackCase{"Active", PostPlaybackState::Active, false, true},
                      PostPlaybackCase{"Inactive", PostPlaybackState::Inactive, true, false},
                      PostPlaybackCase{"LeaveAsIs", PostPlaybackState::LeaveAsIs, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FinisherTest, BindingsCanChangeAndAPausedTimelineHoldsItsPose) {
  auto timeline = std::make_shared<Timeline>("hulk", 2.0f);
  // The slide covers 2 units in 2 s from the start, so x equals the director's time.
  timeline->AddAnimationTrack("Player").AddClip(
      0.0f, anim_test::Slide("carry", "Hips", 2.0f, false, 0.0f, 2.0f));
  director->playableAsset = timeline;
  // Here the game object itself is bound; further down its counterpart is bound through the
  // Animator, and both forms must work.
  director->SetGenericBinding("Player", winner.root);
  director->Play();
  world.StepFrames(30);
  EXPECT_NEAR(HipsX(winner), 0.5f, 1e-4f);
  director->Pause();
  world.StepFrames(30);
  EXPECT_NEAR(HipsX(winner), 0.5f, 1e-4f);  // held over the animator's idle
  director->SetGenericBinding("Player", loser.root->GetComponent<engine::Animator>());
  // Play after Pause resumes at 0.5 s, so 30 more frames give 1.0; a restart would give 0.5.
  director->Play();
  world.StepFrames(30);
  EXPECT_NEAR(HipsX(loser), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(HipsX(winner), 5.0f);  // released to its animator
  director->SetGenericBinding("Player", nullptr);
  world.Step();
  EXPECT_FLOAT_EQ(HipsX(loser), 5.0f);
}

TEST_F(FinisherTest, ACopiedDirectorKeepsItsBindingsIntoTheCopiedTree) {
  auto prefab = GameObject::CreateDetached("move");
  GameObject* particle = prefab->AddChild("Particle");
  auto* d = prefab->AddComponent<PlayableDirector>();
  auto timeline = std::make_shared<Timeline>("spark", 1.0f);
  timeline->AddActivationTrack("Spark").AddRange(0.0f, 0.5f).postPlayback =
      PostPlaybackState::Inactive;
  d->playableAsset = timeline;
  // The binding points inside the template's own tree, so copying has to redirect it to the
  // matching child of the copy.
  d->SetGenericBinding("Spark", particle);
  d->playOnAwake = true;

  GameObject* copy = world.Instantiate(*prefab);
  GameObject* copiedParticle = &copy->transform().Find("Particle")->gameObject();
  EXPECT_EQ(copy->GetComponent<PlayableDirector>()->GetGenericBinding("Spark"), copiedParticle);
  EXPECT_EQ(copy->GetComponent<PlayableDirector>()->state(), PlayState::Playing);
  // One second passes the range's end at 0.5 s and reaches the timeline's end, where the Inactive
  // rule keeps the particle off instead of reverting it.
  world.StepFrames(60);
  EXPECT_FALSE(copiedParticle->activeSelf());
  EXPECT_TRUE(particle->activeSelf());  // the template is untouched
}

}  // namespace
