#pragma once
// The developers' workshop, reached from the debug panel ("Tools" > "OpenWorkshop"): a board
// to paint on with the pointer, the lighting helper feeding the shaders, a capture button
// whose shots fill a row of thumbnails, and the way back to the map.

#include "engine/core/scene.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

inline constexpr const char* kWorkshopScene = "Workshop";

void BuildWorkshop(engine::Scene& scene, GameAssets& assets);

}  // namespace game::scenes
