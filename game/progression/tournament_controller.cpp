/*
 * Keeps the saved mode, the switch's look and the bracket in step. Start applies the saved mode at
 * once, while a press goes through Flip, which sets switching_, starts the animations and queues
 * two waits; the second one ends in Settle, where the mode is stored and switching_ is cleared.
 * Until then SavedOn still gives the old mode.
 */
#include "game/progression/tournament_controller.h"

#include "engine/store/store.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"
#include "game/frame/wait_extension.h"
#include "game/progression/tournament.h"

namespace game {
namespace {

constexpr glm::vec4 kLit{1.0f, 1.0f, 1.0f, 1.0f};
// The alpha matches the one Fade ends on, so a switch shown by Start looks like one that has just
// been flipped.
constexpr glm::vec4 kDim{1.0f, 1.0f, 1.0f, TournamentController::kDimAlpha};

void ToFront(engine::Image* button) {
  if (button != nullptr) button->transform().SetSiblingIndex(1);
}

void Fade(engine::Image* button, float alpha) {
  if (button != nullptr) engine::DOFade(*button, alpha, TournamentController::kFadeSeconds);
}

void Tint(engine::Image* button, const glm::vec4& color) {
  if (button != nullptr) button->color = color;
}

void ResetTournament() {
  Tournament::ResetProgress();
  Tournament::ResetDraws();
}

}  // namespace

bool TournamentController::SavedOn() {
  return saved::ReadInt(engine::Store(), saved::kIsTournament, 0, saved::kAnyInt) == 1;
}

void TournamentController::Start() {
  const bool on = SavedOn();
  if (engine::Animator* a = Switcher.Get()) a->Play(on ? "Tour" : "Norm");
  ShowSide(on);
  if (on) {
    if (engine::GameObject* bracket = TournamentObj.Get()) bracket->SetActive(true);
  } else {
    ResetTournament();
  }
}

void TournamentController::ShowSide(bool tournament) {
  Tint(button_T.Get(), tournament ? kLit : kDim);
  Tint(button_N.Get(), tournament ? kDim : kLit);
  ToFront(tournament ? button_T.Get() : button_N.Get());
}

void TournamentController::Switch() {
  if (switching_) return;
  if (SavedOn()) {
    SwitchToNormal();
  } else {
    SwitchToTournament();
  }
}

void TournamentController::SwitchToTournament() {
  Flip(true);
}

void TournamentController::SwitchToNormal() {
  Flip(false);
}

void TournamentController::Flip(bool tournament) {
  // Tested here as well because SwitchToTournament and SwitchToNormal can be called without
  // Switch.
  if (switching_) return;
  switching_ = true;
  if (engine::Animator* fader = _fader.Get()) fader->SetTrigger("Start");
  if (engine::Animator* a = Switcher.Get()) {
    a->SetBool("IsTournament", tournament);
    a->SetTrigger("Switch");
  }
  // Both waits count from the press: the fades start at 0.25 s and last 0.7 s, so they end at 0.95
  // s, just before Settle at 1 s.
  WaitExtension::Wait(
      this, kButtonsDelay, [self = engine::Ref<TournamentController>(this), tournament] {
        // The component may be destroyed during the wait, so the reference is tested before use.
        if (!self) return;
        engine::Image* lit = tournament ? self->button_T.Get() : self->button_N.Get();
        engine::Image* dim = tournament ? self->button_N.Get() : self->button_T.Get();
        ToFront(lit);
        Fade(dim, kDimAlpha);
        Fade(lit, 1.0f);
      });
  WaitExtension::Wait(this, kSettleDelay,
                      [self = engine::Ref<TournamentController>(this), tournament] {
                        if (self) self->Settle(tournament);
                      });
}

void TournamentController::Settle(bool tournament) {
  switching_ = false;
  if (engine::Animator* fader = _fader.Get()) fader->SetTrigger("End");
  // A switch whose component goes away before this point leaves the saved mode as it was.
  engine::Store().SetInt(saved::kIsTournament, tournament ? 1 : 0);
  if (tournament) {
    if (engine::GameObject* bracket = TournamentObj.Get()) bracket->SetActive(true);
  } else {
    ResetTournament();
  }
}

}  // namespace game
