/*
 * Checks the floating damage number: how it turns a float into text, where it lands on the canvas
 * for a point in the world, and how it restarts its animation. The fixture builds a camera and a
 * display, then hangs the number on the display's canvas and lets it drive the display's own pop
 * animator.
 */
#include "game/presentation/text_floating.h"

#include <gtest/gtest.h>

#include "presentation_fixture.h"

namespace {

using game::TextFloating;

// 0.1 has no exact float, so printing the stored value in full would give a longer text; whole
// numbers carry no decimal point.
TEST(TextFloatingText, WritesTheFloatsShortestDecimalText) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c :
       {Case{12.0f, "12"}, Case{12.5f, "12.5"}, Case{0.0f, "0"}, Case{7.25f, "7.25"},
        Case{150.0f, "150"}, Case{0.1f, "0.1"}, Case{-3.0f, "-3"}})
    EXPECT_EQ(TextFloating::FloatText(c.value), c.text) << c.value;
}

class TextFloatingTest : public presentation_test::Fixture {
 protected:
  TextFloatingTest() {
    camera = AddCamera();
    hud = AddHud();
    engine::GameObject* number =
        game::scenes::AddElement(hud->gameObject(), "Damage", {0.5f, 0.5f}, {200, 80});
    floating = number->AddComponent<TextFloating>();
    floating->_text = game::scenes::AddText(*number, "", 40);
    floating->_animator = hud->_textAnimation;
    floating->_canvas = hud->gameObject().GetComponent<engine::RectTransform>();
  }
  engine::Camera* camera = nullptr;
  game::CanvasController* hud = nullptr;
  TextFloating* floating = nullptr;
};

TEST_F(TextFloatingTest, TheNumberStartsOverTheHitPoint) {
  const auto& rect = *floating->gameObject().GetComponent<engine::RectTransform>();
  // The number is anchored to the canvas's centre, so the middle of the view is (0, 0) and the top
  // right corner is half of 720 x 1280, (360, 640).
  floating->SetPosition({0, 0, 10});  // straight ahead: the middle of the view
  EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition().y, 0.0f, 1e-3f);

  const glm::vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
  floating->SetPosition(corner);
  EXPECT_NEAR(rect.anchoredPosition().x, 360.0f, 1e-2f);
  EXPECT_NEAR(rect.anchoredPosition().y, 640.0f, 1e-2f);
}

TEST_F(TextFloatingTest, AnimateColoursWritesAndPlaysFromTheStart) {
  const glm::vec4 orange{1.0f, 0.55f, 0.0f, 1.0f};
  floating->Animate(17.0f, orange);
  // Lets the first play move on, so a time of 0 below can only come from the second call. No frame
  // runs after that call: its effects must be immediate.
  h.Frame(5);
  floating->Animate(8.5f, orange);
  EXPECT_EQ(floating->_text->text, "8.5");
  EXPECT_EQ(floating->_text->color, orange);
  EXPECT_EQ(floating->_animator->currentStateName(), "Play");
  EXPECT_EQ(floating->_animator->normalizedTime(), 0.0f);
}

TEST_F(TextFloatingTest, WithoutACameraTheNumberStaysWhereItIs) {
  world().DestroyImmediate(&camera->gameObject());
  auto& rect = *floating->gameObject().GetComponent<engine::RectTransform>();
  // A position the projection would not give: with a camera, this point would land on (0, 0).
  rect.SetAnchoredPosition({5, 6});
  floating->SetPosition({0, 0, 10});
  EXPECT_EQ(rect.anchoredPosition(), glm::vec2(5, 6));
}

}  // namespace
