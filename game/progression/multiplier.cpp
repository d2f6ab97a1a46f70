/*
 * Runs a pointer round a wheel and turns its angle into a coin amount. Enabling starts the routine
 * Turn, which fetches the level reward once and then calls Step for each frame; Step moves the
 * angle, looks up the row with RowAt and passes a changed amount on to the label and `reward`.
 * Problem and Validate check the designer's rows and speed, on which RowAt and the wrap at -360
 * depend.
 */
#include "game/progression/multiplier.h"

#include <charconv>
#include <iostream>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/presentation/coin_system.h"

namespace game {

std::string ShortCoinText(int amount) {
  if (amount < 1000) return std::to_string(amount);
  char buffer[32];
  const float thousands = static_cast<float>(amount) / 1000.0f;
  // With no format given, to_chars writes the fewest digits that read back as the same float, so
  // 2500 gives 2.5 and 3000 gives 3 without trailing zeros.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, thousands);
  if (error != std::errc{}) return std::to_string(amount);
  return std::string(buffer, end) + "K";
}

std::vector<RotationPrice> Multiplier::DefaultRows() {
  // Eight sectors of 45 degrees; the big prize sits opposite the start, so the pointer passes
  // the small ones first and the player waits for the x5.
  return {{-45.0f, 2},  {-90.0f, 3},  {-135.0f, 4}, {-180.0f, 5},
          {-225.0f, 4}, {-270.0f, 3}, {-315.0f, 2}, {-360.0f, 3}};
}

std::string Multiplier::Problem(const std::vector<RotationPrice>& rows, float speed) {
  std::ostringstream why;
  // The negated test refuses a NaN speed too.
  if (!(speed < 0.0f)) {
    why << "speedRotate " << speed << " never turns the pointer toward negative angles";
    return why.str();
  }
  if (rows.size() != static_cast<size_t>(kRowCount)) {
    why << rows.size() << " rows instead of " << kRowCount;
    return why.str();
  }
  float above = 0.0f;
  for (size_t k = 0; k < rows.size(); ++k) {
    const RotationPrice& row = rows[k];
    // A row at or above the one before it is never reached: the earlier row matches first.
    const bool reachable = k == 0 ? row._rotation <= 0.0f : row._rotation < above;
    if (!reachable || row._rotation < kFullTurn) {
      why << "row " << k << " (threshold " << row._rotation << ") can never be reached";
      return why.str();
    }
    if (row._multiplier < 1) {
      why << "row " << k << " multiplies by " << row._multiplier;
      return why.str();
    }
    above = row._rotation;
  }
  return {};
}

bool Multiplier::Validate(const std::string& owner) {
  const std::string problem = Problem(_multiplier, speedRotate);
  if (problem.empty()) return true;
  std::cerr << owner << ": reward wheel: " << problem << "; using the built-in wheel\n";
  // Rows and speed are replaced together, even when just one of them failed.
  _multiplier = DefaultRows();
  speedRotate = kDefaultSpeed;
  return false;
}

void Multiplier::Awake() {
  _rotator = gameObject().GetComponent<engine::RectTransform>();
}

void Multiplier::OnEnable() {
  turn_ = StartRoutine(Turn());
}

void Multiplier::OnDisable() {
  // The owner's sequences end with it; the turn restarts from 0 when enabled again.
  turning_ = false;
}

void Multiplier::OnDestroy() {
  engine::Tweens::KillAll();
}

void Multiplier::Stop() {
  StopRoutine(turn_);
  turning_ = false;
}

int Multiplier::RowAt(float angle) const {
  // At -100 the default thresholds -45 and -90 lie above the angle and -135 is the first at or
  // below it, so row 2 (x4) is picked.
  for (size_t k = 0; k < _multiplier.size(); ++k)
    if (_multiplier[k]._rotation <= angle) return static_cast<int>(k);
  return -1;
}

engine::Routine Multiplier::Turn() {
  angle_ = 0.0f;
  amount_ = 0;
  // Reward() runs before rewardCoin() is read. Without a coin system the amount stays 0, so this
  // turn leaves the label and `reward` as they were.
  if (CoinSystem* coins = CoinSystem::Instance()) {
    coins->Reward();
    amount_ = coins->rewardCoin();
  }
  shown_ = 0;
  last_ = 0;
  turning_ = true;
  while (!stopped) {
    Step(engine::Time::deltaTime());
    co_yield engine::NextFrame{};
  }
}

void Multiplier::Step(float deltaTime) {
  angle_ += speedRotate * deltaTime;
  engine::RectTransform* rotator = _rotator.Get();
  // The overshoot is dropped: -359 moved by -3.6 becomes 0, not -2.6. Without the reset the angle
  // would sink below the last threshold and RowAt would return -1.
  if (angle_ <= kFullTurn) {
    angle_ = 0.0f;
    if (rotator != nullptr) rotator->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (const int row = RowAt(angle_); row >= 0)
    shown_ = _multiplier[static_cast<size_t>(row)]._multiplier * amount_;
  // The label is rewritten only when the amount changes.
  if (shown_ != last_) {
    if (engine::Text* label = _coinText.Get()) label->text = ShortCoinText(shown_);
    last_ = shown_;
    reward = shown_;
  }
  if (rotator != nullptr)
    rotator->transform().SetRotation(
        glm::angleAxis(glm::radians(angle_), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace game
