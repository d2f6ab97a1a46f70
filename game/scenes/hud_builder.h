#pragma once
// The heads-up display's pieces beyond the frame's counter and level label: the pick-up bar,
// the coin rewards and flying coins, the coin spin, the fighters' damage numbers. Each builder
// adds to the scene being built; the gameplay scenes call the ones they carry.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/sprite.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/coin_rotator.h"
#include "game/presentation/coin_system.h"
#include "game/presentation/coins_manager.h"
#include "game/presentation/text_floating.h"

namespace game::scenes {

// The runner's pick-up bar, clear of the fighters' health and fever bars, with its two markers;
// returns the bar's frame (the game controller hides it on boss levels).
engine::GameObject* AddPickUpBar(CanvasController& hud);
// The coin the displays show: a gold disc stamped with a bright "$", painted once.
engine::SpriteRef CoinSprite();
// A round badge of `color` with a white rim and a soft halo, painted once under `name`.
engine::SpriteRef BadgeSprite(const std::string& name, glm::vec4 color);
// The end-of-level reward keeper (data/coins.json) and the pool of coins that fly to the
// display's coin icon.
CoinsManager* AddCoinRewards(CanvasController& hud);
// The spin the runner's coin pick-ups turn by.
CoinRotator* AddCoinRotator();
// A fighter's floating damage number on the display.
TextFloating* AddDamageNumber(CanvasController& hud, const std::string& name);

}  // namespace game::scenes
