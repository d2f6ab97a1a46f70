#pragma once
// A laboratory scene for the shelf-side tests: a game controller at a chosen level with a
// chosen balance, a main camera, and whatever the test builds after them (the shelf reads the
// level in its creation step, so the controller comes first). Each test gets a fresh world,
// save, remote values and ads stand-in.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/camera.h"
#include "engine/sdk/ads.h"
#include "engine/sdk/remote_config.h"
#include "engine/testing/harness.h"
#include "game/debugtools/core_options.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"

namespace lab_test {

class LabScene {
 public:
  // `build` runs inside the scene's builder, after the controller and the camera.
  LabScene(int level, int coins, std::function<void()> build = {},
           engine::testing::Harness::SavedValues extra = {})
      : h(extra) {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
    game::GameController::state = game::GameState::STARTING;
    h.save().SetInt("level", level);
    h.save().SetInt("coin", coins);
    h.AddScene("Main", [this, build](engine::Scene&) {
      engine::World& w = h.world();
      controller = w.CreateObject("GameController")->AddComponent<game::GameController>();
      controller->_sceneType = game::SceneType::INJECTION;
      controller->_core = &core;
      engine::GameObject* camera = w.CreateObject("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      if (build) build();
    });
  }
  ~LabScene() {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
  }

  // Builds the scene and runs its first frame (every start step).
  void Open() {
    h.Load("Main");
    h.Frame();
  }

  [[nodiscard]] engine::Ads& ads() { return engine::Ads::Get(); }
  [[nodiscard]] int Saved(const std::string& key, int absent = -1) {
    return h.save().HasKey(key) ? h.save().GetInt(key) : absent;
  }

  engine::testing::Harness h;
  game::CoreOptions core;
  game::GameController* controller = nullptr;
};

}  // namespace lab_test
