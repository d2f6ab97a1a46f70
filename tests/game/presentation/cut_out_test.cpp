/*
 * Follows the CutOut transition through closing, full cover and reopening by watching the hole's
 * size, the cover's active flag, phase() and onComplete. DoTransit closes the hole, raises the
 * event once and leaves the cover up. DoCutout closes it, hides the given object at full cover,
 * opens again and raises nothing. The rest covers requests that overlap, destruction or a scene
 * change in mid-close, and covers that must fill screens of other shapes.
 */
#include "game/presentation/cut_out.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen.h"
#include "game/scenes/scenes.h"
#include "presentation_fixture.h"

namespace {

using game::CutOut;

class CutOutTest : public presentation_test::Fixture {
 protected:
  CutOutTest() {
    // AddTransition builds the hole with CutOut on it and the cover as its first child, which
    // Cover() relies on.
    cut = game::scenes::AddTransition();
    cut->onComplete.AddListener([this] { ++completions; });
    go = world().CreateObject("Bracket");
    // The first frame puts the cover away, so each test starts from the open phase.
    h.Frame();
  }
  [[nodiscard]] engine::GameObject& Cover() const {
    return cut->transform().GetChild(0).gameObject();
  }
  // The hole is the CutOut object's own rectangle: `from` is its open size and `to` its closed
  // size.
  [[nodiscard]] glm::vec2 Hole() const {
    return cut->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
  }

