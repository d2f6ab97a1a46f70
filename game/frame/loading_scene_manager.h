#pragma once
// The boot scene's loader: loads the first playable scene in the background behind a loading
// screen — the map "Progression" once the save holds "level", else the laboratory "Main".
// A loader in any other scene than build index 0 is inert.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"

namespace game {

struct LoadingSceneManagerFields {
  engine::Ref<engine::Image> _progressBar;        // the loading bar (its fill, 0 to 1)
  engine::Ref<engine::GameObject> _loaderCanvas;  // the loading screen, shown while loading
};

class LoadingSceneManager : public engine::Behaviour<LoadingSceneManager>,
                            public LoadingSceneManagerFields {
 public:
  using Fields = LoadingSceneManagerFields;

  // Poll interval of the load's progress, the bar's catch-up, and the hold once it has loaded
  // (scaled seconds).
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kBarSeconds = 0.1f;
  static constexpr float kHoldSeconds = 1.0f;

  void Start() override;
  // Starts the loading sequence and returns at once. A scene that is not in the build list is
  // reported on stderr and closes the loading screen.
  void LoadScene(const std::string& sceneName);

 private:
  engine::Task<> LoadSequence(std::string sceneName);
  void ShowLoader(bool shown);
};

}  // namespace game
