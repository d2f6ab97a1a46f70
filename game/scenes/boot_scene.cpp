// The boot scene: what the whole run needs before the first playable scene.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/sounds.h"
#include "game/frame/audio_manager.h"
#include "game/frame/loading_scene_manager.h"
#include "game/frame/on_launch.h"
#include "game/frame/vesk.h"
#include "game/scenes/scenes.h"
#include "game/scenes/ui_build.h"

namespace game::scenes {
namespace {

// The sounds the laboratory and the fight ask for by name.
std::vector<Sound> NamedSounds() {
  art::PrepareSoundClips();
  std::vector<Sound> sounds;
  for (const char* name : {"Inject", "Attack", "Hit", "Pick", "Wall", "Start", "Fatality"}) {
    Sound s;
    s.name = name;
    s.clip = art::SoundClip(name);
    s.volume = 0.8f;
    sounds.push_back(std::move(s));
  }
  return sounds;
}

// The loading screen: a full-screen backdrop with a bar that fills as the scene loads.
engine::GameObject* AddLoadingScreen(engine::Image*& bar) {
  engine::GameObject* canvas = AddCanvas("LoaderCanvas", 50);
  AddImage(*AddStretched(*canvas, "Backdrop"), {0.11f, 0.05f, 0.2f, 1.0f});
  engine::GameObject* frame = AddElement(*canvas, "ProgressFrame", {0.5f, 0.2f}, {520, 44});
  AddImage(*frame, {1.0f, 1.0f, 1.0f, 0.25f});
  bar = AddImage(*AddStretched(*frame, "ProgressBar"), {0.0f, 1.0f, 0.75f, 1.0f});
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->fillOrigin = 0;
  // The game's name over the backdrop and a word over the bar, bold on a dark rim.
  const auto word = [](engine::GameObject& element, const char* text, float size, glm::vec4 color) {
    engine::Text* label = AddText(element, std::string("<b>") + text + "</b>", size);
    label->color = color;
    label->outlineColor = {0.05f, 0.02f, 0.1f, 1.0f};
    label->outlineWidth = 6.0f;
  };
  word(*AddElement(*canvas, "Title", {0.5f, 0.62f}, {680, 260}), "SERUM\nARENA", 110,
       {0.3f, 1.0f, 0.6f, 1.0f});
  word(*AddElement(*canvas, "Loading", {0.5f, 0.2f}, {520, 60}, {0, 60}), "LOADING...", 36,
       glm::vec4(1.0f));
  canvas->SetActive(false);
  return canvas;
}

}  // namespace

void BuildBoot(engine::Scene&, GameAssets& assets) {
  engine::World& w = engine::World::Current();

  w.CreateObject("Vesk")->AddComponent<Vesk>();

  auto* onLaunch = w.CreateObject("OnLaunch")->AddComponent<OnLaunch>();
  onLaunch->keepAlive = true;
  onLaunch->bodyTemplate = assets.bodyTemplate.get();

  auto* audio = w.CreateObject("AudioManager")->AddComponent<AudioManager>();
  audio->keepAlive = true;
  audio->sounds = NamedSounds();

  engine::Image* bar = nullptr;
  engine::GameObject* loaderCanvas = AddLoadingScreen(bar);
  auto* loader = w.CreateObject("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
  loader->_loaderCanvas = loaderCanvas;
  loader->_progressBar = bar;
}

}  // namespace game::scenes
