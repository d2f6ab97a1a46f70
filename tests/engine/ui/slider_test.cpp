/*
 * Drives a slider through its setters and through scripted finger drags, and checks the value, the
 * reported changes and the anchors of the fill and handle. The fixture builds the track, wires
 * both parts into the slider and records its notifications in events. Drags go through the world's
 * Input service, so their effect shows only after frames are stepped.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::Slider;
using ui_test::ExpectVec2;
using ui_test::Layout;

// A 400-unit track centred on the screen (x from 160 to 560), a fill area and a 20-unit handle.
class SliderTest : public ui_test::UiFixture {
 protected:
  SliderTest() {
    engine::GameObject* track = &Box("Volume", root(), {400, 40})->gameObject();
    const Layout stretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    engine::GameObject* fillArea = Element("fill area", track, stretch);
    fill = Element("fill", fillArea, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
               ->GetComponent<RectTransform>();
    engine::GameObject* handleArea = Element("handle area", track, stretch);
    engine::Image* handleImage = Box("handle", handleArea, {20, 40});
    handle = handleImage->gameObject().GetComponent<RectTransform>();
    slider = track->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Listening starts before the silent set to 0 below, so that call must not notify: the tests
    // expect events to hold only their own changes.
    slider->onValueChanged.AddListener([this](float v) { events.push_back(v); });
    slider->SetValueWithoutNotify(0.0f);
  }
  // Queues the path, then steps two frames beyond its length so the gesture has played out before
  // a test reads the value.
  void Drag(std::vector<glm::vec2> path, int frames) {
    world.Service<engine::Input>().ScriptDrag(path, frames);
    world.StepFrames(frames + 2);
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> events;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndReportedOnChange) {
  slider->minValue = 1;
  slider->maxValue = 5;
  slider->SetValue(9);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  slider->SetValue(7);  // still 5
  slider->wholeNumbers = true;
  slider->SetValue(2.4f);
  EXPECT_FLOAT_EQ(slider->value(), 2);
  // The range starts at 1, so this is (2 - 1) / (5 - 1) = 0.25.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  slider->SetValueWithoutNotify(4);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_EQ(events, (std::vector<float>{5, 2}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.0f);
  ExpectVec2(*handle->ScreenCenter(), {260, 640}, "handle a quarter along");

  slider->direction = engine::SliderDirection::RightToLeft;
  // The value is already 0.25; setting it again after the direction change places the parts for
  // the new direction, with the handle at 160 + 0.75 * 400 = 460.
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
  ExpectVec2(*handle->ScreenCenter(), {460, 640}, "reversed");
}

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollowsTheFinger) {
  // The track starts at x = 160, so the press gives (260 - 160) / 400 = 0.25 and the end gives
  // 0.75.
  Drag({{260, 640}, {460, 640}}, 2);
  ASSERT_FALSE(events.empty());
  EXPECT_FLOAT_EQ(events.front(), 0.25f) << "the press jumps to the finger";
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Drag({{460, 640}, {900, 640}}, 1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped past the end";
}

TEST_F(SliderTest, DraggingTheHandleKeepsTheGrabPoint) {
  slider->SetValueWithoutNotify(0.5f);  // handle centred at x = 360, 20 wide
  // The press is 6 units right of the handle's centre and that offset is kept: (466 - 6 - 160) /
  // 400 = 0.75. Jumping to the finger would give 0.765.
  Drag({{366, 640}, {466, 640}}, 2);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f) << "moved by the drag, not to the finger";
}

TEST_F(SliderTest, NotInteractableIgnoresTheFinger) {
  slider->interactable = false;
  Drag({{260, 640}, {460, 640}}, 2);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(events.empty());
}

}  // namespace
