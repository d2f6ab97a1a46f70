#include "game/frame/loading_scene_manager.h"

#include <cstdio>

#include "engine/core/world.h"
#include "engine/store/store.h"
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
  load->allowSceneActivation = false;
  ShowLoader(true);
  do {
    co_await engine::Delay(kPollSeconds);
    if (!self) co_return;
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
