// The snapping carousel: selecting from code, the finger's drag and flick, the swipe events,
// touch handling, and a row of world objects dragged under a perspective camera.

#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

constexpr float kSpacing = 200.0f;
constexpr int kElements = 5;

using Swipes = std::vector<std::pair<char, int>>;  // direction and the selection it reached

// A carousel across the lower half of the screen: five 150-unit elements 200 units apart,
// the first resting at the screen's centre.
class ScrollViewTest : public ui_test::UiFixture {
 protected:
  ScrollViewTest() {
    ui_test::Layout band;
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0.5f};
    band.sizeDelta = {0, 0};
    engine::GameObject* area = Element("Viewport", root(), band);
    content = Element("Content", area, {});
    for (int i = 0; i < kElements; ++i) {
      ui_test::Layout l;
      l.sizeDelta = {150, 150};
      l.anchored = {static_cast<float>(i) * kSpacing, 0};
      Element("Item" + std::to_string(i), content, l);
    }
    view = area->AddComponent<engine::ScrollView>();
    view->content = content;
    view->viewport = area->GetComponent<engine::RectTransform>();
    view->onSelectionChanged.AddListener([this](int i) { selections.push_back(i); });
    view->onSwipeForward.Subscribe([this] { swipes.emplace_back('>', view->selectedIndex()); });
    view->onSwipeBack.Subscribe([this] { swipes.emplace_back('<', view->selectedIndex()); });
    world.StepFrames(1);
  }

  [[nodiscard]] float ContentX() const { return content->transform().localPosition().x; }
  // Drags along x at screen height 300 over `frames` frames of movement, then lets it settle.
  void Swipe(float fromX, float toX, int frames) {
    world.Service<engine::Input>().ScriptDrag({{fromX, 300}, {toX, 300}}, frames);
    world.StepFrames(frames + 2);
    world.AdvanceSeconds(view->snapDuration + 0.1f);
  }

  engine::GameObject* content = nullptr;
  engine::ScrollView* view = nullptr;
  std::vector<int> selections;
  Swipes swipes;
};

TEST_F(ScrollViewTest, SelectingFromCodeGlidesTheElementToItsRestAndReportsTheChangeOnce) {
  view->SelectElement(3);
  EXPECT_EQ(view->selectedIndex(), 3);
  EXPECT_TRUE(view->isGliding());
  world.StepFrames(3);
  EXPECT_GT(ContentX(), -600.0f);  // still on its way
  world.AdvanceSeconds(view->snapDuration);
  EXPECT_FLOAT_EQ(ContentX(), -600.0f);
  EXPECT_FALSE(view->isGliding());
  EXPECT_EQ(selections, std::vector<int>{3});
  EXPECT_TRUE(swipes.empty());

  view->SelectElement(3);  // the same element again: no new report
  EXPECT_EQ(selections, std::vector<int>{3});
}

TEST_F(ScrollViewTest, IndicesAreClampedAndAnInstantSelectJumps) {
  struct Case {
    int asked;
    int selected;
  };
  for (const Case c : {Case{-4, 0}, Case{99, 4}, Case{2, 2}}) {
    view->SelectElement(c.asked, false);
    EXPECT_EQ(view->selectedIndex(), c.selected) << c.asked;
    EXPECT_FLOAT_EQ(ContentX(), -kSpacing * static_cast<float>(c.selected)) << c.asked;
  }
}

