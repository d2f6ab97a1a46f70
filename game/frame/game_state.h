#pragma once
// The play state and the kinds of gameplay scene, tutorial gesture and status.

namespace game {

// Global play state; survives scene loads (GameController::state).
enum class GameState { STARTING = 0, PLAYING = 1, COMPLETE = 2, GAMEOVER = 3, INTROTEXT = 4 };

// The kind of gameplay scene a game controller leads.
enum class SceneType { INJECTION = 0, FIGHT = 1 };

enum class TutorialType {
  NONE = 0,
  TAP = 1,
  HOLD = 2,
  SWIPE = 3,
  INJECTION = 4,
  Button = 5,
  Head = 6,
  Legs = 7
};

// Carries no behaviour; nothing reads or writes it.
class GameStatus {
 public:
  enum class Status { NONE = 0, PLAYING = 1, GAMEOVER = 2 };
  static inline Status status = Status::NONE;
};

}  // namespace game
