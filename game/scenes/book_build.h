#pragma once
// The map's collection book panel.

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "game/presentation/coin_data.h"
#include "game/progression/poke_dex_character.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

// What the map lends the book besides its input.
struct BookLinks {
  // The map's hint over its book button, hidden when the book opens on its introduction level.
  engine::GameObject* tapTutorial = nullptr;
  // The map's light, dimmed while the book is open; null: the first light the scene has now.
  engine::Light* light = nullptr;
  // The map's own wallet, when it shows one: the book spends from it, so both agree; null: the
  // book shows a wallet of its own on the panel.
  CoinData* wallet = nullptr;
  // The book's entries file; empty: data/book.json.
  std::string entriesPath;
};

// The book on its own canvas, hidden until the map's book button activates its object (the
// returned component's object). `mapInput` is the map's drag control, hidden while the book is
// open. The entries come from data/book.json, their part records from `assets`.
PokeDexCharacter* AddCollectionBook(GameAssets& assets, engine::GameObject* mapInput,
                                    const BookLinks& links = {});

// The names a player (and a test) finds the book's controls by.
inline constexpr const char* kBookClose = "BookClose";
inline constexpr const char* kBookUpgrade = "BookUpgrade";
inline constexpr const char* kBookCarousel = "BookCarousel";

}  // namespace game::scenes