TEST_F(ScrollViewTest, SelectingByTransformFindsTheElementThatHoldsIt) {
  engine::GameObject* item = &content->transform().GetChild(2).gameObject();
  engine::GameObject* label = engine::CreateUiObject("Label", &item->transform());
  EXPECT_TRUE(view->SelectElement(label->transform(), false));
  EXPECT_EQ(view->selectedIndex(), 2);
  EXPECT_EQ(view->selectedObject(), item);

  engine::GameObject* stranger = engine::CreateUiObject("Stranger", &root()->transform());
  EXPECT_FALSE(view->SelectElement(stranger->transform()));
  EXPECT_EQ(view->selectedIndex(), 2);
}

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndSnapsToTheNearestElement) {
  auto& input = world.Service<engine::Input>();
  input.ScriptDrag({{500, 300}, {280, 300}}, 44, false);
  world.StepFrames(23);  // the press and 22 moves: 110 pixels so far
  EXPECT_TRUE(view->isDragging());
  EXPECT_NEAR(ContentX(), -110.0f, 1e-3f);
  world.StepFrames(22);
  input.ScriptRelease({280, 300});
  world.StepFrames(1);
  world.AdvanceSeconds(view->snapDuration + 0.1f);

  EXPECT_EQ(view->selectedIndex(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -kSpacing);
  EXPECT_EQ(selections, std::vector<int>{1});
  EXPECT_EQ(swipes, (Swipes{{'>', 1}}));
}

TEST_F(ScrollViewTest, AQuickShortFlickMovesOneElementAndASlowOneFallsBack) {
  Swipe(400, 340, 60);  // 60 pixels in a second: a slow nudge
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_TRUE(selections.empty());

  Swipe(400, 340, 3);  // the same 60 pixels in three frames
  EXPECT_EQ(view->selectedIndex(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -kSpacing);

  Swipe(300, 360, 3);  // and back
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_EQ(swipes, (Swipes{{'>', 1}, {'<', 0}}));
  EXPECT_EQ(selections, (std::vector<int>{1, 0}));
}

TEST_F(ScrollViewTest, ALongSwipeStepsThroughEveryElementItPassed) {
  Swipe(600, 120, 60);  // 480 pixels: 2.4 elements
  EXPECT_EQ(view->selectedIndex(), 2);
  EXPECT_EQ(selections, (std::vector<int>{1, 2}));
  // Each swipe event saw the selection it arrived at.
  EXPECT_EQ(swipes, (Swipes{{'>', 1}, {'>', 2}}));
}

TEST_F(ScrollViewTest, DraggingPastTheEndsStopsAtTheFirstAndLastElement) {
  Swipe(100, 700, 30);
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  view->SelectElement(4, false);
  auto& input = world.Service<engine::Input>();
  input.ScriptDrag({{700, 300}, {0, 300}}, 10, false);
  world.StepFrames(11);
  EXPECT_FLOAT_EQ(ContentX(), -800.0f);  // held at the last element
  input.ScriptRelease({0, 300});
  world.StepFrames(1);
  EXPECT_EQ(view->selectedIndex(), 4);
}

TEST_F(ScrollViewTest, TouchHandlingOffIgnoresTheFingerButNotTheCode) {
  view->SetTouchHandling(false);
  Swipe(600, 120, 30);
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  view->SelectElement(2, false);
  EXPECT_EQ(view->selectedIndex(), 2);
  view->SetTouchHandling(true);
  Swipe(600, 120, 30);
  EXPECT_EQ(view->selectedIndex(), 4);
}

TEST_F(ScrollViewTest, SwitchingTouchOffMidDragGlidesBackToTheSelection) {
  auto& input = world.Service<engine::Input>();
  input.ScriptDrag({{600, 300}, {300, 300}}, 30);
  world.StepFrames(20);
  ASSERT_TRUE(view->isDragging());
  view->SetTouchHandling(false);
  EXPECT_FALSE(view->isDragging());
  world.StepFrames(15);
  world.AdvanceSeconds(view->snapDuration + 0.1f);
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_TRUE(swipes.empty());
}

TEST_F(ScrollViewTest, PressesOutsideTheViewportOrOnTheInterfaceDoNotScroll) {
  world.Service<engine::Input>().ScriptDrag({{600, 900}, {120, 900}}, 30);  // above the band
  world.StepFrames(32);
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_FALSE(view->isDragging());

  ui_test::UiFixture::Box("Button", root(), {720, 200}, {0, -340});  // over the band
  Swipe(600, 120, 30);
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_TRUE(selections.empty());
}

// An interface carousel's cards are pictures that capture the press: a swipe that starts on a
// card (or on the viewport's own backdrop) still scrolls, while a button inside a card keeps
// its press and the carousel stays put.
TEST_F(ScrollViewTest, ASwipeStartingOnTheCarouselsOwnPicturesScrollsButNotOnAButtonInIt) {
  engine::GameObject* area = &view->gameObject();
  area->AddComponent<engine::Image>();  // the viewport's backdrop
  for (int i = 0; i < kElements; ++i)
    content->transform()
        .GetChild(static_cast<size_t>(i))
        .gameObject()
        .AddComponent<engine::Image>();
  Swipe(600, 120, 30);
  EXPECT_GT(view->selectedIndex(), 0);

  view->SelectElement(0, false);
  engine::GameObject* card = &content->transform().GetChild(0).gameObject();
  ui_test::Layout whole;
  whole.sizeDelta = {150, 150};
  engine::GameObject* control = Element("CardButton", card, whole);
  control->AddComponent<engine::Image>();
  control->AddComponent<engine::Button>();
  selections.clear();
  Swipe(360, 120, 30);  // starts on the first card's button
  EXPECT_EQ(view->selectedIndex(), 0);
  EXPECT_TRUE(selections.empty());
}

TEST_F(ScrollViewTest, TheGlideRunsOnUnscaledTime) {
  engine::Time::SetTimeScale(0.0f);
  view->SelectElement(1);
  world.AdvanceSeconds(view->snapDuration + 0.05f);
  EXPECT_FLOAT_EQ(ContentX(), -kSpacing);
  engine::Time::SetTimeScale(1.0f);
}

// A row of 3D objects one world unit apart, seen by a perspective camera ten units away: the
// row stays under the finger, and the release brings the nearest object to the middle.
TEST(ScrollViewWorldTest, AWorldRowStaysUnderTheFinger) {
  engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
  engine::World world;
  world.Service<engine::Input>();
  engine::GameObject* eye = world.CreateObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<engine::Camera>();
  engine::GameObject* shelf = world.CreateObject("Shelf");
  engine::GameObject* content = world.CreateObject("Content", &shelf->transform());
  for (int i = 0; i < 4; ++i) {
    world.CreateObject("Slot", &content->transform())
        ->transform()
        .SetLocalPosition({static_cast<float>(i), 0, 0});
  }
  auto* view = shelf->AddComponent<engine::ScrollView>();
  view->content = content;
  view->flickSpeed = 1e9f;  // placement only
  world.StepFrames(1);

  // About 111 pixels per unit at this distance: 150 pixels carry slot 1 to 0.35 units left of
  // the middle, nearer slot 1's rest than slot 2's.
  const engine::Transform& slot1 = content->transform().GetChild(1);
  const glm::vec3 before = camera->WorldToScreenPoint(slot1.position());
  auto& input = world.Service<engine::Input>();
  input.ScriptDrag({{before.x, before.y}, {before.x - 150.0f, before.y}}, 20, false);
  world.StepFrames(21);
  EXPECT_NEAR(camera->WorldToScreenPoint(slot1.position()).x, before.x - 150.0f, 0.5f);

  input.ScriptRelease({before.x - 150.0f, before.y});
  world.StepFrames(1);
  world.AdvanceSeconds(view->snapDuration + 0.1f);
  EXPECT_EQ(view->selectedIndex(), 1);
  EXPECT_NEAR(camera->WorldToScreenPoint(slot1.position()).x,
              static_cast<float>(camera->pixelWidth()) * 0.5f, 0.5f);
}

}  // namespace

namespace {

// Elements made on top of each other (as copies of one template are) are spread out by the
// view's own spacing, and the rests follow it.
TEST(ScrollViewWorldTest, SpacingLaysTheElementsOutAlongX) {
  engine::World world;
  engine::GameObject* shelf = world.CreateObject("Shelf");
  engine::GameObject* content = world.CreateObject("Content", &shelf->transform());
  for (int i = 0; i < 4; ++i) {
    world.CreateObject("Slot", &content->transform())->transform().SetLocalPosition({0, 0.5f, 2});
  }
  auto* view = shelf->AddComponent<engine::ScrollView>();
  view->content = content;
  view->spacing = 1.5f;
  view->SelectElement(2, false);
  EXPECT_FLOAT_EQ(content->transform().localPosition().x, -3.0f);
  const glm::vec3 last = content->transform().GetChild(3).localPosition();
  EXPECT_FLOAT_EQ(last.x, 4.5f);
  EXPECT_FLOAT_EQ(last.y, 0.5f);
  EXPECT_FLOAT_EQ(last.z, 2.0f);
}

}  // namespace
