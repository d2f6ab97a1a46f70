#pragma once
// AutoPlayer: a scripted player for demos, smoke tests and benchmarks (`--autoplay`). It plays
// level after level through the same pointer a person uses (engine::Input's scripted frames),
// never by calling the game's entry points:
//
//   laboratory  taps a vial it may take (the hinted one in the tutorial), waits for the filled
//               syringe, drags the tip onto a free body part, lets go, waits for the morph;
//               twice; then once replaces a mutated part with a potion worth more on it
//               (aiming at the animal part); then the fight button
//   fight       "TapToStart" when it shows; in the duel "Dodge" when the opponent's punch or
//               kick winds up, and "Punch" or "Kick" (the limb that hits harder) when the blow
//               leaves time to dodge the opponent's next choice; the fever combo plays itself;
//               one tap on the screen in the tap phase, "Continue" on the lose panel; on the win
//               screen the unlock video or the decline, then the wheel's video (or the plain
//               reward when the video brings nothing)
//   map         the next-level button
//   tournament  (when asked for) the laboratory's switch to tournament mode, the bracket watched
//               until it hides, then the laboratory and the fight as above, round after round;
//               after the asked-for rounds are won, the switch back to the map's levels
//
// It is a small state machine stepped once per frame. A step that does not progress within a
// few seconds is retried or skipped, and a scene that lasts far too long is left for the next
// one, so the game never hangs on it. It lives on one object kept across scene loads.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/body/body_types.h"

namespace engine {
class ClipState;
class Collider;
}  // namespace engine

namespace game {

class Battle;
class GlassManager;

class AutoPlayer : public engine::Behaviour<AutoPlayer> {
 public:
  // What the player is busy with now.
  enum class Step {
    Settle,        // a new scene: let it open
    ChoosePotion,  // laboratory: pick a vial and tap it
    WaitForFill,   // the syringe fills from the vial
    Grab,          // the finger goes down on the syringe
    Aim,           // the finger drags the tip onto the body part
    WaitForMorph,  // released on the part: the morph runs until the shelf is back
    PressFight,    // the fight button, then the load of the fight scene
    Fight,         // the fight scene's buttons, round after round
    Map,           // the map's next-level button
    SwitchMode,    // laboratory: the tournament switch, until the mode is stored
    WatchBracket,  // laboratory: the bracket shows and hides itself
    Idle,          // a scene the player has nothing to do in (boot)
  };

  // What it has done since it was added.
  struct Tally {
    int injections = 0;      // morphs started by its releases
    int fights = 0;          // fight scenes entered
    int wins = 0;            // duels it won
    int losses = 0;          // duels it lost
    int scenes = 0;          // scene loads seen
    int giveUps = 0;         // steps left because they did not progress in time
    int tournamentWins = 0;  // tournament rounds won
    int dodges = 0;          // dodges pressed against the opponent's blows
  };

  // The object "AutoPlayer", kept across scene loads, with its player. Call once the first
  // scene is loaded; null when `world` has no active scene.
  static AutoPlayer* AddTo(engine::World& world);

  void Update() override;

  [[nodiscard]] Step step() const { return step_; }
  [[nodiscard]] const Tally& tally() const { return tally_; }
  // Plays a tournament: switches it on in the next laboratory, wins `rounds` rounds, then
  // switches back to the map's levels.
  void PlayTournament(int rounds = 4) { tournamentRounds_ = rounds; }

  // Seconds a scene may last before the player leaves it for the next one (in a duel: seconds
  // without a blow that lands).
  static constexpr float kSceneLimitSeconds = 120.0f;
  // Seconds a single step may wait for the game before it is retried or skipped.
  static constexpr float kStepLimitSeconds = 6.0f;

 private:
  void StepFrame();
  void OnSceneEntered(const std::string& scene);
  void Go(Step next);
  void StepLaboratory();
  void StepFight();
  void StepMap();
  void ChoosePotion();
  void WaitForFill();
  void Grab();
  void Aim();
  void WaitForMorph();
  void PressFight();
  // Goes to the fight button once the step has waited `seconds` in vain.
  void GiveUpAfter(float seconds);
  void LeaveStuckScene();
  // Plays the win screen while it shows; false when it does not.
  bool StepWinScreen();
  void Duel(const Battle& battle);
  bool SteerTheRun();
  [[nodiscard]] bool NextPart(BodyType& part) const;
  bool TapOffer(const GlassManager& shelf);
  void ChooseReplacement(const GlassManager& shelf);
  bool SwipeShelfTowards(const glm::vec3& world);
  [[nodiscard]] bool Tap(const char* uiName);
  // The laboratory's first step with the tournament asked for: the switch, the bracket or the
  // shelf.
  void EnterLaboratory();
  void SwitchMode();
  void WatchBracket();
  void CountTournamentResult();

  Step step_ = Step::Idle;
  Tally tally_;
  int sceneIndex_ = -2;  // build index of the scene the steps belong to
  float sceneSeconds_ = 0.0f;
  float stepSeconds_ = 0.0f;  // unscaled seconds since the step began
  float lastPress_ = 0.0f;    // stepSeconds_ of the last scripted press of the step
  glm::vec2 finger_{0.0f};
  BodyType part_ = BodyType::BODY;
  int aimMoves_ = 0;
  int partTries_ = 0;       // aims that failed on this visit (each moves to the next part)
  bool replacing_ = false;  // the injection under way replaces a mutated part
  bool replaced_ = false;   // this visit's one replacement was tried
  int swipes_ = 0;          // shelf swipes made on this visit to reach a replacement
  engine::Ref<engine::ClipState> opponentMove_;  // the opponent's last move seen in the duel
  float opponentAt_ = 0.0f;                      // its normalised time when last seen
  bool opponentMoving_ = false;                  // it was playing when last seen
  bool dodgedMove_ = false;                      // that move was dodged
  float opponentHealth_ = 0.0f;                  // the opponent's health when last seen
  int fightLevel_ = -1;                          // level index of the fight scene being played
  bool tappedPhase_ = false;
  bool steering_ = false;  // the finger is down on the course's steering pad
  bool wonFight_ = false;
  bool countedResult_ = false;
  bool pressedOffer_ = false;  // the win screen's unlock video was asked for
  bool pressedWheel_ = false;  // the wheel's video was asked for
  int tournamentRounds_ = 0;   // rounds still to win in a tournament
  bool switchedMode_ = false;  // the switch was pressed on this visit
};

}  // namespace game
