#pragma once
// Small helpers the scene builders lay interfaces out with.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::scenes {

// A screen-space canvas at the reference resolution, drawn over lower sorting orders.
engine::GameObject* AddCanvas(const std::string& name, int sortingOrder = 0);
// An element under `parent`, anchored at `anchor` (0..1 of the parent), `size` canvas units,
// at `position` from the anchor.
engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name,
                               glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});
// An element stretched over the whole parent.
engine::GameObject* AddStretched(engine::GameObject& parent, const std::string& name);
engine::Image* AddImage(engine::GameObject& element, const glm::vec4& color);
engine::Text* AddText(engine::GameObject& element, const std::string& text, int fontSize);
// A button with a tinted image as its target graphic.
engine::Button* AddButton(engine::GameObject& element, const glm::vec4& color);

}  // namespace game::scenes
