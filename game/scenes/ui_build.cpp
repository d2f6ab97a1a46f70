#include "game/scenes/ui_build.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace game::scenes {

engine::GameObject* AddCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* object = engine::World::Current().CreateObject(name);
  engine::RectTransform::Ensure(*object);
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  object->AddComponent<engine::CanvasScaler>();
  return object;
}

engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name,
                               glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
  engine::GameObject* object = parent.AddChild(name);
  engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

engine::GameObject* AddStretched(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* object = parent.AddChild(name);
  engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  return object;
}

engine::Image* AddImage(engine::GameObject& element, const glm::vec4& color) {
  auto* image = element.AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* AddText(engine::GameObject& element, const std::string& text, int fontSize) {
  auto* label = element.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

engine::Button* AddButton(engine::GameObject& element, const glm::vec4& color) {
  engine::Image* image = AddImage(element, color);
  auto* button = element.AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

}  // namespace game::scenes
