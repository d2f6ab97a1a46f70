#pragma once
// A player's way into the fight scene, headless: the game's build list, a save at a given level,
// a laboratory visit that leaves a mutant body and its record behind, then the fight. Tests act
// on what the player sees (the buttons by name, a tap anywhere) and read what the frame was told.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdk/analytics.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/ui_query.h"
#include "game/body/body_data_controller.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/input_controller.h"
#include "game/fight/tap_tap.h"
#include "game/frame/game_controller.h"
#include "game/lab/status_system.h"
#include "game/scenes/scenes.h"
#include "tests/e2e/lab_player.h"

namespace fight_e2e {

using game::BodyType;
using game::MutatedParts;

struct Injection {
  MutatedParts animal;
  BodyType part;
};

class FightFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GameController::state = game::GameState::STARTING;
    engine::Time::SetTimeScale(1.0f);
    game::scenes::RegisterScenes(h.world(), assets);
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  engine::World& world() { return h.world(); }

  // The laboratory at `level`, reached as a player reaches it (the boot scene first, which holds
  // the body template), started by the player, with the injected parts written into the
  // player's record as the laboratory's morphs write them (the laboratory's own end-to-end tests
  // play the syringe; these go straight to the duel). The mutant's body keeps itself across the
  // load into the fight.
  void VisitLaboratory(int level, const std::vector<Injection>& injections) {
    h.save().SetInt("level", level);
    lab_e2e::LabPlayer hands{h, assets};
    hands.EnterLaboratory();
    for (const Injection& i : injections) {
      const auto& parts = assets.mutations.table()[static_cast<size_t>(game::Index(i.animal))];
      assets.playerBody.Slot(i.part) = parts._Parts[static_cast<size_t>(game::Index(i.part))];
    }
    game::GameController::Instance()->StartGame();
    h.Frame();
  }

  // The laboratory's way out, as its fight button takes it: the transition closes and the fight
  // scene loads.
  void LeaveForTheFight() {
    game::StatusSystem::Instance()->GoToFight();
    ASSERT_TRUE(
        h.FramesUntil([&] { return h.activeSceneName() == game::scenes::kFightScene; }, 300));
    h.Frame();
  }

  void EnterFight(int level, const std::vector<Injection>& injections = {}) {
    VisitLaboratory(level, injections);
    LeaveForTheFight();
  }

  // ---- The fight as the player sees it ----
  game::Battle& battle() { return *game::Battle::Instance(); }
  game::Character& player() { return *battle()._player.Get(); }
  game::Character& enemy() { return *battle()._enemy.Get(); }
  bool TapPhaseOpen() {
    const engine::GameObject* phase = battle()._TapTap.Get();
    return phase != nullptr && phase->activeInHierarchy();
  }
  bool Shown(const std::string& name) { return engine::FindUiObject(world(), name) != nullptr; }

  // Frames until the runner course is over, the finger off the steering pad (the fighter runs
  // the middle of its lane); false when it never ends.
  bool FinishTheRun(float maxSeconds = 20.0f) {
    const game::InputController* steering = game::InputController::Instance();
    if (steering == nullptr || steering->_path.Get() == nullptr) return false;
    const engine::PathFollower* runner = steering->_path.Get();
    return h.FramesUntil([&] { return !runner->following(); }, static_cast<int>(maxSeconds * 60));
  }

  // Frames until the versus banner has shown, gone and opened the duel (the play state is
  // already PLAYING from the laboratory, so it cannot tell).
  void WaitForTheDuel() {
    ASSERT_TRUE(h.FramesUntil([&] { return Shown("Versus/FightBanner"); }, 300))
        << "the versus banner never showed";
    ASSERT_TRUE(h.FramesUntil([&] { return !Shown("Versus/FightBanner"); }, 300));
    h.Seconds(1.2f);
    ASSERT_TRUE(game::GameController::isPlaying());
  }

  // Taps a button by name and lets the blow play out.
  void Press(const std::string& button, float seconds) {
    ASSERT_TRUE(engine::TapUiObject(world(), button).has_value()) << button << " is not on screen";
    h.Seconds(seconds);
  }

  // Punches and kicks in turn until the opponent falls (or `maxBlows` were thrown); the number
  // of blows.
  int FightUntilTheOpponentFalls(int maxBlows = 200) {
    for (int blow = 1; blow <= maxBlows; ++blow) {
      if (engine::FindUiObject(world(), "Controls/Punch") == nullptr) {
        h.Frame();  // the fever combo or a finishing phase holds the buttons
      } else {
        Press(blow % 3 == 0 ? "Kick" : "Punch", 0.5f);
      }
      if (enemy().isLose) return blow;
    }
    return -1;
  }

  // A tap anywhere on the screen, away from every button.
  void TapTheScreen() { h.Tap({360.0f, 700.0f}); }

  // How often the frame was told of a win and of a loss at this level (its analytics calls).
  int Reports(const std::string& kind, int level) {
    const std::string id = "Progression1:" + kind + ":" + std::to_string(level + 1);
    int count = 0;
    for (const engine::AnalyticsEvent& e : engine::Analytics::Get().events())
      if (e.id == id) ++count;
    return count;
  }

  // Frames until the frame has the result (a win or a loss at `level`).
  bool WaitForTheResult(int level, float maxSeconds = 15.0f) {
    const int frames = static_cast<int>(maxSeconds * 60.0f);
    return h.FramesUntil([&] { return Reports("Complete", level) + Reports("Fail", level) > 0; },
                         frames);
  }

  // The win screen as a player takes it on the quickest way on: the offer's decline when it
  // shows, then the wheel's plain reward once it is offered. True once the plain reward is taken.
  bool TakeThePlainReward(int maxFrames = 1200) {
    bool declined = false;
    return h.FramesUntil(
        [&] {
          if (!declined && Shown("DeclineUnlock")) {
            declined = engine::TapUiObject(world(), "DeclineUnlock").has_value();
            return false;
          }
          return Shown("TakeReward") && engine::TapUiObject(world(), "TakeReward").has_value();
        },
        maxFrames);
  }

  game::scenes::GameAssets assets;
  engine::testing::Harness h;
};

}  // namespace fight_e2e
