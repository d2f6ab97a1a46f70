// The boot scene: what the whole run needs before the first playable scene.

#include "engine/core/world.h"
#include "game/frame/audio_manager.h"
#include "game/frame/loading_scene_manager.h"
#include "game/frame/on_launch.h"
#include "game/frame/vesk.h"
#include "game/scenes/scenes.h"

namespace game::scenes {
namespace {

// The sounds the laboratory and the fight ask for by name.
std::vector<Sound> NamedSounds() {
  std::vector<Sound> sounds;
  for (const char* name : {"Inject", "Attack", "Hit", "Pick", "Wall", "Start", "Fatality"}) {
    Sound s;
    s.name = name;
    s.volume = 0.8f;
    sounds.push_back(std::move(s));
  }
  return sounds;
}

}  // namespace

void BuildBoot(engine::Scene&, GameAssets&) {
  engine::World& w = engine::World::Current();

  w.CreateObject("Vesk")->AddComponent<Vesk>();

  auto* onLaunch = w.CreateObject("OnLaunch")->AddComponent<OnLaunch>();
  onLaunch->keepAlive = true;

  auto* audio = w.CreateObject("AudioManager")->AddComponent<AudioManager>();
  audio->keepAlive = true;
  audio->sounds = NamedSounds();

  engine::GameObject* loaderCanvas = w.CreateObject("LoaderCanvas");
  loaderCanvas->SetActive(false);
  auto* loader = w.CreateObject("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
  loader->_loaderCanvas = loaderCanvas;
}

}  // namespace game::scenes
