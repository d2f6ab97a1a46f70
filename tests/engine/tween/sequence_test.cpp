/*
 * Plays sequences of tweens, callbacks and gaps frame by frame and reads the animated values at
 * known points of the timeline. A sequence drives the tweens placed in it, so together they count
 * as one playing item. The tests cover layout, the three loop modes, awaiting, and ending early by
 * kill, complete or rewind. The expected values take 60 frames as one second, and the linear ease
 * makes progress in time and progress in value the same fraction.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using tween_test::Prop;

class SequenceTest : public tween_test::TweenFixture {
 protected:
  // A linear tween, so positions on the timeline read directly as values.
  static Tween Linear(Prop& p, float end, float duration) {
    return p.To(end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
  Prop a, b, c, d;
  Sequence s = Tweens::NewSequence()
                   .Append(Linear(a, 1.0f, 0.5f))          // 0    .. 0.5
                   .Append(Linear(b, 1.0f, 0.5f))          // 0.5  .. 1
                   .Join(Linear(c, 1.0f, 0.25f))           // 0.5  .. 0.75
                   .Insert(0.25f, Linear(d, 1.0f, 0.5f));  // 0.25 .. 0.75
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // 0.25 s in, a is halfway and d is just due to begin, so d is checked by value rather than by
  // its write count.
  Frames(15);
  EXPECT_EQ(Tweens::PlayingCount(), 1);  // the placed tweens do not run on their own
  EXPECT_NEAR(a.value, 0.5f, 1e-3f);
  EXPECT_EQ(b.writes, 0);
  EXPECT_EQ(c.writes, 0);
  EXPECT_EQ(d.value, 0.0f);
  Frames(15);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_NEAR(b.value, 0.0f, 1e-3f);
  EXPECT_NEAR(d.value, 0.5f, 1e-3f);
  Frames(15);
  EXPECT_NEAR(b.value, 0.5f, 1e-3f);
  EXPECT_EQ(c.value, 1.0f);
  EXPECT_EQ(d.value, 1.0f);
  Frames(15);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(SequenceTest, ChainedTweensOnOnePropertyStartWhereThePreviousEnded) {
  Prop scale;
  scale.value = 1.0f;
  Tweens::NewSequence().Append(Linear(scale, 2.0f, 0.5f)).Append(Linear(scale, 1.0f, 0.5f));
  // 0.75 s is halfway through the second tween. It takes its start value when it begins, so it
  // runs from 2 to 1 and shows 1.5; a start taken while building would leave it at 1.
  Frames(45);
  EXPECT_NEAR(scale.value, 1.5f, 1e-3f);
  Frames(15);
  EXPECT_EQ(scale.value, 1.0f);
}

TEST_F(SequenceTest, CallbacksAndIntervalsFireInTimelineOrder) {
  Sequence s = Tweens::NewSequence()
                   .AppendCallback([&] { log.push_back("a@" + std::to_string(Frame())); })
                   .AppendInterval(0.5f)
                   .AppendCallback([&] { log.push_back("b@" + std::to_string(Frame())); })
                   .InsertCallback(0.25f, [&] { log.push_back("c@" + std::to_string(Frame())); })
                   .OnStart([&] { log.push_back("start@" + std::to_string(Frame())); })
                   .OnComplete([&] { log.push_back("done@" + std::to_string(Frame())); });
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Frames(40);
  // The callback c was added last but sits at 0.25 s, so it comes before b; b and the completion
  // share frame 30, in that order. Nothing fires while the sequence is being built.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "a@1", "c@15", "b@30", "done@30"}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
  Prop x;
  int calls = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(Linear(x, 10.0f, 0.5f))
                   .AppendCallback([&] { ++calls; })
                   .SetLoops(3, LoopType::Restart);
  // One loop takes 30 frames, so frame 31 is one frame into the second loop: 10 / 30, counted from
  // 0 again.
  Frames(31);
  EXPECT_NEAR(x.value, 10.0f / 30.0f, 1e-3f);
  Frames(14);
  EXPECT_NEAR(x.value, 5.0f, 1e-3f);
  Frames(45);
  EXPECT_EQ(x.value, 10.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Prop x, y;
  int calls = 0;
  Tweens::NewSequence()
      .Append(Linear(x, 10.0f, 0.5f))
      .Append(Linear(y, 10.0f, 0.5f))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2, LoopType::Yoyo);
  Frames(75);  // 0.25 s into the backward pass: timeline position 0.75
  // The backward pass has not reached x's half of the timeline yet, so x keeps its end value.
  EXPECT_EQ(x.value, 10.0f);
  EXPECT_NEAR(y.value, 5.0f, 1e-3f);
  Frames(30);  // position 0.25
  EXPECT_EQ(y.value, 0.0f);
  EXPECT_NEAR(x.value, 5.0f, 1e-3f);
  Frames(15);
  EXPECT_EQ(x.value, 0.0f);
  EXPECT_EQ(calls, 1);  // forward passes only
}

TEST_F(SequenceTest, IncrementalLoopsLetTweensContinueFromWhereTheyAre) {
  Prop x;
  Tweens::NewSequence()
      .Append(Linear(x, 10.0f, 0.5f).SetRelative())
      .SetLoops(3, LoopType::Incremental);
  // One and a half loops: 10 from the first and 5 from the second. After three loops the relative
  // moves add up to 30.
  Frames(45);
  EXPECT_NEAR(x.value, 15.0f, 1e-3f);
  Frames(45);
  EXPECT_NEAR(x.value, 30.0f, 1e-3f);
}

TEST_F(SequenceTest, DelayAndUnscaledTimeApplyToTheWholeTimeline) {
  engine::Time::SetTimeScale(0.0f);
  Prop x;
  Tweens::NewSequence().Append(Linear(x, 1.0f, 0.5f)).SetDelay(0.25f).SetUpdate(true);
  // 0.5 s less the 0.25 s delay is half of the tween, counted in unscaled time because the time
  // scale is 0.
  Frames(30);
  EXPECT_NEAR(x.value, 0.5f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(SequenceTest, KillEndsTheSequenceAndItsTweensWhereTheyAre) {
  Prop a, b;
  std::string events;
  Tween ta = Linear(a, 1.0f, 0.5f).OnComplete([&] { events += "a-complete "; });
  Tween tb = Linear(b, 1.0f, 0.5f).OnKill([&] { events += "b-kill "; });
  Sequence s = Tweens::NewSequence().Append(ta).Append(tb).OnKill([&] { events += "s-kill "; });
  Frames(15);
  // Runs OnKill of the placed tween and then of the sequence; the first tween's OnComplete stays
  // silent because it was cut off halfway.
  s.Kill();
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_EQ(events, "b-kill s-kill ");
  Frames(30);
  EXPECT_NEAR(a.value, 0.5f, 1e-3f);
  EXPECT_EQ(b.writes, 0);
}

TEST_F(SequenceTest, CompletePlaysOutEveryRemainingLoop) {
  Prop a, b;
  int calls = 0;
  std::string events;
  Sequence s = Tweens::NewSequence()
                   .Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { events += "a "; }))
                   .AppendCallback([&] { ++calls; })
                   .Append(Linear(b, 2.0f, 0.5f).OnComplete([&] { events += "b "; }))
                   .SetLoops(2)
                   .OnComplete([&] { events += "s "; });
  Frames(10);
  // Plays the rest of the first loop and all of the second, with the callbacks of each; the
  // sequence's own OnComplete comes once, last.
  s.Complete();
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 2.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(events, "a b a b s ");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RewindRestoresTheFirstStartValueAndEndsIt) {
  int key = 0;
  Prop x, y;
  x.value = 1.0f;
  y.value = 2.0f;
  Sequence s = Tweens::NewSequence()
                   .Append(Linear(x, 5.0f, 0.5f))
                   .Append(Linear(x, 9.0f, 0.5f))
                   .Append(Linear(y, 7.0f, 0.5f).From(0.0f))  // jumps to 0 now
                   .SetTarget(&key);
  EXPECT_EQ(y.value, 0.0f);
  Frames(45);
  // The second x tween is running here and began at 5; x must still end at 1, its value before the
  // first one.
  EXPECT_EQ(Tweens::Rewind(&key), 1);
  EXPECT_EQ(x.value, 1.0f);
  EXPECT_EQ(y.value, 0.0f);  // its From value, though it never started
  EXPECT_FALSE(Tweens::IsTweening(&key));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingOnePlacedTweenLeavesTheRestPlaying) {
  Prop a, b;
  Tween ta = Linear(a, 1.0f, 1.0f);
  Sequence s = Tweens::NewSequence().Append(ta).Join(Linear(b, 1.0f, 1.0f));
  Frames(30);
  ta.Kill();
  Frames(30);
  EXPECT_NEAR(a.value, 0.5f, 1e-3f);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbackKillingItsOwnSequenceStopsItThere) {
  Prop a, b;
  // Declared ahead of the chain, so the reference in the callback names the handle that the
  // finished sequence is assigned to.
  Sequence s;
  s = Tweens::NewSequence()
          .Append(Linear(a, 1.0f, 0.5f))
          .AppendCallback([&] { s.Kill(); })
          .Append(Linear(b, 1.0f, 0.5f));  // same place as the callback, placed after it
  Frames(60);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LayoutIsFixedOnceEitherSideHasStarted) {
  Prop a, b, c;
  Tween started = Linear(a, 1.0f, 1.0f);
  Frames(1);
  Sequence s = Tweens::NewSequence().Append(started);
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);  // refused: it already runs on its own
  Tween placed = Linear(b, 1.0f, 0.5f);
  s.Append(placed).Append(placed);
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);  // the second placing is refused
  Frames(1);
  s.Append(Linear(c, 1.0f, 0.5f));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);  // the sequence has started
  Frames(1);
  EXPECT_GT(c.writes, 0);  // the refused tween plays on its own
  // The three are the tween that started first, the sequence and the refused tween.
  EXPECT_EQ(Tweens::PlayingCount(), 3);
}

// Takes the sequence by value, so the handle lives in the coroutine frame; the callers pass
// temporaries that are gone before the wait ends.
engine::Task<> AwaitSequence(Sequence s, bool* finished) {
  co_await s.AwaitCompletion();
  *finished = true;
}

TEST_F(SequenceTest, AwaitingASequence) {
  Prop a;
  bool finished = false;
  engine::Task<> task =
      AwaitSequence(Tweens::NewSequence().Append(Linear(a, 1.0f, 0.5f)), &finished);
  Frames(30);
  EXPECT_TRUE(finished);

  int key = 0;
  bool looped = false;
  engine::Task<> forever = AwaitSequence(
      Tweens::NewSequence().Append(Linear(a, 2.0f, 0.5f)).SetLoops(-1).SetTarget(&key), &looped);
  Frames(100);
  // With endless loops the sequence does not complete by itself, so this kill is what ends the
  // wait, as a cancellation.
  EXPECT_EQ(Tweens::Kill(&key), 1);
  Frames(1);
  EXPECT_TRUE(forever.IsCanceled());
  EXPECT_FALSE(looped);
}

}  // namespace
