/*
 * Runs one showing of the bracket from enable to hide. OnEnable calls SetUp, which reads the store
 * into _index and the entrants, makes the draws and places the avatars, and then starts the
 * Sequence routine, which moves the winners, raises _index to the coming round and ends the
 * showing. The entrants' phaseIndex and status are the shared state: ReadEntrants and the draws
 * set them and PlaceAll works from them afterwards, so the order inside SetUp matters. Progress
 * passes between showings through the saved round, columns and draws.
 */
#include "game/progression/tournament.h"

#include <iostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/saved_values.h"
#include "game/lab/input_manager.h"

namespace game {
namespace {

constexpr const char* kLoseMark = "LoseMark";

void SetInputType(InputType type) {
  if (InputManager* input = InputManager::Instance()) input->SetType(type);
}

// Looks at direct children alone, so a mark nested deeper stays as it is; a null owner is skipped
// because the board references may be empty.
void HideChild(const engine::RectTransform* owner, const char* name) {
  if (owner == nullptr) return;
  const engine::Transform* parent = &owner->transform();
  for (size_t c = 0; c < parent->childCount(); ++c) {
    engine::GameObject& child = parent->GetChild(c).gameObject();
    if (child.name() == name) child.SetActive(false);
  }
}

}  // namespace

void Tournament::Awake() {
  instance_ = this;
  // The emblem's scale is kept before ShowEmblem can tween it, since HideEmblem puts this value
  // back on later showings.
  if (engine::RectTransform* emblem = fight.Get()) emblemScale_ = emblem->transform().localScale();
}

void Tournament::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
  if (engine::RectTransform* board = tournament.Get()) {
    // Zoom runs two tweens with different targets, the position on the rect and the scale on its
    // transform, so both need killing before the board goes away.
    engine::Tweens::Kill(board);
    engine::Tweens::Kill(&board->transform());
  }
}

void Tournament::OnEnable() {
  SetUp();
  sequence_ = StartRoutine(Sequence());
  ShowAll();
}

void Tournament::OnDisable() {
  StopRoutine(sequence_);
  SetInputType(InputType::SLIDE);
}

int Tournament::EntrantNumber(const Contributor& entrant) const {
  for (size_t i = 0; i < attendance.size(); ++i)
    if (attendance[i].Get() == &entrant) return static_cast<int>(i);
  return -1;
}

void Tournament::ResetProgress() {
  engine::KeyValueStore& store = engine::Store();
  store.SetInt(saved::kTourIndex, saved::kTourIndexAbsentBracket);
  for (int i = 0; i < kEntrants; ++i) store.SetInt(saved::CntrKey(i), 0);
}

void Tournament::ResetDraws() {
  engine::KeyValueStore& store = engine::Store();
  // Deleted keys read as 0 in PairWinner, which is no member of a pair, so its fallback applies.
  for (const char* key : {saved::kBWinner, saved::kCWinner, saved::kDWinner, saved::kSemiOpp})
    store.DeleteKey(key);
}

void Tournament::Zoom(int round) {
  engine::RectTransform* board = tournament.Get();
  // An index outside `zooms` leaves the board as it is, so a designer list shorter than five
  // entries loses just the later zooms.
  if (board == nullptr || round < 0 || round >= static_cast<int>(zooms.size())) return;
  // A zoom still running would fight the new one over the board's scale and place.
  engine::Tweens::Kill(board);
  engine::Tweens::Kill(&board->transform());
  const BoardZoom& z = zooms[static_cast<size_t>(round)];
  engine::DOScale(board->transform(), z.scale, duration);
  engine::DOAnchorPos(*board, z.position, duration);
}

void Tournament::SetUp() {
  handedOver_ = false;
  HideEmblem();
  SetInputType(InputType::NONE);
  const int saved = engine::Store().GetInt(saved::kTourIndex, saved::kTourIndexAbsentBracket);
  if (saved < saved::kTourIndexAbsentBracket)
    std::cerr << "Tournament: saved TourIndex " << saved << " is below -1; read as a fresh start\n";
  // The correction is held in _index; the store is not rewritten here. Values above 3 pass through
  // and take the champion path in Sequence.
  _index = saved < saved::kTourIndexAbsentBracket ? saved::kTourIndexAbsentBracket : saved;
  // The columns must be read before the draws, which look at phaseIndex, and the draws must come
  // before PlaceAll, which acts on the status they set.
  ReadEntrants();
  if (_index < kBossRound) Draws();
  HideLoseMarks();
  PlaceAll();
}

