#include "game/frame/loading_scene_manager.h"

#include <cstdio>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/saved_values.h"

namespace game {

void LoadingSceneManager::Start() {
  engine::World& world = engine::World::Current();
  if (world.activeScene().buildIndex() != 0) return;
  // The game controller stores "level" when first created, so only a launch before any visit
  // to the laboratory opens it.
  LoadScene(engine::Store().HasKey(saved::kLevel) ? "Progression" : "Main");
}

void LoadingSceneManager::LoadScene(const std::string& sceneName) {
  LoadSequence(sceneName).Forget();
}

engine::Task<> LoadingSceneManager::LoadSequence(std::string sceneName) {
  const engine::Ref<LoadingSceneManager> self(this);
  std::shared_ptr<engine::AsyncLoad> load = engine::World::Current().LoadSceneAsync(sceneName);
  if (!load) {
    std::fprintf(stderr, "LoadingSceneManager: no scene \"%s\" in the build list\n",
                 sceneName.c_str());
    ShowLoader(false);
    co_return;
  }
  if (engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(0.0f);
  load->allowSceneActivation = false;
  ShowLoader(true);
  // The engine reports 0.9 once a load held back from activation has finished loading.
  do {
    co_await engine::Delay(kPollSeconds);
    if (!self) co_return;
    if (engine::Image* bar = _progressBar.Get())
      engine::DOFillAmount(*bar, load->progress, kBarSeconds);
  } while (load->progress < 0.9f);
  co_await engine::Delay(kHoldSeconds);
  if (!self) co_return;
  load->allowSceneActivation = true;
  ShowLoader(false);
}

void LoadingSceneManager::ShowLoader(bool shown) {
  if (engine::GameObject* canvas = _loaderCanvas.Get()) canvas->SetActive(shown);
}

}  // namespace game
