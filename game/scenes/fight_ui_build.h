#pragma once
// The fight scene's interface: the two health bars with their numbers and floating damage, the
// fever gauge, the punch, kick and dodge buttons, the tap-to-start control of a level with a
// run, the versus banner, the tap phase's prompt and the lose panel. The builder lays the
// elements out and sets the components' own designer values; fight_scene.cpp binds them to the
// fighters, the duel and the frame.
//
//   FightUI (canvas)
//     PlayerHealth/Fill, PlayerHealth/Number     EnemyHealth/Fill, EnemyHealth/Number
//     PlayerDamage, EnemyDamage                  floating damage numbers
//     Fever/Fill                                 the fever gauge
//     Controls/Punch, Controls/Kick, Controls/Dodge
//     TapToStart                                 hidden by the start of the duel
//     Versus (VSManager, inactive) / FightBanner (inactive) / Sparks (particles)
//     TapTap (TapTap, ProgressBar, inactive) / Prompt (Glow, Hand)
//     Victory (inactive)                         the won duel's word
//     EnemyHealth/Boss, Versus/FightBanner/Boss  the boss badges, shown on a boss level
//     LosePanel (inactive) / Continue

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fight/boss_cue.h"
#include "game/fight/tap_tap.h"
#include "game/fight/vs_manager.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/text_floating.h"

namespace game::scenes {

struct FighterUi {
  engine::Image* healthFill = nullptr;   // fill and colour follow the fighter's health
  engine::Text* healthNumber = nullptr;  // the remaining health
  TextFloating* damage = nullptr;        // the floating number of each blow taken
};

struct FightUi {
  engine::GameObject* canvas = nullptr;
  FighterUi player;
  FighterUi enemy;
  engine::Image* fever = nullptr;          // the fever gauge's fill
  engine::GameObject* controls = nullptr;  // the three blow buttons' parent
  engine::Button* punch = nullptr;
  engine::Button* kick = nullptr;
  engine::Button* dodge = nullptr;
  engine::GameObject* tapToStart = nullptr;
  engine::Button* startButton = nullptr;
  VSManager* versus = nullptr;  // its object is inactive until the duel is to begin
  TapTap* tapTap = nullptr;     // its object is inactive until the opponent falls
  engine::GameObject* losePanel = nullptr;
  engine::Button* loseContinue = nullptr;
  engine::GameObject* victoryWord = nullptr;  // shown by the victory moment
  BossCue* bossCue = nullptr;                 // shows the boss badges on a boss level
};

// Creates the interface in the current world. The tap phase hides the blow buttons while its
// window is open; every other binding is the caller's.
[[nodiscard]] FightUi BuildFightUi(CanvasController& hud);

}  // namespace game::scenes
