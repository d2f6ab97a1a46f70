/*
 * Drives the level's display: the coin counter, level numbers, pick-up bar, star rows and combat
 * messages. The coin label's text is itself the running count: earning or picking a coin reads it
 * back, adds and rewrites it, so a balance set through SetCoin is the base for later coins, and
 * SaveCoin stores the number shown. The combat messages share one image and one animator, so a
 * newer one replaces the one on screen. Unset references are skipped.
 */
#include "game/presentation/canvas_controller.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/haptics/haptics.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/frame/a.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_values.h"
#include "game/presentation/coin_count.h"

namespace game {
namespace {

const int32_t kPlayHash = engine::Animator::StringToHash("Play");

}  // namespace

// Below 46 only every fourth level from 2 on pays, and the rest give 0; from 46 on every level
// gives 128. Level 26 gives 32, level 27 gives 0 and level 47 gives 128.
int CanvasController::RunnerCoinValue(int level) {
  if (level >= 46) return 128;
  switch (level) {
    case 2:
      return 1;
    case 6:
      return 2;
    case 10:
      return 4;
    case 14:
      return 8;
    case 18:
      return 16;
    case 22:
    case 26:
    case 30:
      return 32;
    case 34:
    case 38:
      return 64;
    case 42:
      return 128;
    default:
      return 0;
  }
}

// ---- Coin counter and level ----------------------------------------------------------------

void CanvasController::SetCoin(int coinTo) {
  WriteCoin(coinTo);
}

void CanvasController::SetLevelTextUI(int level) {
  if (engine::Text* label = currentLevel.Get()) label->text = std::to_string(level);
}

// A missing label counts as 0, which is why the callers test the label before they add to the
// count and write it back.
int CanvasController::CoinCount() const {
  const engine::Text* label = coin.Get();
  if (label == nullptr) return 0;
  int value = 0;
  const std::string& text = label->text;
  // Only SetCoin, IncreaseCoin and PickCoin write the label, so it parses; a label a designer
  // left with other text counts as 0 rather than stopping the count.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void CanvasController::WriteCoin(int value) {
  if (engine::Text* label = coin.Get()) label->text = std::to_string(value);
}

void CanvasController::IncreaseCoin() {
  if (coin) WriteCoin(SumCoins(CoinCount(), RunnerCoinValue(GameController::Level())));
  if (engine::RectTransform* icon = _coinObject.Get()) {
    engine::Transform& t = icon->transform();
    // Rewinding ends the running punch too, so quick coins never stack paused tweens.
    engine::Tweens::Rewind(&t);
    // The strength is the same on each axis, so the icon keeps its proportions.
    engine::DOPunchScale(t, glm::vec3(1.0f) * _coinStrength, _coinDuration, 1, 1.0f);
  }
}

void CanvasController::PickCoin() {
  if (engine::RectTransform* icon = _coinObject.Get()) {
    engine::Transform& t = icon->transform();
    engine::Tweens::Rewind(&t);
    engine::DOShakeScale(t, _coinDuration, _coinStrength, 10, 90.0f, true);
  }
  // A picked coin is worth 1 whatever the level, unlike IncreaseCoin, which adds the level's
  // value.
  if (coin) WriteCoin(SumCoins(CoinCount(), 1));
}

void CanvasController::SaveCoin() {
  // A missing label or one whose text is not a whole number says nothing about the balance:
  // the saved coins stay as they are rather than dropping to 0.
  const engine::Text* label = coin.Get();
  if (label == nullptr) return;
  const std::string& text = label->text;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number: "12a" parses as 12 but stops before the end and is refused,
  // as are an empty label, a number too large for an int and a negative one.
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    std::fprintf(stderr, "coin counter shows \"%s\", not a balance; the saved coins are kept\n",
                 text.c_str());
    return;
  }
  engine::Store().SetInt(saved::kCoin, value);
}

// Shows the step from one level to the next: index 4 gives "4" and "5".
void CanvasController::LevelUp(int index) {
  if (engine::Text* label = _fromLevel.Get()) label->text = std::to_string(index);
  if (engine::Text* label = _toLevel.Get()) label->text = std::to_string(index + 1);
}

