#pragma once
// The collection book: a panel of the map, opened by the map's book button. It lists the
// mutants in a swipeable carousel with the selected one's model, its star rows and an
// upgrade / unlock button. Opening the book is activating its object (Show runs when enabled);
// its close control is bound to Hide.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

struct PokeDexCharacterFields {
  engine::Ref<engine::RectTransform> _rect;  // the panel, scaled in and out
  engine::Ref<engine::GameObject> _input;    // the map's input object, hidden while open
};

class PokeDexCharacter : public engine::Behaviour<PokeDexCharacter>, public PokeDexCharacterFields {
 public:
  using Fields = PokeDexCharacterFields;

  void OnEnable() override { Show(); }

  // Hides the map's input and scales the panel in.
  void Show();
  // Scales the panel out, then hides the book and gives the map its input back.
  void Hide();
};

}  // namespace game
