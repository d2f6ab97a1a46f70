#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using tween_test::kFrame;

// Float tweens with nothing to call back run on the manager's fast path once they have started;
// a tween with an update callback never does. Each tween here is run three ways (a float tweened
// in place, one through a setter, and one kept off the fast path by a callback), and every
// frame all three must hold the same bits.
struct Trio {
  float direct = 0.0f;
  float viaSetter = 0.0f;
  float reference = 0.0f;
  Tween a, b, c;

  template <class Configure>
  void Make(float end, float duration, Configure configure) {
    a = configure(Tweens::To(&direct, end, duration));
    b = configure(Tweens::To([this] { return viaSetter; }, [this](float v) { viaSetter = v; }, end,
                             duration));
    c = configure(
        Tweens::To([this] { return reference; }, [this](float v) { reference = v; }, end, duration)
            .OnUpdate([] {}));
  }
  template <class Act>
  void Each(Act act) {
    act(a);
    act(b);
    act(c);
  }
  void ExpectSame(const std::string& where) const {
    EXPECT_EQ(std::bit_cast<uint32_t>(direct), std::bit_cast<uint32_t>(reference))
        << where << ": " << direct << " vs " << reference;
    EXPECT_EQ(std::bit_cast<uint32_t>(viaSetter), std::bit_cast<uint32_t>(reference))
        << where << ": " << viaSetter << " vs " << reference;
    EXPECT_EQ(a.IsActive(), c.IsActive()) << where;
    EXPECT_EQ(b.IsActive(), c.IsActive()) << where;
    EXPECT_EQ(a.Elapsed(true), c.Elapsed(true)) << where;
    EXPECT_EQ(b.Elapsed(true), c.Elapsed(true)) << where;
  }
};

struct PathCase {
  const char* what;
  Ease ease;
  int loops;
  LoopType type;
  float duration;
  float delay;
};

class TweenManagerTest : public tween_test::TweenFixture {};

class TweenManagerPathTest : public tween_test::TweenFixture,
                             public ::testing::WithParamInterface<PathCase> {};

TEST_P(TweenManagerPathTest, TheFastPathWritesWhatTheRecordPathWrites) {
  const PathCase& p = GetParam();
  Trio trio;
  trio.direct = trio.viaSetter = trio.reference = 2.0f;
  trio.Make(-3.0f, p.duration,
            [&](Tween t) { return t.SetEase(p.ease).SetLoops(p.loops, p.type).SetDelay(p.delay); });
  for (int frame = 1; frame <= 200; ++frame) {
    Frames(1);
    trio.ExpectSame(std::string(p.what) + " frame " + std::to_string(frame));
  }
}

std::string CaseName(const ::testing::TestParamInfo<PathCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, TweenManagerPathTest,
    ::testing::Values(PathCase{"once", Ease::OutQuad, 1, LoopType::Restart, 0.5f, 0.0f},
                      PathCase{"restart loops", Ease::Linear, 3, LoopType::Restart, 0.4f, 0.1f},
                      PathCase{"yoyo forever", Ease::InOutQuad, -1, LoopType::Yoyo, 0.3f, 0.0f},
                      PathCase{"incremental", Ease::OutBack, 4, LoopType::Incremental, 0.25f, 0.0f},
                      PathCase{"an out-of-line ease", Ease::OutBounce, 2, LoopType::Yoyo, 0.7f,
                               0.2f},
                      PathCase{"a loop shorter than a frame", Ease::OutCubic, -1, LoopType::Restart,
                               0.01f, 0.0f}),
    CaseName);

// What handles do to a tween on the fast path: each step acts on all three tweens at its frame.
struct Step {
  int frame;
  const char* what;
  std::function<void(Tween&)> act;
};

TEST_F(TweenManagerTest, HandlesReachTweensOnTheFastPath) {
  const Step steps[] = {
      {10, "pause", [](Tween& t) { t.Pause(); }},
      {20, "play", [](Tween& t) { t.Play(); }},
      {30, "a new ease", [](Tween& t) { t.SetEase(Ease::InQuad); }},
      {40, "unscaled at time scale 0",
       [](Tween& t) {
         t.SetUpdate(true);
         engine::Time::SetTimeScale(0.0f);
       }},
      {50, "restart",
       [](Tween& t) {
         engine::Time::SetTimeScale(1.0f);
         t.Restart();
       }},
      {70, "complete", [](Tween& t) { t.Complete(); }},
  };
  Trio trio;
  trio.Make(10.0f, 1.0f, [](Tween t) { return t.SetLoops(-1, LoopType::Yoyo); });
  size_t next = 0;
  for (int frame = 1; frame <= 80; ++frame) {
    if (next < std::size(steps) && steps[next].frame == frame) {
      trio.Each(steps[next].act);
      trio.ExpectSame(std::string(steps[next].what) + " (at once)");
      ++next;
    }
    Frames(1);
    trio.ExpectSame("frame " + std::to_string(frame));
  }
  EXPECT_FALSE(trio.a.IsActive());
  engine::Time::SetTimeScale(1.0f);
}

// A setter that kills tweens on the fast path, before and after it in the pass, and makes one.
TEST_F(TweenManagerTest, SettersMayKillAndMakeTweensOnTheFastPath) {
  float earlier = 0.0f, later = 0.0f, made = 0.0f, driver = 0.0f;
  float earlierAtKill = -1.0f, laterAtKill = -1.0f;
  Tween earlierTween = Tweens::To(&earlier, 1.0f, 1.0f);
  int calls = 0;
  Tween laterTween;
  Tweens::To([&] { return driver; },
             [&](float v) {
               driver = v;
               if (++calls == 5) {
                 earlierTween.Kill();
                 laterTween.Kill();
                 earlierAtKill = earlier;
                 laterAtKill = later;
                 Tweens::To(&made, 1.0f, 0.5f);
               }
             },
             1.0f, 1.0f);
  laterTween = Tweens::To(&later, 1.0f, 1.0f);
  Frames(5);
  ASSERT_EQ(calls, 5);
  EXPECT_GT(earlierAtKill, 0.0f);
  EXPECT_GT(laterAtKill, 0.0f);
  const float madeAtKill = made;
  Frames(2);
  EXPECT_FALSE(earlierTween.IsActive());
  EXPECT_FALSE(laterTween.IsActive());
  EXPECT_EQ(earlier, earlierAtKill) << "a killed tween writes no more";
  EXPECT_EQ(later, laterAtKill) << "not even later in the pass that killed it";
  EXPECT_EQ(madeAtKill, 0.0f) << "a tween made in a setter waits for the next frame";
  EXPECT_GT(made, 0.0f);
  Frames(60);
  EXPECT_EQ(made, 1.0f);
}

}  // namespace
