#pragma once
// A developer's view of the collection book without the map: a camera, a light, a stand-in for
// the map's input and tap hint, the body template's holder as the boot scene has it, and the
// book itself, opened. Tests, the book's screenshot check and its benchmark build it.

#include <string>

#include "engine/core/scene.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

inline constexpr const char* kBookPreviewScene = "BookPreview";

// Builds the preview; the book opens when `open` (its object active), else stays closed.
// `entriesPath` replaces data/book.json when not empty.
void BuildBookPreview(engine::Scene& scene, GameAssets& assets, bool open = true,
                      const std::string& entriesPath = {});

}  // namespace game::scenes
