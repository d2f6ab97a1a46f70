#pragma once
// The course's designer records and marker components that no code reads: a level's good and
// bad pick-up templates and its gates, the gate choices, and the markers of item creators and
// obstacles (obstacles are recognised by their "Obstacle" tag). The scenes keep them as data.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/frame/game_event.h"

namespace game {

struct GateChoice {
  engine::SpriteRef icon;
  float iconSize = 1.0f;
  std::string text;
  engine::Ref<GameEvent> _action;
};

struct Gate {
  GateChoice _choice1;
  GateChoice _choice2;
};

// A level's course record (an asset).
struct Level {
  engine::Ref<engine::GameObject> goodItem;
  engine::Ref<engine::GameObject> badItem;
  std::vector<Gate> gates;
};

struct ChoiceFields {
  enum class ChoiceType { GoodChoice = 0, BadChoice = 1 };
  ChoiceType _type = ChoiceType::GoodChoice;
  engine::SpriteRef _choiceIcon;
  engine::Ref<engine::GameObject> _icon;  // the sprite renderer's object
  engine::Ref<engine::Text> _text;
  std::vector<engine::Ref<engine::Renderer>> door;
  engine::Ref<engine::GameObject> _frontColor;
  engine::Ref<GameEvent> _action;
};

class Choice : public engine::Behaviour<Choice>, public ChoiceFields {
 public:
  using Fields = ChoiceFields;
  using ChoiceType = ChoiceFields::ChoiceType;
};

struct GatesFields {
  engine::Ref<Choice> _choice1;
  engine::Ref<Choice> _choice2;
};

class Gates : public engine::Behaviour<Gates>, public GatesFields {
 public:
  using Fields = GatesFields;
};

class ItemCreator : public engine::Behaviour<ItemCreator> {};
class Obstacle : public engine::Behaviour<Obstacle> {};

}  // namespace game
