#include "game/scenes/scenes.h"

#include "engine/render/camera.h"
#include "engine/ui/mask.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {

GameAssets::GameAssets() {
  // The preset's designer values; they act only once a tester turns `test` on.
  core.test = false;
  core.ads = true;
  core.coin = 0;
  core.colorRGB = "#2E1A47";
  core.colorBackgroundTop = "#00FFBE";
  core.colorBackgroundBottom = "#FF00F0";
  core.topColor = 917.8f;
}

engine::GameObject* AddMainCamera() {
  engine::GameObject* camera = engine::World::Current().CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  return camera;
}

CanvasController* AddHeadsUpDisplay() {
  engine::GameObject* canvas = AddCanvas("HUD", 10);
  engine::GameObject* coins = AddElement(*canvas, "Coins", {1, 1}, {220, 80}, {-130, -60});
  AddImage(*AddElement(*coins, "CoinIcon", {0, 0.5f}, {64, 64}, {32, 0}),
           {1.0f, 0.84f, 0.0f, 1.0f});
  engine::Text* coinLabel =
      AddText(*AddElement(*coins, "CoinLabel", {0.5f, 0.5f}, {140, 80}, {30, 0}), "0", 48);
  engine::Text* levelLabel =
      AddText(*AddElement(*canvas, "LevelLabel", {0.5f, 1}, {300, 80}, {0, -60}), "1", 48);
  auto* hud = canvas->AddComponent<CanvasController>();
  hud->coin = coinLabel;
  hud->currentLevel = levelLabel;
  return hud;
}

CutOut* AddTransition() {
  engine::GameObject* canvas = AddCanvas("Transition", 100);
  engine::GameObject* hole = AddElement(*canvas, "CutOut", {0.5f, 0.5f}, {4096, 4096});
  AddImage(*hole, {1, 1, 1, 1})->raycastTarget = false;
  hole->AddComponent<engine::Mask>()->showMaskGraphic = false;
  engine::GameObject* cover = AddElement(*hole, "Cover", {0.5f, 0.5f}, CutOut::kCoverSize);
  engine::Image* coverImage = AddImage(*cover, {0.11f, 0.05f, 0.2f, 1.0f});
  coverImage->stencilInverted = true;
  return hole->AddComponent<CutOut>();
}

void RegisterScenes(engine::World& world, GameAssets& assets) {
  world.AddScene(kBootScene, [&assets](engine::Scene& s) { BuildBoot(s, assets); });
  world.AddScene(kMapScene, [&assets](engine::Scene& s) { BuildProgression(s, assets); });
  world.AddScene(kLaboratoryScene, [&assets](engine::Scene& s) { BuildMain(s, assets); });
  world.AddScene(kFightScene, [&assets](engine::Scene& s) { BuildFight(s, assets); });
}

}  // namespace game::scenes
