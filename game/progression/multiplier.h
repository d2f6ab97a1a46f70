#pragma once
// The reward wheel of the win screen: a pointer turns toward negative angles, and its angle
// picks one of eight rows, each a coin multiplier; the label shows the level's reward times the
// row's multiplier. The win screen stops the wheel when the player asks for the multiplier
// video and pays `reward`, the amount shown at that moment.
//
// The rows are tested in list order; the first whose threshold is at or below the angle gives
// the amount. With thresholds descending from 0 toward -360, row k covers the angles from its
// threshold up to the threshold of row k - 1 (row 0 up to 0).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/task/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class CoinSystem;

// One row of the wheel.
struct RotationPrice {
  float _rotation = 0.0f;  // degrees: the row's threshold
  int _multiplier = 1;     // the coin multiplier of the row
};

struct MultiplierFields {
  std::vector<RotationPrice> _multiplier;  // the eight rows, in the order they are tested
  float speedRotate = -180.0f;             // degrees per second; turns toward negative angles
  engine::Ref<engine::Text> _coinText;     // the current amount
  engine::Ref<engine::Button> _multiplierButton;  // held for the designer; not used
};

// An amount as the coin labels show it: plain below 1000, else thousands in the shortest
// decimal form with "K" (2500 shows 2.5K, 3000 shows 3K).
[[nodiscard]] std::string ShortCoinText(int amount);

class Multiplier : public engine::Behaviour<Multiplier>, public MultiplierFields {
 public:
  using Fields = MultiplierFields;
  using RotationPrice = game::RotationPrice;

  static constexpr int kRowCount = 8;
  static constexpr float kFullTurn = -360.0f;

  // The authored wheel: eight sectors of 45 degrees.
  [[nodiscard]] static std::vector<RotationPrice> DefaultRows();
  static constexpr float kDefaultSpeed = -180.0f;
  // What is wrong with a wheel, or an empty text when every row can be reached: the speed
  // must turn toward negative angles, and the eight thresholds must descend inside (-360, 0].
  [[nodiscard]] static std::string Problem(const std::vector<RotationPrice>& rows, float speed);
  // Replaces a wheel that cannot work with the authored one and says why on stderr; false when
  // it was replaced.
  bool Validate(const std::string& owner);

  // Takes its own rectangle (the pointer it turns).
  void Awake() override;
  // Starts a new turn from angle 0.
  void OnEnable() override;
  void OnDisable() override;
  // Kills every running tween: leaving the fight scene ends them all.
  void OnDestroy() override;

  // Freezes the angle, the label and `reward`.
  void Stop();
  [[nodiscard]] int GetMultiedReward() const { return reward; }

  // The row an angle falls in, tested in list order; -1 when none matches.
  [[nodiscard]] int RowAt(float angle) const;

  [[nodiscard]] float angle() const { return angle_; }
  [[nodiscard]] bool turning() const { return turning_; }

  int reward = 0;  // the amount shown: row multiplier x level reward

 private:
  engine::Routine Turn();
  // One frame of the turn: the angle moves, the label follows the row it falls in.
  void Step(float deltaTime);

  engine::Ref<engine::RectTransform> _rotator;
  engine::RoutineHandle turn_;
  float angle_ = 0.0f;
  int amount_ = 0;
  int shown_ = 0;
  int last_ = 0;
  bool stopped = false;  // never set: the turn ends through Stop
  bool turning_ = false;
};

}  // namespace game