  CutOut* cut = nullptr;
  engine::GameObject* go = nullptr;
  int completions = 0;
};

TEST_F(CutOutTest, TheFirstFrameHidesTheCover) {
  EXPECT_FALSE(Cover().activeSelf());
  EXPECT_EQ(cut->phase(), CutOut::Phase::Open);
}

TEST_F(CutOutTest, DoTransitClosesInOneAndAHalfSecondsThenRaisesItsEventOnce) {
  cut->DoTransit();
  EXPECT_TRUE(Cover().activeSelf());
  EXPECT_EQ(Hole(), cut->from) << "the hole jumps open first";
  Seconds(1.4f);
  // 1.4 s is just short of the 1.5 s closing and 1.55 s just past it, so the two checks pin the
  // event to the end.
  EXPECT_EQ(completions, 0);
  EXPECT_GT(Hole().x, 0.0f);
  Seconds(0.15f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Hole(), cut->to);
  // Further time must not raise the event again.
  Seconds(2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Cover().activeSelf()) << "the cover stays until the scene changes";
}

TEST_F(CutOutTest, DoCutoutClosesHidesAtFullCoverAndOpensAgainWithoutAnEvent) {
  cut->DoCutout(go);
  Seconds(1.45f);
  EXPECT_TRUE(go->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(go->activeSelf()) << "hidden at the moment of full cover";
  EXPECT_EQ(cut->phase(), CutOut::Phase::Reopening);
  // Now 2.55 s in. Closing takes 1.5 s and reopening 1.125 s, so the cover should go at 2.625 s,
  // between this check and the next one at 2.75 s.
  Seconds(1.0f);
  EXPECT_TRUE(Cover().activeSelf());
  Seconds(0.2f);  // 1.125 s of reopening with the defaults
  EXPECT_FALSE(Cover().activeSelf());
  EXPECT_EQ(Hole(), cut->from);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(cut->phase(), CutOut::Phase::Open);
}

// A second request at `after` seconds into the first; what the player is left with.
struct OverlapCase {
  const char* name;
  bool firstIsTransit;
  bool secondIsTransit;
  float after;
  int completions;   // onComplete raised, after everything settled
  bool goHidden;     // the object given to DoCutout
  bool coverShown;   // at the end
  float completeBy;  // seconds from the first request by which the last completion came
};

class OverlappingRequests : public CutOutTest, public ::testing::WithParamInterface<OverlapCase> {
 protected:
  void Request(bool transit) {
    if (transit) {
      cut->DoTransit();
    } else {
      cut->DoCutout(go);
    }
  }
};

// A transit asked for during a cutout takes over its ending: the event is raised and the cover
// stays. A cutout asked for during a transit is dropped, so its object stays visible.
TEST_P(OverlappingRequests, NeverLoseATransitAndNeverRaiseTwice) {
  const OverlapCase c = GetParam();
  Request(c.firstIsTransit);
  Seconds(c.after);
  Request(c.secondIsTransit);
  // Runs up to `completeBy`, counted from the first request, so a completion that comes late fails
  // the check below.
  Seconds(c.completeBy - c.after);
  EXPECT_EQ(completions, c.completions);
  // Long enough for another full close and reopen, so a second completion would show up.
  Seconds(4.0f);
  EXPECT_EQ(completions, c.completions);
  EXPECT_EQ(!go->activeSelf(), c.goHidden);
  EXPECT_EQ(Cover().activeSelf(), c.coverShown);
}

INSTANTIATE_TEST_SUITE_P(
    Presentation, OverlappingRequests,
    ::testing::Values(
        OverlapCase{"TwoTransits", true, true, 0.7f, 1, false, true, 1.55f},
        OverlapCase{"CutoutDuringTransit", true, false, 0.7f, 1, false, true, 1.55f},
        OverlapCase{"TransitDuringCutoutClosing", false, true, 0.7f, 1, true, true, 1.55f},
        // 0.5 s into the reopening: the closing starts again and takes its full length.
        OverlapCase{"TransitDuringCutoutReopening", false, true, 2.0f, 1, true, true, 3.55f},
        OverlapCase{"CutoutDuringCutout", false, false, 0.7f, 0, true, false, 3.0f},
        OverlapCase{"TransitAfterCutoutEnded", false, true, 3.0f, 1, true, true, 4.55f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CutOutTest, ATransitDuringTheReopeningClosesFromWhereTheHoleStands) {
  cut->DoCutout(go);
  Seconds(2.0f);
  // 0.5 s into the reopening the hole is between closed and open; the two asserts confirm this
  // before the transit is judged.
  const glm::vec2 partly = Hole();
  ASSERT_GT(partly.x, 0.0f);
  ASSERT_LT(partly.x, cut->from.x);
  cut->DoTransit();
  EXPECT_EQ(Hole(), partly) << "no jump back to fully open";
  EXPECT_EQ(cut->phase(), CutOut::Phase::Closing);
  Seconds(1.55f);
  EXPECT_EQ(Hole(), cut->to);
  EXPECT_EQ(completions, 1);
}

TEST_F(CutOutTest, DestroyedMidCloseItNeverRaisesItsEvent) {
  cut->DoTransit();
  Seconds(0.7f);
  // The pending closing has to end with its object, or the listener would still be called at 1.5
  // s.
  world().Destroy(&cut->gameObject());
  Seconds(2.0f);
  EXPECT_EQ(completions, 0);
}

TEST_F(CutOutTest, AScreenChangeDuringTheClosingKeepsTheCoverOverEverything) {
  cut->DoTransit();
  h.Frame();
  // The size changes after the closing has begun, so the cover has to be fitted again while it
  // runs, not just at the request.
  engine::Screen::SetSize(300, 1600);
  h.Frame();
  const auto corners = Cover().GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right.
  EXPECT_LE(corners[0].y, 0.0f);
  EXPECT_GE(corners[2].y, 1600.0f);
}

struct ScreenCase {
  const char* name;
  int width;
  int height;
};

class CoverOnAnyScreen : public CutOutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CoverOnAnyScreen, TheCoverReachesEveryCornerOfTheScreen) {
  const ScreenCase c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  cut->DoTransit();
  // The times add up: the cover is checked at 0, 0.75 and 2.35 s, that is at the start, halfway
  // and after the close. It has to keep its size while its parent, the hole, shrinks.
  for (float t : {0.0f, 0.75f, 1.6f}) {
    Seconds(t);
    // Overlay canvas: world positions are screen pixels.
    const auto corners = Cover().GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_LE(corners[0].x, 0.0f) << t;
    EXPECT_LE(corners[0].y, 0.0f) << t;
    EXPECT_GE(corners[2].x, static_cast<float>(c.width)) << t;
    EXPECT_GE(corners[2].y, static_cast<float>(c.height)) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presentation, CoverOnAnyScreen,
    ::testing::Values(ScreenCase{"Reference", 720, 1280}, ScreenCase{"TallPhone", 1080, 2400},
                      ScreenCase{"Landscape", 2400, 1080}, ScreenCase{"Tablet", 1536, 2048},
                      ScreenCase{"NarrowWindow", 300, 1600}, ScreenCase{"Square", 1000, 1000}),
    [](const auto& p) { return std::string(p.param.name); });

// Uses its own harness because it needs real scene loads. The builder for "Map" runs at each load
// and adds both listeners to a new CutOut.
TEST(CutOutScenes, AnUnloadDuringTheClosingRaisesNoEventAndToMainOpensTheLaboratory) {
  engine::testing::Harness h;
  int completions = 0;
  h.AddScene("Map", [&completions](engine::Scene&) {
    CutOut* cut = game::scenes::AddTransition();
    cut->onComplete.AddListener([&completions] { ++completions; });
    cut->onComplete.AddListener(cut, &CutOut::ToMain);
  });
  h.AddScene("Other", [](engine::Scene&) {});
  h.AddScene("Main", [](engine::Scene&) {});
  h.Load("Map");
  h.Frame();
  engine::FindFirstObjectByType<CutOut>()->DoTransit();
  h.Seconds(0.5f);
  // Leaves at 0.5 s, well before the closing ends. Had the event still fired, ToMain would have
  // replaced "Other" with "Main".
  h.world().LoadScene("Other");
  h.Seconds(2.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(h.activeSceneName(), "Other");

  h.Load("Map");
  h.Frame();
  engine::FindFirstObjectByType<CutOut>()->DoTransit();
  h.Seconds(1.6f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(h.activeSceneName(), "Main");
}

TEST_F(CutOutTest, WithoutAHoleOrACoverRequestsDoNoHarm) {
  engine::GameObject* bare = world().CreateObject("Bare");
  // This object has neither a hole rectangle nor a child to serve as cover. Requests must then do
  // nothing at all, so `go` is not hidden either.
  auto* lone = bare->AddComponent<CutOut>();
  int raised = 0;
  lone->onComplete.AddListener([&raised] { ++raised; });
  h.Frame();
  lone->DoTransit();
  lone->DoCutout(go);
  Seconds(2.0f);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(go->activeSelf());
}

}  // namespace
