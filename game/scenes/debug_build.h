#pragma once
// The developer's tools of a scene: the debug options the panel shows, the test opponent's
// setter and the frame-rate label shown while the Test flag is on.

#include "game/scenes/game_assets.h"

namespace game {
class DebugOptions;
}

namespace game::scenes {

// Adds them to the scene being built; every scene has them, so the panel is never empty.
DebugOptions* AddDebugTools(GameAssets& assets);

}  // namespace game::scenes
