#pragma once
// The heads-up display of the laboratory and the fight scene: the coin counter (which also
// carries the run's coins until SaveCoin stores them), the level number, the combat pops, the
// runner's pick-up bar and three star rows. It declares no creation step, so it registers when
// created.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/task/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/frame/singleton.h"
#include "game/presentation/status_type.h"

namespace game {

struct CanvasControllerFields {
  engine::Ref<engine::Text> scoreText;             // never written
  engine::Ref<engine::Text> currentLevel;          // the level number
  engine::Ref<engine::Text> coin;                  // the coin counter; always a decimal integer
  std::vector<engine::SpriteRef> _texts;           // the praise words, shown in list order
  engine::Ref<engine::Image> _textImage;           // shows one combat pop at a time
  engine::Ref<engine::Animator> _textAnimation;    // plays the pop: state and trigger "Play"
  engine::Ref<engine::RectTransform> _coinObject;  // the coin icon beside the counter
  float _coinDuration = 0.3f;                      // seconds of the icon's punch or shake
  float _coinStrength = 0.35f;
  engine::SpriteRef _dodge;
  engine::SpriteRef _missed;
  engine::SpriteRef _fatality;
  engine::Ref<engine::Text> _fromLevel;
  engine::Ref<engine::Text> _toLevel;
  engine::Ref<engine::Image> _fillLevel;  // the runner's pick-up bar, fill 0..1
  std::vector<engine::Ref<engine::Image>> armStars;
  std::vector<engine::Ref<engine::Image>> legStars;
  std::vector<engine::Ref<engine::Image>> healthStars;
  engine::SpriteRef fullStar;
  engine::SpriteRef halfStar;
};

class CanvasController : public Singleton<CanvasController>, public CanvasControllerFields {
 public:
  using Fields = CanvasControllerFields;

  // Seconds of the pick-up bar's fill tween and of a star's pop.
  static constexpr float kPickUpSeconds = 0.5f;
  static constexpr float kStarPopSeconds = 0.3f;
  static constexpr float kStarPopFrom = 0.2f;

  // Coins one runner coin adds on a 0-based level index: only boss levels have a value.
  [[nodiscard]] static int RunnerCoinValue(int level);

  // ---- Coin counter and level ----
  // Counter label := coinTo; nothing without a label.
  void SetCoin(int coinTo);
  // Level label := level; nothing without a label.
  void SetLevelTextUI(int level);
  // One runner coin of the current level onto the counter (not saved) and a punch of the icon.
  void IncreaseCoin();
  // One coin onto the counter and a shake of the icon.
  void PickCoin();
  // Stores the counter's number as the saved "coin".
  void SaveCoin();
  // The counter's number (0 without a label).
  [[nodiscard]] int CoinCount() const;
  // The level-change labels: from `index` to `index` + 1.
  void LevelUp(int index);

  // ---- Pick-up bar and stars ----
  // Tweens the bar's fill to `value` over half a second.
  void PickUpProgress(float value);
  // Redraws one star row: whole stars, then a half star for a fraction.
  void SetStar(StatusType status, float point);

  // ---- Combat pops (one image and animator serve all; a new pop replaces the old) ----
  // A praise word after half of the opponent's head hits, in list order.
  void TextAnimation();
  void Dodge();
  void Fatality();
  void Missed();
  // The haptic tick of a selection.
  void Selection();

  [[nodiscard]] int indexAnimation() const { return indexAnimation_; }

  // Stops its sequences and, as the scene ends, every tween of the game.
  void OnDestroy() override;

 private:
  void ShowPop(const engine::SpriteRef& sprite);
  [[nodiscard]] std::vector<engine::Ref<engine::Image>>* Row(StatusType status);
  void WriteCoin(int value);

  engine::RoutineHandle canvas;  // nothing starts one; stopped at teardown
  int indexAnimation_ = 0;       // praise words shown so far
};

}  // namespace game
