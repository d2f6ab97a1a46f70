#pragma once
// The map's collection book panel.

#include "engine/core/game_object.h"
#include "game/progression/poke_dex_character.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

// The book on its own canvas, hidden until the map's book button activates its object.
// `mapInput` is the map's drag control, hidden while the book is open.
PokeDexCharacter* AddCollectionBook(GameAssets& assets, engine::GameObject* mapInput);

}  // namespace game::scenes
