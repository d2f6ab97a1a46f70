// The laboratory scene "Main".

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/frame/game_controller.h"
#include "game/frame/update_manager.h"
#include "game/scenes/scenes.h"

namespace game::scenes {

void BuildMain(engine::Scene&, GameAssets& assets) {
  engine::World& w = engine::World::Current();
  engine::RenderSettings::SetSkybox(assets.sky);
  AddMainCamera();

  auto* controller = w.CreateObject("GameController")->AddComponent<GameController>();
  controller->_sceneType = SceneType::INJECTION;
  controller->_core = &assets.core;
  controller->gamePlay = &assets.gamePlay;
  controller->winEvent = &assets.winEvent;
  controller->loseEvent = &assets.loseEvent;

  // The syringe's two components run through the batched update.
  w.CreateObject("UpdateManager")->AddComponent<UpdateManager>();
}

}  // namespace game::scenes
