// The map scene "Progression": the map of levels and the collection book. It has no game
// controller; its components read the saved values themselves.

#include "game/scenes/scenes.h"

namespace game::scenes {

void BuildProgression(engine::Scene&, GameAssets&) {
  AddMainCamera();
}

}  // namespace game::scenes
