#pragma once
// The laboratory's shelf and panels, as the designer lays them out: the potion shelf (24 vials
// in a snap carousel along the bottom of the view) and the fight button.
//
// Call it after the scene's GameController has been created: the shelf reads the level index
// in its creation step.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/lab/glass_manager.h"
#include "game/lab/shelf_data.h"
#include "game/lab/weapons_data.h"

namespace game::scenes {

// The designer data of the laboratory's interface, read once for the run.
struct LabUiData {
  ShelfData shelf;
  WeaponsData weapons;
};
// Reads data/potions.json and data/weapons.json (a damaged file: a message and defaults).
[[nodiscard]] LabUiData LoadLabUiData();

// Where the shelf stands in the laboratory's world.
struct ShelfLayout {
  glm::vec3 position{0.0f, -2.25f, 7.0f};  // the selected slot's rest, in world space
  float spacing = 1.35f;                   // world units between slots
  float touchBandTop = 0.3f;               // a drag below this screen-height fraction scrolls
};

struct ShelfParts {
  GlassManager* shelf = nullptr;
  engine::ScrollView* scroll = nullptr;
};
// The shelf and its carousel, one vial per potion record.
ShelfParts BuildShelf(const ShelfData& data, const ShelfLayout& layout = {});

// The fight button on the laboratory's button canvas, in its inactive look.
engine::Button* BuildFightButton();

// The sprites of the panel and the fight button, painted once per world (names "StarFull",
// "StarHalf", "StarGreen", "StarGreenHalf", "StarRed", "StarRedHalf", "FightOn", "FightOff").
[[nodiscard]] engine::SpriteRef LabSprite(const std::string& name);

}  // namespace game::scenes
