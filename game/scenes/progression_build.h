#pragma once
// The map scene's layout numbers and its interface, shared by its builder files.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/progression/parallax_background.h"
#include "game/progression/poke_dex_character.h"
#include "game/progression/progression_player.h"

namespace game::scenes {

inline constexpr int kMapPoints = 52;
inline constexpr int kBossCount = 13;
inline constexpr float kPointSpacing = 1.9f;  // world z between neighbouring points
inline constexpr float kCameraHeight = 7.0f;
inline constexpr float kCameraPitch = 38.0f;  // degrees down from the horizon
// The placed bosses' parent: the body template is a fighter's size, a boss on the map a token's
// few times over.
inline constexpr float kBossParentScale = 0.32f;
inline constexpr float kTokenScale = 1.5f;
// Axis units per screen pixel of drag: with the scroller's factor and speed the content
// follows the finger near the token.
inline constexpr float kDragSensitivity = 3.0f;

// The authored path: 52 points winding forward in +z, as (x, z).
[[nodiscard]] std::vector<glm::vec2> MapPathPoints();

struct MapUi {
  engine::GameObject* mapInput = nullptr;   // the drag control (TouchAxis "Vertical")
  engine::GameObject* nextLevel = nullptr;  // "NextLevel"
  engine::Text* nextLevelLabel = nullptr;
  engine::GameObject* bookButton = nullptr;   // "BookButton", hidden until the map shows it
  engine::GameObject* tapIntro = nullptr;     // the hint pointing at it
  engine::GameObject* toBotButton = nullptr;  // back to the token, hidden until scrolled away
};

// The map's canvas: the drag control under the buttons.
[[nodiscard]] MapUi BuildMapUi();
// Binds the buttons to the scroller, the token and the book.
void BindMapUi(const MapUi& ui, ParallaxBackground& scroller, ProgressionPlayer& token,
               PokeDexCharacter* book);

}  // namespace game::scenes
