#pragma once
// The laboratory's shelf and panels, as the designer lays them out: the potion shelf (24 vials
// in a snap carousel along the bottom of the view), the star panel, the weapon offer, the fight
// button and the onboarding hints.
//
// The Main scene builder calls BuildLabUi once, after the scene's GameController has been
// created (the shelf reads the level index in its creation step):
//
//   const LabUi ui = BuildLabUi({player, input, transition});
//
// It binds the fight button to StatusSystem::GoToFight and the weapon button to
// StatusSystem::Weapon, hands the panel the lab mutant, its record and the cut-out, and gives
// the laboratory input its carousel, fight button, weapon button and swipe hint. A link left
// null can be set on the returned components later, before the scene's first frame.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/lab/glass_manager.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/player.h"
#include "game/lab/shelf_data.h"
#include "game/lab/status_system.h"
#include "game/lab/weapons_data.h"
#include "game/presentation/cut_out.h"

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

// The star panel: three rows (arms, legs, health) of kStarPlaces places, each place holding
// its shown star with the green and the red prediction stacked over it. Every row starts at a
// half star.
struct StarPanelParts {
  StatusSystem* status = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* armRow = nullptr;
  engine::GameObject* legRow = nullptr;
  engine::GameObject* healthRow = nullptr;
};
inline constexpr int kStarPlaces = 5;
StarPanelParts BuildStarPanel(const WeaponsData& weapons);

// The weapon offer: a button with a video mark ("Ad") and a free mark ("Free", hidden).
struct WeaponOfferParts {
  engine::Button* button = nullptr;
  engine::GameObject* ad = nullptr;
  engine::GameObject* free = nullptr;
};
WeaponOfferParts BuildWeaponOffer();

// The boss-level badge under the coin counter, hidden; it shows itself on a boss level.
engine::GameObject* BuildBossBadge();

// The onboarding hints, hidden, on their own canvas; they never take a touch.
struct HintParts {
  Introduction* hints = nullptr;
  engine::GameObject* clickPotion = nullptr;
  engine::GameObject* clickBody = nullptr;
  engine::GameObject* swipe = nullptr;
  engine::GameObject* clickPotionAgain = nullptr;
  engine::GameObject* clickWeapon = nullptr;
  engine::GameObject* goFight = nullptr;
};
HintParts BuildHints();

// What the laboratory's interface is bound to; each may be null.
struct LabUiLinks {
  Player* player = nullptr;       // the lab mutant
  InputManager* input = nullptr;  // the laboratory input
  CutOut* cutOut = nullptr;       // the transition whose completion leads into the fight
};

struct LabUi {
  GlassManager* shelf = nullptr;
  engine::ScrollView* scroll = nullptr;
  engine::Button* fight = nullptr;
  engine::Button* weapon = nullptr;
  StatusSystem* status = nullptr;
  Introduction* hints = nullptr;
};
// The whole interface of the laboratory, bound among itself and to `links`.
LabUi BuildLabUi(const LabUiLinks& links, const LabUiData& data = LoadLabUiData());

// The sprites of the panel and the fight button, painted once per world (names "StarFull",
// "StarHalf", "StarGreen", "StarGreenHalf", "StarRed", "StarRedHalf", "FightOn", "FightOff").
[[nodiscard]] engine::SpriteRef LabSprite(const std::string& name);

}  // namespace game::scenes
