#pragma once
// The names of the fighter animator's parameters; an operation addresses a parameter by the
// value's upper-case name.

#include <string_view>

namespace game {

enum class AnimationType {
  IDLE = 0,
  WALK = 1,
  ATTACK = 2,     // integer: which attack the short-hand sequence's holder makes
  HIT = 3,        // boolean: the delayed hit
  WIN = 4,
  LOSE = 5,
  HOLD = 6,       // boolean: holding the other fighter with a hand
  SHORTFAIL = 7,  // boolean: a short-armed attack that fails
};

// "IDLE", "WALK" ... "SHORTFAIL"; empty for a value out of range.
[[nodiscard]] constexpr std::string_view ParameterName(AnimationType type) {
  switch (type) {
    case AnimationType::IDLE:
      return "IDLE";
    case AnimationType::WALK:
      return "WALK";
    case AnimationType::ATTACK:
      return "ATTACK";
    case AnimationType::HIT:
      return "HIT";
    case AnimationType::WIN:
      return "WIN";
    case AnimationType::LOSE:
      return "LOSE";
    case AnimationType::HOLD:
      return "HOLD";
    case AnimationType::SHORTFAIL:
      return "SHORTFAIL";
  }
  return {};
}

}  // namespace game
