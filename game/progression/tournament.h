#pragma once
// The tournament bracket of the laboratory: eight entrants on a board. Each showing reads the
// saved progress, draws the rounds the player does not fight, places the entrants, moves the
// winners of the round just completed one column on, zooms the board to the coming round, shows
// the fight emblem and hides itself behind the cut-out; the laboratory then runs as usual.
//
// Entrant 0 is the player and entrant 1 the first opponent; 2-3, 4-5 and 6-7 are the pairs
// B, C and D. Round index: the round whose fight comes next, from 0. "TourIndex" holds the
// round of the last won fight (-1: none); the board shows that, then hands over to round
// "TourIndex" + 1. The player's beaten opponents are out (a lose mark), so every slot holds one
// entrant. A showing after the boss round (round 3) won shows the champion on the whole board
// and starts a fresh tournament.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/task/routine.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/cut_out.h"
#include "game/progression/contributor.h"

namespace game {

// Where the board is zoomed for one round: its scale and its anchored position.
struct BoardZoom {
  float scale = 1.0f;
  glm::vec2 position{0.0f, 0.0f};
};

struct TournamentFields {
  std::vector<engine::Ref<Contributor>> attendance;        // the eight entrants, by number
  std::vector<engine::Ref<engine::RectTransform>> phase1;  // first-round slots, one per entrant
  std::vector<engine::Ref<engine::RectTransform>> phase2;  // second column, one per pair
  std::vector<engine::Ref<engine::RectTransform>> phase3;  // third column, one per half
  engine::Ref<engine::RectTransform> semiPhase;            // the last slot
  std::vector<engine::Ref<engine::RectTransform>> group;   // board parts with a "LoseMark" child
  engine::Ref<engine::RectTransform> semiFinal;            // a board part with a "LoseMark" child
  engine::Ref<engine::RectTransform> tournament;           // the board that is zoomed
  float duration = 0.8f;                                   // seconds of one zoom
  engine::Ref<engine::RectTransform> fight;                // the fight emblem
  engine::Ref<CutOut> cutOut;                              // the laboratory's transition
  // The zoom of round index 0 (Begin), 1 (Round2), 2 (SemiFinal), 3 (Final) and 4 (ShowAll).
  std::vector<BoardZoom> zooms = DefaultZooms();
  float championSeconds = 2.0f;  // how long a won tournament's board shows before a fresh one

  [[nodiscard]] static std::vector<BoardZoom> DefaultZooms() {
    return {{4.0f, {1420.0f, 1750.0f}},
            {3.1f, {760.0f, 1175.0f}},
            {1.6f, {0.0f, 420.0f}},
            {1.6f, {0.0f, -50.0f}},
            {1.0f, {0.0f, 0.0f}}};
  }
};

class Tournament : public engine::Behaviour<Tournament>, public TournamentFields {
 public:
  using Fields = TournamentFields;

  static constexpr int kEntrants = 8;
  static constexpr int kBossRound = 3;     // the fourth fight; winning it ends the tournament
  static constexpr int kShowAllRound = 4;  // the zoom over the whole board
  static constexpr float kOpenWait = 1.0f;
  static constexpr float kEmblemWait = 1.0f;
  static constexpr float kCutWait = 1.3f;

  // The bracket, published when it is created.
  [[nodiscard]] static Tournament* Instance() { return instance_.Get(); }

  void Awake() override;
  // Shown: the set-up and the advance sequence.
  void OnEnable() override;
  // Hidden: the sequence stops and the shelf takes taps again.
  void OnDisable() override;
  void OnDestroy() override;

  void Begin() { Zoom(0); }
  void Round2() { Zoom(1); }
  void SemiFinal() { Zoom(2); }
  void Final() { Zoom(3); }
  void ShowAll() { Zoom(kShowAllRound); }

  // The entrant's number (its place in `attendance`), or -1 for an avatar not listed.
  [[nodiscard]] int EntrantNumber(const Contributor& entrant) const;
  // The round index: while shown the round just completed, after the hand-over the coming one.
  [[nodiscard]] int round() const { return _index; }
  // Whether this showing has reached the hand-over (the zoom to the coming round).
  [[nodiscard]] bool handedOver() const { return handedOver_; }
  // Resets a tournament's saved progress: no round won, every entrant in the first column.
  static void ResetProgress();
  // Forgets the draws of a past tournament.
  static void ResetDraws();

 private:
  void Zoom(int round);
  void SetUp();
  void ReadEntrants();
  void MarkBeatenOpponents();
  void Draws();
  int Randomize(int a, int b);
  [[nodiscard]] int PairWinner(int a, int b, const char* key) const;
  void HideLoseMarks();
  void PlaceAll();
  void Advance();
  [[nodiscard]] bool AnyEntrantMoving() const;
  [[nodiscard]] Contributor* Entrant(int i) const;
  [[nodiscard]] static engine::Transform* Slot(
      const std::vector<engine::Ref<engine::RectTransform>>& column, int index);
  void ShowEmblem();
  void HideEmblem();
  engine::Routine Sequence();

  static inline engine::Ref<Tournament> instance_;
  int _index = -1;
  bool handedOver_ = false;
  glm::vec3 emblemScale_{1.0f};
  engine::RoutineHandle sequence_;
};

}  // namespace game