void Tournament::ReadEntrants() {
  for (int i = 0; i < kEntrants; ++i) {
    Contributor* entrant = Entrant(i);
    if (entrant == nullptr) continue;
    const std::string key = saved::CntrKey(i);
    int column = engine::Store().GetInt(key, 0);
    if (column < 0 || column > Contributor::kLastColumn) {
      // A damaged column would leave the entrant off the board for ever: it starts afresh.
      std::cerr << "Tournament: saved " << key << " = " << column
                << " is not a column 0..3; the entrant starts in the first round\n";
      column = 0;
      engine::Store().SetInt(key, column);
    }
    entrant->phaseIndex = column;
    // An entrant left behind the completed round has lost. With _index 1, column 0 gives Lose and
    // column 1 gives Win, until MarkBeatenOpponents and the draws correct the latter.
    entrant->status = column < _index ? ContributeStatus::Lose : ContributeStatus::Win;
  }
  MarkBeatenOpponents();
}

// The opponent the player beat in round r came from entrants 2^r .. 2^(r+1) - 1 (entrant 1,
// the pair-B winner, the semi-final opponent) and is the one of them that reached column r.
void Tournament::MarkBeatenOpponents() {
  for (int r = 0; r <= _index && r < kBossRound; ++r) {
    // The ranges are 1, then 2..3, then 4..7. With _index 1, entrant 1 is marked, and so is
    // whichever of 2 and 3 has column 1 or more.
    for (int j = 1 << r; j < (2 << r) && j < kEntrants; ++j) {
      Contributor* entrant = Entrant(j);
      if (entrant != nullptr && entrant->phaseIndex >= r) entrant->status = ContributeStatus::Lose;
    }
  }
}

// Settles the other fights of the round in _index. After round 0 three pairs remain to decide,
// after round 1 the winners of C and D meet, and after round 2 no fight without the player is
// left; -1 draws nothing.
void Tournament::Draws() {
  engine::KeyValueStore& store = engine::Store();
  if (_index == 0) {
    store.SetInt(saved::kBWinner, Randomize(2, 3));
    store.SetInt(saved::kCWinner, Randomize(4, 5));
    store.SetInt(saved::kDWinner, Randomize(6, 7));
  } else if (_index == 1) {
    const int c = PairWinner(4, 5, saved::kCWinner);
    const int d = PairWinner(6, 7, saved::kDWinner);
    store.SetInt(saved::kSemiOpp, Randomize(c, d));
  }
}

// A draw repeated after a lost fight gives the result of the first: an entrant that has already
// moved past the draw's column won it.
int Tournament::Randomize(int a, int b) {
  Contributor* first = Entrant(a);
  Contributor* second = Entrant(b);
  const int column = _index;
  int winner;
  if (first != nullptr && first->phaseIndex > column) {
    winner = a;
  } else if (second != nullptr && second->phaseIndex > column) {
    winner = b;
  } else {
    winner = engine::Random::Range(0, 2) == 1 ? b : a;
  }
  if (first != nullptr)
    first->status = winner == a ? ContributeStatus::Win : ContributeStatus::Lose;
  if (second != nullptr)
    second->status = winner == b ? ContributeStatus::Win : ContributeStatus::Lose;
  return winner;
}

// The pair's winner as the board has it (the one further on); the saved draw when both stand
// in the same column, and the pair's first entrant when that is no member of the pair.
int Tournament::PairWinner(int a, int b, const char* key) const {
  const Contributor* first = Entrant(a);
  const Contributor* second = Entrant(b);
  const int pa = first != nullptr ? first->phaseIndex : 0;
  const int pb = second != nullptr ? second->phaseIndex : 0;
  // With 4 in column 1 and 5 in column 2 the answer is 5, whatever the key holds.
  if (pa != pb) return pa > pb ? a : b;
  const int drawn = engine::Store().GetInt(key, 0);
  return drawn == a || drawn == b ? drawn : a;
}

void Tournament::HideLoseMarks() {
  HideChild(semiFinal.Get(), kLoseMark);
  for (const auto& g : group) HideChild(g.Get(), kLoseMark);
  // Marks a past showing set: a fresh tournament starts with none.
  for (const auto* column : {&phase1, &phase2, &phase3})
    for (const auto& slot : *column) HideChild(slot.Get(), kLoseMark);
  HideChild(semiPhase.Get(), kLoseMark);
}

