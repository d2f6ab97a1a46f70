/*
 * Gives UI tests a common starting state and keeps their screen coordinates easy to work out. The
 * constructor fixes the frame time and screen size, requests the input service and makes the
 * canvas; tests then hang elements under root() and step the world to let scripted input take
 * effect. With the centre at (360, 640) and y pointing up, an element offset by (0, -200) lies at
 * (360, 440).
 */
#pragma once
// A world with one overlay canvas on a 720 x 1280 screen, and quick ways to lay elements out.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

// Tests fill this with plain braces, so the field order matters. The defaults give a 100 x 100
// element centred in its parent; anchors from 0 to 1 with a zero sizeDelta make it fill the parent
// instead.
struct Layout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec2 anchored{0.0f};
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::Time::SetCaptureDeltaTime(1.0f / 60.0f);
    engine::Screen::SetSize(720, 1280);
    world.Service<engine::Input>();
    canvas = MakeCanvas("Canvas");
  }
  // The screen size is static and outlives the fixture, so a test that changed it must not affect
  // the next one.
  ~UiFixture() override { engine::Screen::SetSize(720, 1280); }

  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                             engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
    engine::GameObject* o = engine::CreateUiObject(name);
    auto* c = o->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    c->renderMode = mode;
    return c;
  }

  static engine::GameObject* Element(const std::string& name, engine::GameObject* parent,
                                     const Layout& l) {
    engine::GameObject* o = engine::CreateUiObject(name, &parent->transform());
    auto* rt = o->GetComponent<engine::RectTransform>();
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.sizeDelta);
    rt->SetAnchoredPosition(l.anchored);
    return o;
  }

  // An image of `size` centred at `anchored` (from the parent's centre).
  static engine::Image* Box(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                            glm::vec2 anchored = glm::vec2(0.0f)) {
    Layout l;
    l.sizeDelta = size;
    l.anchored = anchored;
    return Element(name, parent, l)->AddComponent<engine::Image>();
  }

  [[nodiscard]] engine::GameObject* root() const { return &canvas->gameObject(); }

  // Only queues the tap and then steps two frames, after which the tests expect the click to have
  // been handled.
  void Tap(glm::vec2 p) {
    world.Service<engine::Input>().ScriptTap(p);
    world.StepFrames(2);
  }

  engine::World world;
  engine::Canvas* canvas = nullptr;
};

// Allows 0.001 per axis for rounding in the transform arithmetic.
inline void ExpectVec2(glm::vec2 actual, glm::vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace ui_test
