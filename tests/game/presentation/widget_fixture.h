#pragma once
// One overlay canvas for the tween widgets, and a quick element on it.

#include <string>

#include "engine/core/game_object.h"
#include "presentation_fixture.h"

namespace presentation_test {

class WidgetFixture : public Fixture {
 protected:
  WidgetFixture() { canvas = game::scenes::AddCanvas("Canvas"); }

  // An element on the canvas, switched off so a widget added to it gets its designer values
  // before it first acts; SetActive(true) to start it.
  engine::GameObject* Element(const std::string& name, glm::vec2 size = {200, 80}) {
    engine::GameObject* o = game::scenes::AddElement(*canvas, name, {0.5f, 0.5f}, size);
    o->SetActive(false);
    return o;
  }
  [[nodiscard]] static float ScaleOf(const engine::GameObject& o) {
    return o.transform().localScale().x;
  }

  engine::GameObject* canvas = nullptr;
};

}  // namespace presentation_test
