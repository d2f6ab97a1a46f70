#pragma once
// A deterministic world (engine/testing/harness.h) with the pieces the presentation layer
// leans on: a main camera, a game controller on a chosen level, an overlay canvas on a
// 720 x 1280 screen, and a small heads-up display built the way a designer would.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "game/debugtools/core_options.h"
#include "game/frame/game_controller.h"
#include "game/presentation/canvas_controller.h"
#include "game/scenes/ui_build.h"

namespace presentation_test {

class Fixture : public ::testing::Test {
 protected:
  Fixture() { engine::Screen::SetSize(720, 1280); }
  ~Fixture() override {
    engine::Screen::SetSize(720, 1280);
    engine::Time::SetTimeScale(1.0f);
    game::GameController::state = game::GameState::STARTING;
  }

  engine::World& world() { return h.world(); }

  // A camera at the origin looking along +Z, tagged as the main one.
  engine::Camera* AddCamera() {
    engine::GameObject* o = world().CreateObject("Main Camera");
    o->SetTag("MainCamera");
    return o->AddComponent<engine::Camera>();
  }

  // A game controller whose level index is `level`; with `core` set, its debug flags copy the
  // preset.
  game::GameController* AddController(int level, game::CoreOptions* core = nullptr) {
    h.save().SetInt("level", level);
    engine::GameObject* o = world().CreateObject("GameController");
    o->SetActive(false);
    auto* c = o->AddComponent<game::GameController>();
    c->_core = core;
    o->SetActive(true);
    return c;
  }

  // The display: counter "100" beside its icon, level label, pop image with an animator whose
  // state "Play" the trigger "Play" restarts.
  game::CanvasController* AddHud() {
    using namespace game::scenes;
    engine::GameObject* canvas = AddCanvas("HUD", 10);
    engine::GameObject* icon = AddElement(*canvas, "CoinIcon", {1, 1}, {64, 64}, {-60, -60});
    AddImage(*icon, {1, 1, 0, 1});
    engine::Text* label = AddText(*AddElement(*canvas, "CoinLabel", {1, 1}, {120, 60}), "100", 40);
    engine::Text* level =
        AddText(*AddElement(*canvas, "LevelLabel", {0.5f, 1}, {120, 60}), "1", 40);
    engine::GameObject* pop = AddElement(*canvas, "Pop", {0.5f, 0.5f}, {100, 100});
    engine::Image* popImage = AddImage(*pop, {1, 1, 1, 1});
    auto controller = std::make_shared<engine::AnimatorController>("Pop");
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Play", 0.9f, false);
    controller->AddTrigger("Play");
    engine::AnimatorTransition replay;
    replay.to = "Play";
    replay.conditions.push_back({engine::AnimatorConditionMode::If, "Play"});
    replay.duration = 0.0f;
    replay.canTransitionToSelf = true;
    controller->AddTransition(replay);
    auto* animator = pop->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;

    auto* hud = canvas->AddComponent<game::CanvasController>();
    hud->coin = label;
    hud->currentLevel = level;
    hud->_coinObject = icon->GetComponent<engine::RectTransform>();
    hud->_textImage = popImage;
    hud->_textAnimation = animator;
    return hud;
  }

  static engine::SpriteRef MakeSprite(const std::string& name, glm::vec2 size = {200, 80}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->size = size;
    return s;
  }

  // Whole frames for `seconds` of game time.
  void Seconds(float seconds) { h.Seconds(seconds); }

  engine::testing::Harness h;
};

}  // namespace presentation_test
