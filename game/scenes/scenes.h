#pragma once
// The game's build list. Each scene has one builder: it creates the scene's objects, sets
// their designer values and binds their entry points.
//
//   0 boot         the loader, the body template holder, the SDK start-up, the sounds
//   1 Progression  the map and the collection book
//   2 Main         the laboratory (also the tournament bracket)
//   3 Fight        the runner course and the duel
//   4 Workshop     developers only: painting, captures (opened from the debug panel)

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/cut_out.h"
#include "game/scenes/game_assets.h"

namespace game::scenes {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kMapScene = "Progression";
inline constexpr const char* kLaboratoryScene = "Main";
inline constexpr const char* kFightScene = "Fight";

void BuildBoot(engine::Scene& scene, GameAssets& assets);
void BuildProgression(engine::Scene& scene, GameAssets& assets);
void BuildMain(engine::Scene& scene, GameAssets& assets);
void BuildFight(engine::Scene& scene, GameAssets& assets);

// The scene's main camera ("Main Camera", tagged "MainCamera").
engine::GameObject* AddMainCamera();

// The heads-up display of the gameplay scenes: the coin counter with its icon, the level
// number and the combat pops (hud_builder.h adds the rest).
CanvasController* AddHeadsUpDisplay();
// The cut-out transition on its own canvas above everything; the caller binds onComplete.
CutOut* AddTransition();

// Adds the four scenes to the world's build list, in build order. `assets` must outlive the
// scenes' use of them (the whole run).
void RegisterScenes(engine::World& world, GameAssets& assets);

}  // namespace game::scenes