void Tournament::PlaceAll() {
  for (int i = 0; i < kEntrants; ++i) {
    Contributor* entrant = Entrant(i);
    if (entrant == nullptr) continue;
    engine::Transform* slot = nullptr;
    // Columns halve: entrant 5 stands in slot 5, then slot 2 (5 / 2), then slot 1 (5 / 4), then
    // the single last slot.
    switch (entrant->phaseIndex) {
      case 0:
        slot = Slot(phase1, i);
        break;
      case 1:
        slot = Slot(phase2, i / 2);
        break;
      case 2:
        slot = Slot(phase3, i / 4);
        break;
      case 3:
        slot = semiPhase.Get() != nullptr ? &semiPhase->transform() : nullptr;
        break;
      default:
        break;
    }
    // A short slot list or an empty reference gives null; the entrant is then left where it is.
    if (slot == nullptr) continue;
    entrant->StartPhase(slot);
    if (entrant->status == ContributeStatus::Lose) entrant->StayPhase();
  }
}

void Tournament::Advance() {
  for (int i = 0; i < kEntrants; ++i) {
    Contributor* entrant = Entrant(i);
    // An entrant already past the completed round stays put, so repeating a showing does not move
    // it twice. With _index 1, columns 0 and 1 get the call and column 2 does not; status is not
    // tested here.
    if (entrant == nullptr || _index < entrant->phaseIndex) continue;
    switch (entrant->phaseIndex) {
      case 0:
        entrant->NextPhase(Slot(phase2, i / 2), Contributor::SizeAt(1));
        break;
      case 1:
        entrant->NextPhase(Slot(phase3, i / 4), Contributor::SizeAt(2));
        break;
      case 2:
        if (semiPhase.Get() != nullptr)
          entrant->NextPhase(&semiPhase->transform(), Contributor::SizeAt(3));
        break;
      default:
        break;
    }
  }
}

bool Tournament::AnyEntrantMoving() const {
  for (const auto& entrant : attendance)
    if (entrant.Get() != nullptr && entrant->IsMoving()) return true;
  return false;
}

Contributor* Tournament::Entrant(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= attendance.size()) return nullptr;
  return attendance[static_cast<size_t>(i)].Get();
}

engine::Transform* Tournament::Slot(const std::vector<engine::Ref<engine::RectTransform>>& column,
                                    int index) {
  if (index < 0 || static_cast<size_t>(index) >= column.size()) return nullptr;
  engine::RectTransform* slot = column[static_cast<size_t>(index)].Get();
  return slot != nullptr ? &slot->transform() : nullptr;
}

void Tournament::ShowEmblem() {
  if (fight.Get() == nullptr) return;
  engine::Transform* emblem = &fight->transform();
  emblem->gameObject().SetActive(true);
  engine::DOShakeRotation(*emblem, 1.0f, 90.0f, 10, 90.0f, true);
  engine::DOScale(*emblem, 1.5f, 0.5f);
}

void Tournament::HideEmblem() {
  if (fight.Get() == nullptr) return;
  engine::Transform* emblem = &fight->transform();
  engine::Tweens::Kill(emblem);
  emblem->SetLocalScale(emblemScale_);
  emblem->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  emblem->gameObject().SetActive(false);
}

engine::Routine Tournament::Sequence() {
  co_yield engine::WaitSeconds{kOpenWait};
  if (_index >= kBossRound) {
    // The boss is beaten: the champion stands on the whole board, then a fresh bracket.
    co_yield engine::WaitSeconds{championSeconds};
    // The store is cleared before SetUp because SetUp reads it back: _index becomes -1, and the
    // step below makes it 0, the first fight.
    ResetProgress();
    ResetDraws();
    SetUp();
  } else if (_index >= 0) {
    // Avatars still gliding from a showing just before finish their move first.
    co_yield engine::WaitWhile{[this] { return AnyEntrantMoving(); }};
    Advance();
  }
  // The hand-over: the coming round.
  _index += 1;
  handedOver_ = true;
  // The zoom's default 0.8 seconds fit inside the 1 second wait, so the board is at rest when the
  // emblem appears.
  Zoom(_index);
  co_yield engine::WaitSeconds{kEmblemWait};
  ShowEmblem();
  co_yield engine::WaitSeconds{kCutWait};
  if (CutOut* cut = cutOut.Get()) {
    cut->DoCutout(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

}  // namespace game
