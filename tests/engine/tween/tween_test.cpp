/*
 * Steps a world frame by frame and checks what a tween does to its value, its handle, its
 * callbacks and the tasks waiting on it. A typical test starts a tween on a Prop or a local
 * variable, advances time with Frames, then compares the value, the write count or a callback log
 * with numbers worked out by hand. At 1/60 s a frame, 30 frames are half a second, and a linear
 * ease makes the value follow the elapsed fraction. Setters and callbacks capture locals by
 * reference, so a tween must have ended, or not be stepped again, once those locals are gone.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/task/errors.h"
#include "engine/tween/curve.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using tween_test::Prop;

class TweenTest : public tween_test::TweenFixture {};

// ---- Progress and time ---------------------------------------------------------------------

TEST_F(TweenTest, FollowsTheDefaultEaseAndLandsExactlyOnTheEnd) {
  Prop p;
  Tween t = p.To(10.0f, 1.0f);
  Frames(30);
  // 30 frames of a 1 s tween put progress at 0.5. The comparison is loose because the elapsed time
  // is a sum of float steps; the final value below must match exactly.
  EXPECT_NEAR(p.value, 10.0f * engine::EvaluateEase(Tweens::kDefaultEase, 0.5f), 1e-3f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
  Frames(30);
  EXPECT_EQ(p.value, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ScaledTimeFreezesAtZeroUnlessTheTweenIgnoresIt) {
  struct Case {
    float timeScale;
    bool ignoreTimeScale;
    float expectedAfterHalfSecond;
  };
  // The expected value is 10 * min(1, 0.5 s * scale), with the scale taken as 1 when it is
  // ignored: scale 0.5 gives 0.25 s and 2.5, while scale 2 covers the whole second and gives 10.
  const Case cases[] = {{1.0f, false, 5.0f}, {0.5f, false, 2.5f}, {0.0f, false, 0.0f},
                        {0.0f, true, 5.0f},  {0.25f, true, 5.0f}, {2.0f, false, 10.0f}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    Prop p;
    p.To(10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.ignoreTimeScale);
    Frames(30);
    EXPECT_NEAR(p.value, c.expectedAfterHalfSecond, 1e-3f)
        << "scale " << c.timeScale << " ignore " << c.ignoreTimeScale;
    // The setter holds a pointer to this round's Prop, which dies at the closing brace. An
    // unfinished tween, such as the one frozen at scale 0, would write to it during the next
    // round's frames.
    Tweens::KillAll();
  }
  // The time scale is static state, not part of the fixture's world, so it is put back by hand.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItStarts) {
  Prop p;
  int starts = 0;
  p.To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Frames(15);
  // 15 frames are 0.25 s, half of the delay, so the setter has not been called yet.
  EXPECT_EQ(p.writes, 0);
  p.value = 6.0f;  // something else moved it during the delay
  Frames(15);
  EXPECT_EQ(starts, 1);
  Frames(30);
  EXPECT_NEAR(p.value, 8.0f, 1e-3f);  // halfway from 6, not from 0
  Frames(30);
  EXPECT_EQ(p.value, 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    float atQuarter;  // 0.25 s into the second loop
    float atEnd;      // after both loops
  };
  // 0.25 s into loop two, Restart is at 0.25 * 10 = 2.5, Yoyo is on its way back at 10 - 2.5 =
  // 7.5, and Incremental has added a second lap to the first, 10 + 2.5 = 12.5.
  const Case cases[] = {{LoopType::Restart, 2.5f, 10.0f},
                        {LoopType::Yoyo, 7.5f, 0.0f},
                        {LoopType::Incremental, 12.5f, 20.0f}};
  for (const Case& c : cases) {
    Prop p;
    int completes = 0;
    Tween t = p.To(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
      ++completes;
    });
    EXPECT_FLOAT_EQ(t.Duration(true), 2.0f);
    // 75 frames are 1.25 s; the 45 that follow make 2 s, the end of both loops.
    Frames(75);
    EXPECT_NEAR(p.value, c.atQuarter, 1e-3f) << static_cast<int>(c.type);
    Frames(45);
    EXPECT_EQ(p.value, c.atEnd) << static_cast<int>(c.type);
    // OnComplete belongs to the whole tween, so two loops still give one call.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilCompletedAndCompleteFinishesTheCurrentLoop) {
  Prop p;
  Tween t = p.To(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  EXPECT_EQ(t.Duration(true), std::numeric_limits<float>::infinity());
  Frames(630);  // 10.5 s: the middle of loop 10, a forward one
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(p.value, 5.0f, 1e-2f);
  EXPECT_NEAR(t.Elapsed(true), 10.5f, 1e-2f);
  t.Complete();
  EXPECT_EQ(p.value, 10.0f);
  EXPECT_FALSE(t.IsActive());

  Prop q;
  Tween u = q.To(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(90);  // loop 1 plays backwards
  // 1.5 s is halfway through loop 1, which runs from 10 to 0. Completing finishes that loop in its
  // own direction, so the value lands on 0 and not on the tween's end value.
  u.Complete();
  EXPECT_EQ(q.value, 0.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstFrame) {
  Prop p;
  bool completed = false;
  // With no duration there is no fraction of it to work out; a single step has to write the end
  // value and run OnComplete.
  p.To(4.0f, 0.0f).OnComplete([&] { completed = true; });
  Frames(1);
  EXPECT_EQ(p.value, 4.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, CurveEaseShapesProgressAndMayEndAwayFromTheTarget) {
  Prop p;
  p.To(10.0f, 1.0f).SetEase(engine::AnimationCurve::Linear(0, 0, 1, 1));
  Frames(15);
  EXPECT_NEAR(p.value, 2.5f, 1e-3f);

  // A designer "pop": up to the target and back down to the start.
  Prop pop;
  // The last key is 0, so the final write is start + 0 * (end - start) = 0. The last value comes
  // from the curve, not straight from the end value, and a shortcut that wrote 10 on completion
  // would break this.
  pop.To(10.0f, 1.0f)
      .SetEase(engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  Frames(30);
  EXPECT_NEAR(pop.value, 10.0f, 1e-3f);
  Frames(30);
  EXPECT_EQ(pop.value, 0.0f);
}

// ---- Start values: From, relative ----------------------------------------------------------

TEST_F(TweenTest, FromJumpsAtOnce) {
  Prop a;
  a.value = 3.0f;
  // From() without a value swaps the ends: 10 becomes the start and is written at once, and the
  // current 3 becomes the end. Halfway is (10 + 3) / 2 = 6.5.
  a.To(10.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_EQ(a.value, 10.0f);  // before any frame
  Frames(30);
  EXPECT_NEAR(a.value, 6.5f, 1e-3f);
  Frames(30);
  EXPECT_EQ(a.value, 3.0f);

  Prop b;
  b.value = 3.0f;
  // From with a value replaces only the start, so the tween still ends on 10.
  b.To(10.0f, 1.0f).SetEase(Ease::Linear).From(0.0f);
  EXPECT_EQ(b.value, 0.0f);
  Frames(30);
  EXPECT_NEAR(b.value, 5.0f, 1e-3f);
  Frames(30);
  EXPECT_EQ(b.value, 10.0f);

  // A From value of another type is ignored.
  Prop c;
  c.value = 3.0f;
  c.To(10.0f, 1.0f).From(glm::vec3(1.0f));
  EXPECT_EQ(c.value, 3.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Prop a;
  a.value = 3.0f;
  a.To(2.0f, 0.5f).SetRelative();
  a.value = 4.0f;  // read when it starts, not when it is made
  Frames(30);
  EXPECT_EQ(a.value, 6.0f);

  Prop b;
  b.value = 3.0f;
  // The offset is applied before the ends are swapped: 3 + 2 = 5 is written at once, and the tween
  // then returns to 3.
  b.To(2.0f, 0.5f).SetRelative().From();
  EXPECT_EQ(b.value, 5.0f);
  Frames(30);
  EXPECT_EQ(b.value, 3.0f);
}

TEST_F(TweenTest, VectorsColoursAndRotations) {
  glm::vec2 v2(0.0f);
  glm::vec3 v3(1.0f, 2.0f, 3.0f);
  glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  Tweens::To([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(2, -4), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](const glm::vec3& v) { v3 = v; }, glm::vec3(3, 2, 1), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; },
             glm::vec4(0, 0.5f, 1, 1), 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return q; }, [&](const glm::quat& v) { q = v; }, quarterTurn, 1.0f)
      .SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(v2.x, 1.0f, 1e-3f);
  EXPECT_NEAR(v2.y, -2.0f, 1e-3f);
  EXPECT_NEAR(v3.x, 2.0f, 1e-3f);
  EXPECT_NEAR(v3.z, 2.0f, 1e-3f);
  EXPECT_NEAR(colour.x, 0.5f, 1e-3f);
  EXPECT_NEAR(colour.y, 0.75f, 1e-3f);
  EXPECT_NEAR(colour.w, 0.5f, 1e-3f);
  // Half of the quarter turn is 45 degrees. The cosine of the half angle sits in w, and float
  // rounding there costs angle precision, hence the wider tolerance.
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 0.1f);  // slerp: constant angular speed
  Frames(30);
  // The last write must be the end value itself, with no rounding left over from interpolation;
  // this holds for the rotation too.
  EXPECT_EQ(v3, glm::vec3(3, 2, 1));
  EXPECT_EQ(q, quarterTurn);
}

// ---- Ending: kill, complete, rewind --------------------------------------------------------

TEST_F(TweenTest, KillCompleteAndRewindByHandle) {
  struct Case {
    const char* name;
    void (*end)(const Tween&);
    float expected;
    const char* expectedLog;
  };
  // Halfway from 2 to 8 is 5, which a plain kill leaves in place. Completing moves on to 8 and
  // rewinding goes back to 2; both report that write through OnUpdate before OnKill, and only
  // completing runs OnComplete.
  const Case cases[] = {
      {"kill", [](const Tween& t) { t.Kill(); }, 5.0f, "kill "},
      {"kill(complete)", [](const Tween& t) { t.Kill(true); }, 8.0f, "update complete kill "},
      {"complete", [](const Tween& t) { t.Complete(); }, 8.0f, "update complete kill "},
      {"rewind", [](const Tween& t) { t.Rewind(); }, 2.0f, "update kill "},
  };
  for (const Case& c : cases) {
    Prop p;
    p.value = 2.0f;
    std::string events;
    Tween t = p.To(8.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // The callbacks are attached after the 30 frames, so the log holds only what the ending itself
    // causes.
    t.OnUpdate([&] { events += "update "; }).OnComplete([&] { events += "complete "; }).OnKill([&] {
      events += "kill ";
    });
    c.end(t);
    EXPECT_NEAR(p.value, c.expected, 1e-3f) << c.name;
    EXPECT_EQ(events, c.expectedLog) << c.name;
    EXPECT_FALSE(t.IsActive()) << c.name;
    // The handle is inert from now on.
    t.Complete();
    t.Restart();
    Frames(5);
    EXPECT_NEAR(p.value, c.expected, 1e-3f) << c.name;
    EXPECT_EQ(events, c.expectedLog) << c.name;
  }
}

TEST_F(TweenTest, RewindRestoresTheFromValueEvenBeforeItStarted) {
  Prop p;
  p.value = 3.0f;
  Tween t = p.To(10.0f, 1.0f).From(7.0f).SetDelay(1.0f);
  p.value = 1.0f;
  // From(7) has already written its start during the delay, so there is a value to go back to, and
  // the 1 written from outside is replaced.
  t.Rewind();
  EXPECT_EQ(p.value, 7.0f);

  Prop q;
  q.value = 3.0f;
  Tween u = q.To(10.0f, 1.0f).SetDelay(1.0f);
  Frames(10);
  u.Rewind();  // never started, nothing to restore
  EXPECT_EQ(q.value, 3.0f);
  EXPECT_EQ(q.writes, 0);
}

TEST_F(TweenTest, CompleteBeforeTheStartStillRunsTheStart) {
  Prop p;
  p.value = 1.0f;
  int starts = 0;
  Tween t = p.To(2.0f, 1.0f).SetRelative().SetDelay(5.0f).OnStart([&] { ++starts; });
  // No frame has run and 5 s of delay remain. Complete must still read the start value first,
  // since a relative end cannot be worked out without it: 1 + 2 = 3.
  t.Complete();
  EXPECT_EQ(p.value, 3.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ByTargetKey) {
  int keyA = 0;
  int keyB = 0;
  Prop a1, a2, b;
  // The ints serve only as distinct addresses; the key is compared and need not be the object
  // being tweened.
  a1.To(10.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&keyA);
  a2.To(20.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&keyA);
  b.To(10.0f, 2.0f).SetEase(Ease::Linear).SetTarget(&keyB);
  Frames(30);
  EXPECT_TRUE(Tweens::IsTweening(&keyA));
  // The count is the number of tweens ended: both under keyA, while b under keyB goes on.
  EXPECT_EQ(Tweens::Complete(&keyA), 2);
  EXPECT_EQ(a1.value, 10.0f);
  EXPECT_EQ(a2.value, 20.0f);
  EXPECT_FALSE(Tweens::IsTweening(&keyA));
  EXPECT_TRUE(Tweens::IsTweening(&keyB));
  EXPECT_EQ(Tweens::Kill(&keyA), 0);
  // A null key matches nothing, even though b is still running.
  EXPECT_EQ(Tweens::Kill(nullptr), 0);

  Prop r;
  r.value = 1.0f;
  r.To(9.0f, 1.0f).SetTarget(&keyA);
  Frames(30);
  EXPECT_EQ(Tweens::Rewind(&keyA), 1);
  EXPECT_EQ(r.value, 1.0f);
  EXPECT_FALSE(Tweens::IsTweening(&keyA));  // rewound tweens do not linger paused

  const float bNow = b.value;
  EXPECT_EQ(Tweens::Kill(&keyB), 1);
  Frames(5);
  EXPECT_EQ(b.value, bNow);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, KillAllWithAndWithoutCompleting) {
  Prop a, b;
  a.To(10.0f, 1.0f);
  b.To(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  Frames(10);
  EXPECT_EQ(Tweens::PlayingCount(), 2);
  // An endless tween has no final end, so completing it must stop at the current loop's; otherwise
  // this call could never finish.
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(a.value, 10.0f);
  EXPECT_EQ(b.value, 10.0f);  // the loop it was in, played to its end
  EXPECT_EQ(Tweens::PlayingCount(), 0);

  Prop c;
  c.To(10.0f, 1.0f);
  Frames(10);
  const float cNow = c.value;
  EXPECT_EQ(Tweens::KillAll(), 1);
  Frames(10);
  EXPECT_EQ(c.value, cNow);
}

TEST_F(TweenTest, DestroyedGuardKillsTheTweenWithNoCallbacks) {
  engine::GameObject* icon = world.CreateObject("icon");
  Prop p;
  std::string events;
  bool finished = false;
  // The first SetTarget argument is the lookup key, the second the object whose destruction ends
  // the tween.
  Tween t =
      p.To(10.0f, 1.0f).SetTarget(&p, icon).OnComplete([&] { events += "complete "; }).OnKill([&] {
        events += "kill ";
      });
  // The handle and the flag are passed as parameters, not captured. A coroutine copies its
  // parameters into its own frame, but captures stay in the lambda object, a temporary that is
  // gone after this statement while the task is still suspended.
  auto wait = [](Tween tween, bool* done) -> engine::Task<> {
    co_await tween.AwaitCompletion();
    *done = true;
  }(t, &finished);
  Frames(10);
  world.Destroy(icon);
  Frames(1);  // still alive through the tweens stage; destroyed at the end of the frame
  // Taken after the frame in which the tween could still write, so any later change would be a
  // write after the object was destroyed.
  const int writes = p.writes;
  EXPECT_FALSE(Tweens::IsTweening(&p));
  t.Complete();  // must not write through to a destroyed target
  Frames(5);
  EXPECT_EQ(p.writes, writes);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(events, "");
  // With OnKill kept silent, the waiting task must still be released, and it ends as cancelled
  // rather than finished.
  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_FALSE(finished);
}

TEST_F(TweenTest, PauseAndPlay) {
  Prop p;
  Tween t = p.To(10.0f, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  // A paused tween stays active but is not counted as playing.
  EXPECT_EQ(Tweens::PlayingCount(), 0);
  EXPECT_FALSE(Tweens::IsTweening(nullptr));
  Frames(30);
  EXPECT_NEAR(p.value, 2.5f, 1e-3f);
  t.Play();
  Frames(15);
  EXPECT_NEAR(p.value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndPlaysAgain) {
  Prop p;
  p.value = 1.0f;
  int starts = 0;
  Tween t = p.To(5.0f, 1.0f).SetEase(Ease::Linear).OnStart([&] { ++starts; });
  Frames(30);
  // Restart writes the start value without waiting for a frame and also lifts the pause. OnStart
  // is not run a second time, as the count below shows.
  t.Pause().Restart();
  EXPECT_EQ(p.value, 1.0f);
  EXPECT_TRUE(t.IsPlaying());
  Frames(30);
  EXPECT_NEAR(p.value, 3.0f, 1e-3f);
  EXPECT_EQ(starts, 1);
}

// ---- Callbacks that change the set of tweens ------------------------------------------------

TEST_F(TweenTest, CallbacksKillingAndCreatingTweensDuringTheUpdate) {
  Prop a, b, c;
  // Declared before the callback that captures it by reference, because the handle is filled in
  // only after a has been set up.
  Tween tb;
  std::optional<Tween> tc;
  int frameOfFirstC = -1;
  a.To(1.0f, 0.1f).OnUpdate([&] { tb.Kill(); }).OnComplete([&] {
    tc = c.To(10.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
      if (frameOfFirstC < 0) frameOfFirstC = Frame();
    });
  });
  tb = b.To(1.0f, 0.1f);  // made after a, so a's first update kills it before its turn
  Frames(1);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FALSE(tb.IsActive());
  Frames(5);  // a completes on frame 6 and makes c, which first moves on frame 7
  ASSERT_TRUE(tc.has_value());
  // c was made inside the pass of frame 6. Had it been advanced in that same pass, it would be a
  // frame ahead of its age.
  EXPECT_EQ(c.writes, 0);
  Frames(1);
  EXPECT_EQ(frameOfFirstC, Frame());
  EXPECT_NEAR(c.value, 10.0f / 60.0f, 1e-4f);  // exactly one frame of progress
}

TEST_F(TweenTest, TweenMadeRightAfterAKillAdvancesOncePerFrame) {
  // The new tween may take the ended one's place in the pool; it still moves once per frame.
  Prop a, b, c;
  a.To(1.0f, 1.0f).Kill();
  b.To(60.0f, 1.0f).SetEase(Ease::Linear);
  Tween tc;
  Tween replaced = a.To(1.0f, 1.0f);
  // Ending itself and then making c within the callback lets c take a place in the pool while the
  // pass is still running.
  replaced.OnUpdate([&] {
    replaced.Kill();
    tc = c.To(60.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_NEAR(b.value, 1.0f, 1e-4f);
  // c has to wait for the next pass wherever it was placed. At 60 units a second one frame is
  // worth 1, so a double step would show as 2 below.
  EXPECT_EQ(c.writes, 0);
  Frames(1);
  EXPECT_NEAR(b.value, 2.0f, 1e-4f);
  EXPECT_NEAR(c.value, 1.0f, 1e-4f);
}

TEST_F(TweenTest, CallbacksEndingTheirOwnTweenOrEverything) {
  Prop a, b, c;
  Tween ta;
  int aUpdates = 0;
  ta = a.To(1.0f, 1.0f).OnUpdate([&] {
    ++aUpdates;
    ta.Kill();
    ta.OnUpdate(nullptr);  // replacing the running callback is safe too
  });
  b.To(1.0f, 0.05f).OnComplete([] { Tweens::KillAll(); });
  Tween tc = c.To(1.0f, 1.0f);
  Frames(3);  // b completes on frame 3 and kills c before c's turn
  EXPECT_EQ(aUpdates, 1);
  EXPECT_FALSE(tc.IsActive());
  // c was written on frames 1 and 2 only; on frame 3 KillAll reached it first.
  EXPECT_EQ(c.writes, 2);
}

TEST_F(TweenTest, RestartFromOnCompleteKeepsItGoingAndCompleteFromOnUpdateEndsIt) {
  Prop p;
  int completes = 0;
  Tween t;
  t = p.To(1.0f, 0.1f).OnComplete([&] {
    // Restarting from OnComplete must keep the tween alive after the callback returns. Three runs
    // of 6 frames take 18 of the 30, and the third completion does not restart, so it ends.
    if (++completes < 3) t.Restart();
  });
  Frames(30);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(t.IsActive());

  Prop q;
  int updates = 0;
  Tween u;
  u = q.To(5.0f, 1.0f).OnUpdate([&] {
    ++updates;
    u.Complete();  // re-entered from its own final update: no loop
  });
  Frames(1);
  EXPECT_EQ(q.value, 5.0f);
  // One call comes from the frame and one from the final update made by Complete. The Complete
  // called inside that second one does nothing, which stops the recursion.
  EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, HandlesOfAnotherWorldNameNothing) {
  Prop p;
  Tween old = p.To(1.0f, 1.0f);
  {
    // While this second world lives, the Tweens calls act on it; the fixture's world takes over
    // again when the block ends.
    engine::World other;
    Prop q;
    q.To(1.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    // Both worlds hold one tween, so a handle that carried only a position could hit q's by
    // mistake. The count of 1 below shows that it did not.
    old.Kill();
    EXPECT_EQ(Tweens::PlayingCount(), 1);
  }
  EXPECT_TRUE(old.IsActive());
  Tween null;
  // A default handle accepts the whole chain of calls and ignores them, so callers need no check.
  null.Kill();
  null.SetDelay(1.0f).SetLoops(2);
  EXPECT_FALSE(null.IsActive());
  EXPECT_FALSE(Tweens::To(
                   engine::TweenGetter<float>{}, [](float) {}, 1.0f, 1.0f)
                   .IsActive());
}

// ---- Awaiting ------------------------------------------------------------------------------

engine::Task<> AwaitAndMark(Tween tween, int* finishedFrame, engine::CancellationToken ct = {}) {
  // A cancelled wait never gets past this line, so *finishedFrame keeps its old value; the tests
  // use -1 to tell the two outcomes apart. The int must outlive the task.
  co_await tween.AwaitCompletion(ct);
  *finishedFrame = static_cast<int>(engine::Time::frameCount());
}

TEST_F(TweenTest, AwaitCompletionFinishesInTheFrameTheTweenCompletes) {
  Prop p;
  int finished = -1;
  engine::Task<> task = AwaitAndMark(p.To(1.0f, 0.5f), &finished);
  Frames(29);
  EXPECT_EQ(finished, -1);
  Frames(1);
  // The task resumes within the frame that completes the tween, not one later: 0.5 s is 30 frames.
  EXPECT_EQ(finished, 30);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsCanceled());
}

TEST_F(TweenTest, AwaitingTaskIsCancelledSilentlyWhenTheTweenIsKilled) {
  int reported = 0;
  // The handler counts errors that no one looked at. It captures a local, so the previous handler
  // has to be back in place before the test returns.
  auto previous = engine::SetUnobservedErrorHandler([&](std::exception_ptr) { ++reported; });
  Prop p;
  int finished = -1;
  Tween t = p.To(1.0f, 1.0f);
  {
    engine::Task<> task = AwaitAndMark(t, &finished);
    Frames(5);
    t.Kill();
    Frames(1);
    EXPECT_TRUE(task.IsCanceled());
  }
  // Waiting on a tween that is already gone: killed ones cancel, completed ones finish.
  engine::Task<> late = AwaitAndMark(t, &finished);
  EXPECT_TRUE(late.IsCanceled());
  Tween done = p.To(2.0f, 0.1f);
  done.Complete();
  engine::Task<> afterComplete = AwaitAndMark(done, &finished);
  // The handle still tells how its tween ended, so a late wait finishes at once after a completion
  // and is cancelled after a kill.
  EXPECT_TRUE(afterComplete.IsCompleted());
  EXPECT_FALSE(afterComplete.IsCanceled());

  // Cancelling the wait leaves the tween running.
  engine::CancellationTokenSource source;
  Tween running = p.To(5.0f, 1.0f);
  int neverSet = -1;
  engine::Task<> cancelled = AwaitAndMark(running, &neverSet, source.Token());
  source.Cancel();
  Frames(1);
  EXPECT_TRUE(cancelled.IsCanceled());
  EXPECT_TRUE(running.IsActive());
  EXPECT_EQ(neverSet, -1);
  engine::SetUnobservedErrorHandler(previous);
  EXPECT_EQ(reported, 0);
}

// ---- Punch and shake -----------------------------------------------------------------------

TEST_F(TweenTest, PunchSwingsAroundTheStartAndEndsExactlyThere) {
  struct Case {
    float elasticity;
    bool swingsPastStart;
  };
  for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
    glm::vec3 v(1.0f, 2.0f, 3.0f);
    const glm::vec3 start = v;
    // The extremes are kept as offsets from the start, so 0 means no movement to that side.
    float lowest = 0.0f;
    float highest = 0.0f;
    Tweens::Punch([&] { return v; }, [&](const glm::vec3& x) { v = x; }, glm::vec3(0, 1, 0), 0.5f,
                  10, c.elasticity)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
          lowest = std::min(lowest, v.y - start.y);
          highest = std::max(highest, v.y - start.y);
          // Only y is punched, so x must not pick up even a rounding error.
          EXPECT_EQ(v.x, start.x);
        });
    Frames(30);
    EXPECT_EQ(v, start);
    EXPECT_NEAR(highest, 1.0f, 0.02f);  // the first swing reaches the full punch
    if (c.swingsPastStart) {
      // Full elasticity has to swing back by more than half of the punch, not merely dip below the
      // start.
      EXPECT_LT(lowest, -0.5f);
    } else {
      EXPECT_GE(lowest, 0.0f);
    }
  }
}

TEST_F(TweenTest, ShakeIsBoundedReproducibleBySeedAndEndsAtTheStart) {
  auto run = [&](uint64_t seed, const glm::vec3& strength) {
    // The shake draws on the shared random generator, so resetting its seed is what makes two runs
    // comparable.
    engine::Random::InitState(seed);
    glm::vec3 v(5.0f, 5.0f, 5.0f);
    std::vector<glm::vec3> seen;
    Tweens::Shake([&] { return v; }, [&](const glm::vec3& x) { v = x; }, 0.5f, strength)
        .OnUpdate([&] { seen.push_back(v); });
    Frames(30);
    EXPECT_EQ(v, glm::vec3(5.0f));
    return seen;
  };
  const auto first = run(7, glm::vec3(2.0f));
  const auto again = run(7, glm::vec3(2.0f));
  const auto other = run(8, glm::vec3(2.0f));
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  float largest = 0.0f;
  for (const glm::vec3& v : first) largest = std::max(largest, glm::length(v - glm::vec3(5.0f)));
  EXPECT_GT(largest, 0.5f);
  // The strength bounds each axis separately, so the furthest point is a corner of the cube: 2 *
  // sqrt(3), about 3.46.
  EXPECT_LE(largest, 2.0f * std::sqrt(3.0f) + 1e-3f);

  // A flat strength keeps the shake in its plane.
  for (const glm::vec3& v : run(3, glm::vec3(1.0f, 1.0f, 0.0f))) EXPECT_EQ(v.z, 5.0f);
}

}  // namespace