// ---- Pick-up bar and stars -----------------------------------------------------------------

void CanvasController::PickUpProgress(float value) {
  if (engine::Image* bar = _fillLevel.Get()) engine::DOFillAmount(*bar, value, kPickUpSeconds);
}

std::vector<engine::Ref<engine::Image>>* CanvasController::Row(StatusType status) {
  switch (status) {
    case StatusType::ARM_STRENGTH:
      return &armStars;
    case StatusType::LEG_STRENGTH:
      return &legStars;
    case StatusType::HEALTH:
      return &healthStars;
    case StatusType::NONE:
      break;
  }
  return nullptr;
}

// Draws one row from a total in stars, where any fraction shows as a half star. With five places,
// 2.5 gives two full stars, one half and two hidden; 5.5 fills all five and the rest is not shown.
// A status without a row changes nothing.
void CanvasController::SetStar(StatusType status, float point) {
  std::vector<engine::Ref<engine::Image>>* row = Row(status);
  if (row == nullptr) return;
  const int n = static_cast<int>(row->size());
  const int whole = std::min(static_cast<int>(point), n);
  const bool half = point - static_cast<float>(whole) > 0.0f && point <= static_cast<float>(n);
  auto pop = [](engine::Image& star, const engine::SpriteRef& face) {
    star.SetEnabled(true);
    star.sprite = face;
    engine::DOScale(star.transform(), 1.0f, kStarPopSeconds)
        .From(glm::vec3(kStarPopFrom))
        .SetEase(engine::Ease::OutBack);
  };
  // Every place is set on each call, so a lower total also hides the stars a higher one left
  // behind.
  for (int i = 0; i < n; ++i) {
    engine::Image* star = (*row)[static_cast<size_t>(i)].Get();
    if (star == nullptr) continue;
    if (i < whole) {
      pop(*star, fullStar);
    } else if (i == whole && half) {
      pop(*star, halfStar);
    } else {
      star->SetEnabled(false);
    }
  }
}

// ---- Combat pops ---------------------------------------------------------------------------

void CanvasController::ShowPop(const engine::SpriteRef& sprite) {
  if (engine::Image* image = _textImage.Get()) {
    image->sprite = sprite;
    // The messages are different sprites on one image, which would otherwise stretch each to the
    // size of the last.
    image->SetNativeSize();
  }
  // Playing from time 0 restarts the animation even when the previous message is still running.
  if (engine::Animator* animator = _textAnimation.Get()) animator->Play(kPlayHash, 0, 0.0f);
}

void CanvasController::TextAnimation() {
  if (GameController::Test() && GameController::RemoveUI()) return;
  // A praise follows half of the head hits.
  if (engine::Random::Range(0, 2) == 1) return;
  if (_texts.empty()) return;
  const int count = static_cast<int>(_texts.size());
  const int index = A::RepIdx(indexAnimation_, count);
  // Counted only when a praise is shown, so a hit without one does not use up a text.
  ++indexAnimation_;
  ShowPop(_texts[static_cast<size_t>(index)]);
}

void CanvasController::Dodge() {
  if (GameController::Test() && GameController::RemoveUI()) return;
  ShowPop(_dodge);
}

// Unlike the praise and the dodge, this shows even when a test run removes the UI.
void CanvasController::Fatality() {
  ShowPop(_fatality);
}

// Goes its own way instead of through ShowPop: the image keeps its current size, and the animation
// starts by a trigger, so the animator's own transitions decide when it plays.
void CanvasController::Missed() {
  if (engine::Image* image = _textImage.Get()) image->sprite = _missed;
  if (engine::Animator* animator = _textAnimation.Get()) animator->SetTrigger(kPlayHash);
}

void CanvasController::Selection() {
  engine::Haptics::PlayPreset(engine::HapticPreset::Selection);
}

void CanvasController::OnDestroy() {
  StopAllRoutines();
  // The display ends with its scene; nothing of the scene's motion outlives it.
  engine::Tweens::KillAll();
  engine::Tweens::Kill(&transform());
  canvas = {};
}

}  // namespace game
