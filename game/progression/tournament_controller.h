#pragma once
// The laboratory's two-way switch between the map's levels and tournament mode. At the
// laboratory's start it shows the saved mode (and the bracket when tournaments are on, or
// resets a tournament's progress when they are off); a press animates the switch and the
// screen fader, then stores the mode and shows the bracket or resets the progress.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

struct TournamentControllerFields {
  engine::Ref<engine::GameObject> TournamentObj;  // the bracket (carries Tournament)
  engine::Ref<engine::Image> button_T;            // the tournament side of the switch
  engine::Ref<engine::Image> button_N;            // the normal-play side
  engine::Ref<engine::Animator> Switcher;  // states "Tour", "Norm"; bool "IsTournament"; "Switch"
  engine::Ref<engine::Animator> _fader;    // triggers "Start" and "End"
};

class TournamentController : public engine::Behaviour<TournamentController>,
                             public TournamentControllerFields {
 public:
  using Fields = TournamentControllerFields;

  static constexpr float kButtonsDelay = 0.25f;
  static constexpr float kSettleDelay = 1.0f;
  static constexpr float kFadeSeconds = 0.7f;
  static constexpr float kDimAlpha = 0.2f;

  // After the laboratory input has set its own mode, so a bracket shown here keeps the input
  // frozen while it shows.
  [[nodiscard]] int ExecutionOrder() const override { return 100; }
  void Start() override;

  // Bound to the switch button: the other mode. A press while a switch runs is ignored.
  void Switch();
  void SwitchToTournament();
  void SwitchToNormal();

  // Whether tournament mode is saved as on.
  [[nodiscard]] static bool SavedOn();
  [[nodiscard]] bool switching() const { return switching_; }

 private:
  void ShowSide(bool tournament);
  void Flip(bool tournament);
  void Settle(bool tournament);

  bool switching_ = false;
};

}  // namespace game
