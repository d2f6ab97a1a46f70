#pragma once
// The laboratory's tournament pieces as the game builds them, headless, on a save the test
// fills: the laboratory input (whose mode the bracket freezes), the cut-out transition, the
// bracket and the mode switch. Nothing else of the laboratory is built.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"
#include "game/frame/saved_values.h"
#include "game/lab/input_manager.h"
#include "game/progression/tournament.h"
#include "game/progression/tournament_controller.h"
#include "game/scenes/scenes.h"
#include "game/scenes/tournament_build.h"

namespace tourtest {

using game::ContributeStatus;
using game::InputType;
using game::Tournament;

class TournamentFixture : public ::testing::Test {
 protected:
  // Builds the scene on `saved` (with the seed for the draws); no frame has run yet.
  void Open(const std::map<std::string, int>& saved, uint64_t seed = 1) {
    h_.reset();
    h_ = std::make_unique<engine::testing::Harness>(engine::testing::Harness::SavedValues{}, seed);
    for (const auto& [key, value] : saved) h_->save().SetInt(key, value);
    h_->AddScene("Main", [this](engine::Scene&) {
      engine::World::Current().CreateObject("LabInput")->AddComponent<game::InputManager>();
      game::CutOut* transition = game::scenes::AddTransition();
      switcher_ = game::scenes::BuildTournament(*transition);
    });
    h_->Load("Main");
  }

  [[nodiscard]] engine::testing::Harness& h() { return *h_; }
  [[nodiscard]] static Tournament& bracket() { return *Tournament::Instance(); }
  [[nodiscard]] game::TournamentController& switcher() { return *switcher_; }
  [[nodiscard]] bool BracketShown() const {
    return switcher_->TournamentObj.Get() != nullptr && switcher_->TournamentObj->activeSelf();
  }
  [[nodiscard]] int Saved(const std::string& key, int absent = -99) {
    return h_->save().GetInt(key, absent);
  }
  [[nodiscard]] static game::Contributor& Entrant(int i) {
    return *bracket().attendance[static_cast<size_t>(i)].Get();
  }
  // The slot an entrant stands in: its parent's name.
  [[nodiscard]] static std::string SlotOf(int i) {
    const engine::Transform* parent = Entrant(i).transform().parent();
    return parent != nullptr ? parent->gameObject().name() : "";
  }
  [[nodiscard]] static bool LoseMarkShown(int i) {
    const engine::Transform* slot = Entrant(i).transform().parent();
    for (size_t c = 0; slot != nullptr && c < slot->childCount(); ++c)
      if (slot->GetChild(c).gameObject().name() == "LoseMark")
        return slot->GetChild(c).gameObject().activeSelf();
    return false;
  }
  // Every slot holds at most one entrant.
  [[nodiscard]] static bool OneEntrantPerSlot() {
    std::set<const engine::Transform*> slots;
    for (int i = 0; i < Tournament::kEntrants; ++i)
      if (!slots.insert(Entrant(i).transform().parent()).second) return false;
    return true;
  }
  // Runs the bracket's whole showing: until it hides itself behind the cut-out.
  bool RunTheShowing() {
    if (!h_->FramesUntil([&] { return BracketShown(); }, 5)) return false;
    return h_->FramesUntil([&] { return !BracketShown(); }, 60 * 12);
  }
  // Hides the bracket and shows it again, as a new laboratory visit does.
  void ShowAgain() {
    switcher_->TournamentObj->SetActive(false);
    h_->Frame();
    switcher_->TournamentObj->SetActive(true);
  }
  [[nodiscard]] static glm::vec2 Board() { return bracket().tournament->anchoredPosition(); }
  [[nodiscard]] static float BoardScale() {
    return bracket().tournament->transform().localScale().x;
  }

  std::unique_ptr<engine::testing::Harness> h_;
  game::TournamentController* switcher_ = nullptr;
};

}  // namespace tourtest
