/*
 * Checks finding UI elements by name or path in order to tap them or read their text. The helper
 * builds panels that each hold a button called "OK", so a bare name can be ambiguous and a path is
 * needed to choose. A successful tap returns the screen position and queues input, which takes
 * effect once frames are stepped.
 */
#include "engine/ui/ui_query.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

class UiQueryTest : public ui_test::UiFixture {
 protected:
  // The panel fills the screen but has no graphic of its own. The counter is held by pointer, so
  // it must outlive any click on the button.
  engine::Button* MakeButton(const std::string& panelName, glm::vec2 at, int* clicks) {
    engine::GameObject* panel =
        Element(panelName, root(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* button = Box("OK", panel, {120, 60}, at)->gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    auto* label = Element("Label", &button->gameObject(), {})->AddComponent<engine::Text>();
    label->text = "<b>" + panelName + "</b>";
    return button;
  }
};

TEST_F(UiQueryTest, TappingByNameClicksTheElement) {
  int clicks = 0;
  MakeButton("Shop", {0, -200}, &clicks);
  const auto at = engine::TapUiObject(world, "OK");
  ASSERT_TRUE(at.has_value());
  ui_test::ExpectVec2(*at, {360, 440}, "tapped at the centre");
  world.StepFrames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiQueryTest, APathPicksOneOfSeveralElementsWithTheSameName) {
  int shop = 0;
  int settings = 0;
  MakeButton("Shop", {0, -200}, &shop);
  MakeButton("Settings", {0, 200}, &settings);
  ASSERT_TRUE(engine::TapUiObject(world, "Settings/OK"));
  world.StepFrames(2);
  EXPECT_EQ(settings, 1);
  EXPECT_EQ(shop, 0);
  // The button has no text itself, so the answer comes from the label below it, with the bold tags
  // removed. A path may start partway down the tree or at the canvas.
  EXPECT_EQ(engine::ReadUiText(world, "Settings/OK"), "Settings");
  EXPECT_EQ(engine::ReadUiText(world, "Canvas/Shop/OK/Label"), "Shop");
}

TEST_F(UiQueryTest, MissingOrHiddenElementsAreNotTapped) {
  int clicks = 0;
  engine::Button* button = MakeButton("Shop", {0, 0}, &clicks);
  button->gameObject().SetActive(false);
  EXPECT_FALSE(engine::TapUiObject(world, "OK").has_value());
  EXPECT_FALSE(engine::TapUiObject(world, "Nowhere").has_value());
  // "Shop" exists, but not under a parent called "Other".
  EXPECT_FALSE(engine::TapUiObject(world, "Other/Shop").has_value());
  EXPECT_FALSE(world.Service<engine::Input>().scriptPending()) << "nothing was scripted";
  EXPECT_FALSE(engine::ReadUiText(world, "OK").has_value());
}

}  // namespace
