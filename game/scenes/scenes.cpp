#include "game/scenes/scenes.h"

#include "engine/render/camera.h"
#include "game/frame/on_launch.h"
#include "game/scenes/workshop_build.h"

namespace game::scenes {

GameAssets::GameAssets(bool deferBodyTemplate) {
  if (!deferBodyTemplate) bodyTemplate = art::BuildBodyTemplate();
  // The preset's designer values; they act only once a tester turns `test` on.
  core.test = false;
  core.ads = true;
  core.coin = 0;
  core.colorRGB = "#2E1A47";
  core.colorBackgroundTop = "#00FFBE";
  core.colorBackgroundBottom = "#FF00F0";
  core.topColor = 917.8f;
  // A shark-headed brawler with kong arms; body and legs stay human until a tester picks them.
  const MutationsTable& parts = mutations.table();
  testOpponent.head = parts[Index(MutatedParts::SHARK)]._Parts[Index(BodyType::HEAD)];
  testOpponent.arms = parts[Index(MutatedParts::KONG)]._Parts[Index(BodyType::ARMS)];
}

engine::GameObject* GameAssets::BodyTemplate() {
  if (bodyTemplate) return bodyTemplate.get();
  bodyTemplate = art::BuildBodyTemplate();
  if (OnLaunch* holder = OnLaunch::Instance();
      holder != nullptr && holder->bodyTemplate.Get() == nullptr)
    holder->bodyTemplate = bodyTemplate.get();
  return bodyTemplate.get();
}

engine::GameObject* AddMainCamera() {
  engine::GameObject* camera = engine::World::Current().CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  return camera;
}

void RegisterScenes(engine::World& world, GameAssets& assets) {
  world.AddScene(kBootScene, [&assets](engine::Scene& s) { BuildBoot(s, assets); });
  // Every scene after the boot one may make bodies from the template.
  const auto withTemplate = [&assets](void (*build)(engine::Scene&, GameAssets&)) {
    return [&assets, build](engine::Scene& s) {
      (void)assets.BodyTemplate();
      build(s, assets);
    };
  };
  world.AddScene(kMapScene, withTemplate(BuildProgression));
  world.AddScene(kLaboratoryScene, withTemplate(BuildMain));
  world.AddScene(kFightScene, withTemplate(BuildFight));
  // Developers only: opened from the debug panel.
  world.AddScene(kWorkshopScene, withTemplate(BuildWorkshop));
}

}  // namespace game::scenes
