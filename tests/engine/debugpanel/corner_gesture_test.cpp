/*
 * Drives a corner-hold gesture with made-up pointer calls and fixed 0.1 s steps, and counts how
 * often Advance reports completion. Each test sets the screen height before the press, then moves,
 * lifts or keeps holding.
 */
#include "engine/debugpanel/corner_gesture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts how often a press held for `seconds` (in 0.1 s steps) completes the gesture.
int Completions(CornerGesture& g, float seconds) {
  int done = 0;
  // The 1e-4 margin absorbs rounding in the summed t, so 0.8 s gives eight steps and not a ninth.
  for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) done += g.Advance(0.1f) ? 1 : 0;
  return done;
}

TEST(CornerGestureTest, AStillHoldInTheTopLeftCornerCompletesOnce) {
  CornerGesture g({120.0f, 1.0f, 24.0f});
  g.SetScreenHeight(1280.0f);
  g.PointerDown({30.0f, 1250.0f});
  EXPECT_EQ(Completions(g, 0.8f), 0);
  g.PointerMove({40.0f, 1245.0f});  // a small wobble still counts
  // Three more seconds would fit several holds, so exactly 1 shows that an unbroken press does not
  // complete again.
  EXPECT_EQ(Completions(g, 3.0f), 1);
  g.PointerUp();
  EXPECT_EQ(Completions(g, 2.0f), 0);
}

TEST(CornerGestureTest, PressesThatDoNotCountNeverComplete) {
  struct Case {
    const char* what;
    glm::vec2 down;
    glm::vec2 moveTo;
    bool lift;
  };
  const Case cases[] = {
      {"bottom-left corner (origin is bottom-left)", {30, 30}, {30, 30}, false},
      {"top-right corner", {700, 1250}, {700, 1250}, false},
      {"dragged out of place", {30, 1250}, {90, 1250}, false},
      {"lifted early", {30, 1250}, {30, 1250}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CornerGesture g;
    g.SetScreenHeight(1280.0f);
    g.PointerDown(c.down);
    // The hold is already under way when the move or lift interrupts it.
    EXPECT_FALSE(g.Advance(0.5f));
    g.PointerMove(c.moveTo);
    if (c.lift) g.PointerUp();
    EXPECT_EQ(Completions(g, 2.0f), 0);
  }
}

}  // namespace
}  // namespace engine
