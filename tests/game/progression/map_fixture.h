#pragma once
// The map scene as the game builds it, headless: the body template holder of the boot scene,
// then the "Progression" builder, on a save pre-filled by the test.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/sdk/remote_config.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"
#include "game/body/body_data_controller.h"
#include "game/frame/dvr.h"
#include "game/frame/on_launch.h"
#include "game/progression/parallax_background.h"
#include "game/progression/path.h"
#include "game/progression/progression_player.h"
#include "game/scenes/scenes.h"

namespace maptest {

using game::Progression::Path;

class MapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RemoteConfig::Reset();
    game::DVR::Reset();
  }
  void TearDown() override {
    h_.reset();
    game::DVR::Reset();
    engine::RemoteConfig::Reset();
  }

  // Opens the map on a save holding "level" (and "LastLevel" when given). The scene is built
  // and its objects enabled; no frame has run yet.
  void Open(std::optional<int> level, std::optional<int> lastLevel = std::nullopt) {
    h_.reset();  // one world at a time
    h_ = std::make_unique<engine::testing::Harness>();
    if (level) h_->save().SetInt("level", *level);
    if (lastLevel) h_->save().SetInt("LastLevel", *lastLevel);
    h_->AddScene("Progression", [this](engine::Scene& scene) {
      auto* holder =
          engine::World::Current().CreateObject("OnLaunch")->AddComponent<game::OnLaunch>();
      holder->bodyTemplate = assets_.bodyTemplate.get();
      game::scenes::BuildProgression(scene, assets_);
    });
    h_->AddScene("Main", [](engine::Scene&) {});
    h_->Load("Progression");
  }

  [[nodiscard]] engine::testing::Harness& h() { return *h_; }

 public:
  [[nodiscard]] static Path& path() { return *Path::Instance.Get(); }
  [[nodiscard]] static game::ProgressionPlayer& token() {
    return *engine::FindFirstObjectByType<game::ProgressionPlayer>();
  }
  [[nodiscard]] static engine::Transform& camera() {
    return engine::World::Current().FindWithTag("MainCamera")->transform();
  }
  [[nodiscard]] static glm::vec3 PointPos(int i) {
    return path()._splinePos.at(static_cast<size_t>(i));
  }
  [[nodiscard]] static int Variant(int i) {
    return path().shapeController->spline.GetSpriteIndex(i);
  }
  // The token's walk (turn, jump, turn) has ended.
  void WalkEnds() {
    h().Frame();
    ASSERT_TRUE(h().FramesUntil([] { return !token().walking(); }, 300));
  }

  // A placed boss shows as a silhouette: its animal parts wear the silhouette material.
  [[nodiscard]] static bool Silhouetted(const game::BodyDataController& boss) {
    bool any = false;
    for (const game::BodyMaterial& saved : boss.bodyMaterials) {
      const engine::GameObject* o = saved.obj.Get();
      if (o == nullptr) continue;
      const auto* r = o->GetComponent<engine::Renderer>();
      if (r == nullptr || r->sharedMaterial() != boss.hideMaterial) return false;
      any = true;
    }
    return any;
  }

 private:
  game::scenes::GameAssets assets_;
  std::unique_ptr<engine::testing::Harness> h_;
};

}  // namespace maptest
