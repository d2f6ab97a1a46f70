#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using tween_test::kFrame;

// Float tweens with nothing to call back run on the manager's fast path once they have started;
// a tween with an update callback never does. Each tween here is run four ways (a float tweened
// in place, one through a small setter the fast path keeps itself, one through a setter given
// as a std::function, and one kept off the fast path by a callback), and every frame all four
// must hold the same bits.
struct Trio {
  float direct = 0.0f;
  float viaHeld = 0.0f;
  float viaFunction = 0.0f;
  float reference = 0.0f;
  Tween a, b, d, c;

  template <class Configure>
  void Make(float end, float duration, Configure configure) {
    a = configure(Tweens::To(&direct, end, duration));
    b = configure(
        Tweens::To([this] { return viaHeld; }, [this](float v) { viaHeld = v; }, end, duration));
    d = configure(Tweens::To([this] { return viaFunction; },
                             engine::TweenSetter<float>([this](float v) { viaFunction = v; }), end,
                             duration));
    c = configure(
        Tweens::To([this] { return reference; }, [this](float v) { reference = v; }, end, duration)
            .OnUpdate([] {}));
  }
  template <class Act>
  void Each(Act act) {
    act(a);
    act(b);
    act(d);
    act(c);
  }
  void ExpectSame(const std::string& where) const {
    for (const auto& [what, value, tween] :
         {std::tuple{"in place", direct, a}, std::tuple{"held setter", viaHeld, b},
          std::tuple{"std::function setter", viaFunction, d}}) {
      EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(reference))
          << where << ", " << what << ": " << value << " vs " << reference;
      EXPECT_EQ(tween.IsActive(), c.IsActive()) << where << ", " << what;
      EXPECT_EQ(tween.Elapsed(true), c.Elapsed(true)) << where << ", " << what;
    }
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
  trio.direct = trio.viaHeld = trio.viaFunction = trio.reference = 2.0f;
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
// (It holds too much to be kept by the fast path itself: it is called through a std::function.)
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

// Small setters the fast path keeps and calls itself, one loop per setter type: a setter that
// kills the next tween of its run and makes enough tweens to move every lane (the setter being
// called lives in a lane), and setters of other types in between, each of which must stay its
// own.
struct Board {
  float driver = 0.0f;
  int calls = 0;
  std::vector<Tween> next;
  std::vector<float> made = std::vector<float>(300, 0.0f);
};

TEST_F(TweenManagerTest, HeldSettersMayKillAndMakeTweensAndStayTheirOwn) {
  Board board;
  Board* b = &board;
  float doubled[3] = {}, negated[3] = {}, plain[3] = {};
  for (int i = 0; i < 3; ++i) {
    float* d = &doubled[i];
    float* n = &negated[i];
    Tweens::To([d] { return *d; }, [d](float v) { *d = 2.0f * v; }, 1.0f, 1.0f);
    Tweens::To([n] { return *n; }, [n](float v) { *n = -v; }, 1.0f, 1.0f);
    Tweens::To(&plain[i], 1.0f, 1.0f);
  }
  Tweens::To([b] { return b->driver; },
             [b](float v) {
               if (++b->calls == 5) {
                 b->next.front().Kill();
                 for (float& m : b->made)
                   Tweens::To([&m] { return m; }, [&m](float x) { m = x; }, 1.0f, 0.5f);
               }
               b->driver = v;  // read again after the lanes have moved
             },
             1.0f, 1.0f);
  float afterDriver = 0.0f;
  board.next.push_back(Tweens::To([&afterDriver] { return afterDriver; },
                                  [&afterDriver](float v) { afterDriver = v; }, 1.0f, 1.0f));
  Frames(5);
  ASSERT_EQ(board.calls, 5);
  const float afterAtKill = afterDriver;
  EXPECT_FALSE(board.next.front().IsActive());
  EXPECT_GT(board.driver, 0.0f);
  Frames(2);
  EXPECT_EQ(afterDriver, afterAtKill) << "a killed tween writes no more, not even in the same pass";
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(plain[i], 0.0f);
    EXPECT_EQ(doubled[i], 2.0f * plain[i]) << "tween " << i;
    EXPECT_EQ(negated[i], -plain[i]) << "tween " << i;
  }
  Frames(60);
  EXPECT_EQ(board.driver, 1.0f);
  for (float m : board.made) EXPECT_EQ(m, 1.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(doubled[i], 2.0f);
    EXPECT_EQ(negated[i], -1.0f);
  }
}

}  // namespace
