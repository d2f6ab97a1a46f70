// The fight scene: the runner course and the duel.

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/frame/game_controller.h"
#include "game/progression/tournament_battle.h"
#include "game/scenes/hud_builder.h"
#include "game/scenes/scenes.h"

namespace game::scenes {

void BuildFight(engine::Scene&, GameAssets& assets) {
  engine::World& w = engine::World::Current();
  engine::RenderSettings::SetSkybox(assets.sky);
  AddMainCamera();

  auto* controller = w.CreateObject("GameController")->AddComponent<GameController>();
  controller->_sceneType = SceneType::FIGHT;
  controller->_core = &assets.core;
  controller->_MutationsData = assets.mutations.table();
  controller->gamePlay = &assets.gamePlay;
  controller->winEvent = &assets.winEvent;
  controller->loseEvent = &assets.loseEvent;

  w.CreateObject("TournamentBattle")->AddComponent<TournamentBattle>();

  CanvasController* hud = AddHeadsUpDisplay();
  controller->bar = AddPickUpBar(*hud);
  AddCoinRewards(*hud);
  AddCoinRotator();
  // After a win (the win screen's, or a tournament win's own) the transition leads back.
  CutOut* transition = AddTransition();
  transition->onComplete.AddListener(controller, &GameController::Refresh);
  controller->_cutOut = transition;
}

}  // namespace game::scenes
