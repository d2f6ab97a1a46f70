#pragma once
// A player's hands and eyes in the laboratory, for the end-to-end tests: boots the game on a
// given save, walks into the laboratory, and offers what a player does there (tap a vial, wait
// for the syringe, drag its point onto a body part, let go) and what a player sees.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/debugtools/syringe_aim.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/lab/glass_manager.h"
#include "game/lab/injection_detector.h"
#include "game/lab/input_manager.h"
#include "game/lab/introduction.h"
#include "game/lab/player.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"

namespace lab_e2e {

using game::BodyType;
using game::InputType;
using game::MutatedParts;

constexpr float kW = static_cast<float>(engine::Screen::kReferenceWidth);
constexpr float kH = static_cast<float>(engine::Screen::kReferenceHeight);
// Where the finger grabs the syringe: mid-screen, well above the shelf's swipe band.
constexpr glm::vec2 kGrab{kW * 0.5f, kH * 0.6f};

// The screen the game sees now (a test may give it another shape than the reference).
[[nodiscard]] inline glm::vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()),
          static_cast<float>(engine::Screen::height())};
}
// Where the finger grabs the syringe on the current screen.
[[nodiscard]] inline glm::vec2 Grab() {
  return ScreenSize() * glm::vec2(0.5f, 0.6f);
}

class LabPlayer {
 public:
  explicit LabPlayer(engine::testing::Harness& h)
      : h_(h), owned_(std::make_unique<game::scenes::GameAssets>()), assets_(*owned_) {
    game::GameController::state = game::GameState::STARTING;
    game::scenes::RegisterScenes(h_.world(), assets_);
  }
  // A player's hands in a game whose scenes are already registered with `assets` (a test that
  // goes on from the laboratory into the fight).
  LabPlayer(engine::testing::Harness& h, game::scenes::GameAssets& assets)
      : h_(h), assets_(assets) {}

  // Launches the game; a save with a level opens the map, from which the player goes on to the
  // laboratory as the next-level button does.
  void EnterLaboratory() {
    h_.Load(0);
    ASSERT_TRUE(h_.FramesUntil([&] { return h_.world().activeScene().buildIndex() != 0; }, 600));
    if (h_.activeSceneName() != "Main") h_.Load("Main");
    ASSERT_EQ(h_.activeSceneName(), "Main");
    h_.Seconds(1.0f);  // the shelf glides to its slot
  }

  [[nodiscard]] game::BodyData& record() { return assets_.playerBody; }
  [[nodiscard]] static game::Player& mutant() { return *game::Player::Instance(); }
  [[nodiscard]] static game::BodyDataController& body() { return *mutant().GetBody(); }

  [[nodiscard]] static game::Poison* Vial(MutatedParts potion) {
    for (const engine::Ref<game::Poison>& vial : game::GlassManager::Instance()->Glasses())
      if (vial.Get() != nullptr && vial->GetMutation() == potion) return vial.Get();
    return nullptr;
  }

  // Where a world point shows on the screen.
  [[nodiscard]] static glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Taps the vial of `potion` where it shows on the shelf.
  void TapVial(MutatedParts potion) {
    game::Poison* vial = Vial(potion);
    ASSERT_NE(vial, nullptr);
    h_.Tap(OnScreen(vial->transform().position()));
  }

  // Taps the undo button that shows over the vial of `potion`.
  void TapUndo(MutatedParts potion) {
    game::Poison* vial = Vial(potion);
    ASSERT_NE(vial, nullptr);
    engine::GameObject* undo = vial->_undoButton.Get();
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->activeInHierarchy()) << "the undo button shows";
    h_.Tap(OnScreen(undo->transform().position()));
  }

  // Presses the fight button and waits for the fight scene; true when it is reached.
  bool PressFight() {
    if (!engine::TapUiObject(h_.world(), "FightButton")) return false;
    return h_.FramesUntil(
        [&] { return h_.world().activeScene().buildIndex() == game::GameController::kFightScene; },
        900);
  }

  [[nodiscard]] static float Stars(game::StatusType row) {
    return game::StatusSystem::Instance()->Total(row);
  }

  // Waits until the filled syringe can be dragged.
  bool WaitForFullSyringe() {
    return h_.FramesUntil([] { return game::InputManager::Type() == InputType::INJECTION; }, 600);
  }

  // Drags the syringe's point onto `part`'s collider and holds it there until the tip senses it
  // (as a player watches the part light up); the finger stays down. True when the tip is on it.
  bool AimAt(BodyType part) {
    game::InjectionDetector* tip = game::SyringeTip();
    engine::Collider* target = game::SyringeTarget(part);
    if (tip == nullptr || target == nullptr) return false;
    glm::vec2 finger = Grab();
    h_.Drag({finger, finger}, 2, false);
    for (int step = 0; step < 12; ++step) {
      const glm::vec3 point = tip->transform().position();
      const glm::vec3 aim = game::SyringeSpotOn(*target, point.z);
      const glm::vec2 move =
          game::SyringeFingerMove(point, aim, game::SyringeSensitivity(), ScreenSize());
      h_.Drag({finger, finger + move}, 8, false);
      finger += move;
      h_.Hold(finger, 3);
      if (tip->HitObject() == &target->gameObject()) return true;
    }
    return tip->HitObject() == &target->gameObject();
  }

  void LetGo() { h_.Release(Grab()); }

  // A whole injection: the vial, the fill, the aim and the release; then the morph's end.
  void Inject(MutatedParts potion, BodyType part) {
    h_.Seconds(0.5f);  // the shelf settles on the vial it scrolled to
    TapVial(potion);
    ASSERT_TRUE(WaitForFullSyringe()) << "the syringe fills from " << game::ToString(potion);
    ASSERT_TRUE(AimAt(part)) << "the tip reaches " << game::ToString(part);
    LetGo();
    ASSERT_EQ(game::InputManager::Type(), InputType::NONE) << "the injection starts";
    ASSERT_TRUE(WaitForShelf());
    h_.Seconds(1.5f);  // the new part finishes morphing in
  }

  // Waits for the input to come back to the shelf (the end of a morph or an undo).
  bool WaitForShelf() {
    return h_.FramesUntil([] { return game::InputManager::Type() == InputType::SLIDE; }, 600);
  }

  // The animal part that shows on a body part now, or null.
  [[nodiscard]] static engine::GameObject* Shown(BodyType part) {
    game::BodyPartAnimate* anim = mutant().lastAnimator(part);
    return anim != nullptr ? &anim->gameObject() : nullptr;
  }

 private:
  engine::testing::Harness& h_;
  std::unique_ptr<game::scenes::GameAssets> owned_;
  game::scenes::GameAssets& assets_;
};

}  // namespace lab_e2e
