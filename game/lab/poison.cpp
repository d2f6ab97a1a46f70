/*
 * Runs one potion vial on the shelf: its lock and price, the unlock animation, and the liquid that
 * drains when the potion is taken and refills when it is given back. An animated unlock goes from
 * Unlocked() through a delay to FadeChains() and ends in FinishUnlock(). Select() and Deselect()
 * both move the liquid through TweenLiquid(), where a new movement cancels the old one together
 * with its ending. The isSelected flag links the two halves, because it blocks taking a vial that
 * is locked as well as one already used.
 */
#include "game/lab/poison.h"

#include <string>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/game_controller.h"
#include "game/frame/wait_extension.h"
#include "game/lab/glass_manager.h"

namespace game {
namespace {

// Seconds and scales of the unlock animation.
constexpr float kLockShrink = 0.3f;
constexpr float kButtonShrink = 0.4f;
// Longer than both shrinks (0.3 s and 0.4 s), so the lock and the button are gone before the
// chains fade. The whole unlock takes 0.5 + 1.0 = 1.5 s.
constexpr float kChainFadeDelay = 0.5f;
constexpr float kChainFade = 1.0f;
constexpr float kOfferPop = 0.5f;
constexpr float kOfferPopFrom = 0.01f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// A new scale tween on an object replaces whatever pop or shrink it still runs.
engine::Tween ScaleTo(engine::GameObject& object, float scale, float seconds) {
  engine::Tweens::Kill(&object.transform());
  return engine::DOScale(object.transform(), scale, seconds);
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

void Poison::SetPoison(const PotionDataSetter& potion) {
  // The colours are only stored here; they reach the liquid and the particles when SetColor()
  // runs.
  _mutated = potion.mutated;
  if (engine::MeshRenderer* label = _Normal.Get()) {
    if (const auto material = label->material()) material->SetMainTexture(potion.icon);
  }
  _color = potion.colorBase;
  _colorTop = potion.colorTop;
  _colorMid = potion.colorMiddle;
}

void Poison::SetColor() {
  for (const auto& system : _particleSystems) {
    if (engine::ParticleSystem* p = system.Get()) p->startColor = _color;
  }
  if (const auto liquid = LiquidMaterial()) {
    liquid->SetColor("_TopColor", _colorTop);
    liquid->SetColor("_MidColor", _colorMid);
    liquid->SetColor("_BaseColor", _color);
    liquid->SetFloat("_FillAmount", 0.5f);
  }
}

void Poison::SetIsInfinite(bool infinite) {
  isInfinite_ = infinite;
  RefreshInfiniteEffects();
}

void Poison::Locked(bool color) {
  if (color) SetColor();
  SetActive(_NotPurchased, true);
  purchased = false;
  isLocked = true;
  ShowLock(true);
}

void Poison::Purchased(bool isPurhcased, int money) {
  // The vial is locked in both cases; a bought one merely skips the price. The cost stored below
  // is what Sold() charges.
  isLocked = true;
  purchased = isPurhcased;
  SetActive(getPurchase, true);
  if (!isPurhcased) {
    SetActive(_NotPurchased, true);
    if (engine::Text* text = _moneyText.Get()) text->text = std::to_string(money);
    cost = money;
  }
  RefreshInfiniteEffects();
}

void Poison::MoneySpriteChange(bool canBuy) {
  // Only a locked, unbought vial that the player cannot afford swaps its buy button for the video
  // button.
  if (purchased || !isLocked || canBuy) return;
  SetActive(getPurchase, false);
  engine::GameObject* video = getButton.Get();
  if (video == nullptr) return;
  video->SetActive(true);
  ScaleTo(*video, kOfferButtonScale, kOfferPop)
      .SetEase(engine::Ease::OutBack)
      .From(glm::vec3(kOfferPopFrom));
}

void Poison::Unlocked(bool animation) {
  // The flags change at once, but isSelected stays set until FinishUnlock(), so a normal vial that
  // was locked cannot be taken during the animation. The animated path does not call SetColor(),
  // so the colours must have been applied before, as Locked(true) does.
  purchased = true;
  isLocked = false;
  if (!animation) {
    ShowLock(false);
    SetActive(_NotPurchased, false);
    SetColor();
    return;
  }
  if (engine::Animator* lock = lockAnimation.Get()) lock->Play("Unlock", -1, 0.0f);
  if (!chain.empty() && chain[0].Get() != nullptr) {
    if (const auto material = chain[0]->material()) chainColor_ = material->color();
  }
  fade_ = 1.0f;
  if (engine::GameObject* lock = _locked.Get()) {
    ScaleTo(*lock, 0.0f, kLockShrink).SetEase(engine::Ease::OutSine);
  }
  engine::GameObject* video = getButton.Get();
  // The two offers share one place, so the video button shrinks if it is visible and the buy
  // button otherwise.
  engine::GameObject* offer =
      video != nullptr && video->activeInHierarchy() ? video : getPurchase.Get();
  if (offer != nullptr) {
    ScaleTo(*offer, 0.0f, kButtonShrink).SetEase(engine::Ease::OutSine);
  }
  WaitExtension::Wait(this, kChainFadeDelay, [this] { FadeChains(); });
}

void Poison::FadeChains() {
  // One tween drives fade_ and each update copies it as alpha to the first two chains, so they
  // stay in step. Targeting this object lets OnDestroy() stop it before the captured pointer goes
  // stale.
  engine::Tweens::To([this] { return fade_; }, [this](const float& v) { fade_ = v; }, 0.0f,
                     kChainFade)
      .SetTarget(this, &gameObject())
      .OnUpdate([this] {
        for (size_t i = 0; i < chain.size() && i < 2; ++i) {
          engine::MeshRenderer* renderer = chain[i].Get();
          if (renderer == nullptr) continue;
          if (const auto material = renderer->material())
            material->SetColor(glm::vec4(glm::vec3(chainColor_), fade_));
        }
      })
      .OnComplete([this] { FinishUnlock(); });
}

void Poison::FinishUnlock() {
  SetActive(_NotPurchased, false);
  isSelected = false;
  SetActive(_locked, false);
  if (engine::ParticleSystem* effect = _Unlock.Get()) effect->Play();
  RefreshInfiniteEffects();
}

// ---- The player's hands ------------------------------------------------------------------

void Poison::Select() {
  // Test mode and infinite vials may be taken again while still selected; any other vial is
  // refused until it has been refilled.
  if (!GameController::Test() && !isInfinite_ && isSelected) return;
  if (engine::ParticleSystem* idle = _particle.Get()) idle->Stop();
  if (engine::ParticleSystem* splash = _particleSplash.Get()) splash->Play();
  TweenLiquid(inValue, [this] {
    if (GameController::IsBonusLevel()) {
      TweenLiquid(outValue, nullptr);  // a boss level's vial refills at once
    } else if (engine::MeshRenderer* liquid = _poison.Get()) {
      liquid->SetEnabled(false);
    }
  });
  // Set without waiting for the drain, so a second tap during it is already refused.
  isSelected = true;
}

void Poison::Deselect() {
  if (!isSelected) return;
  // A finished drain switches the renderer off, so it has to be on again for the refill to be
  // seen. If the drain is still running, the refill cancels it and the switch-off never happens.
  if (engine::MeshRenderer* liquid = _poison.Get()) liquid->SetEnabled(true);
  TweenLiquid(outValue, [this] {
    // Cleared only once the refill ends, so a normal vial cannot be taken while half full.
    isSelected = false;
    if (engine::ParticleSystem* idle = _particle.Get()) idle->Play();
    SetActive(_undoButton, false);
  });
}

void Poison::UndoButton() {
  if (GameController::Level() == 0) return;
  SetActive(_undoButton, true);
}

void Poison::WatchRV() {
  if (GlassManager* shelf = _input.Get()) shelf->WatchRewardedVideo(Index(_mutated), this);
}

void Poison::Sold() {
  // The buy button stays hittable while it shrinks away; a second tap must not pay again.
  if (purchased) return;
  const int coins = GameController::Coin();
  // Spending the last coin is allowed: 100 coins buy a vial costing 100, while 99 do not.
  if (coins - cost < 0) return;
  Unlocked(true);
  if (GameController* frame = GameController::Instance()) frame->SetCoin(coins - cost);
  purchased = true;
  if (GlassManager* shelf = _input.Get()) {
    // Called after SetCoin() so that the shelf checks prices against the reduced balance.
    shelf->CanBuyCheck();
    shelf->SetUnlockSetter(Index(_mutated));
  }
}

void Poison::Hide() {
  if (engine::MeshRenderer* label = _Normal.Get()) label->gameObject().SetActive(false);
}

// ---- Lifecycle and helpers ---------------------------------------------------------------

void Poison::Start() {
  _input = GlassManager::Instance();
}

void Poison::OnDestroy() {
  // The tweens are registered under different targets (the liquid's material, this object and
  // three transforms), so each target needs its own kill.
  if (const auto liquid = LiquidMaterial()) engine::Tweens::Kill(liquid.get());
  engine::Tweens::Kill(this);
  for (const auto* part : {&_locked, &getButton, &getPurchase}) {
    if (engine::GameObject* o = part->Get()) engine::Tweens::Kill(&o->transform());
  }
}

void Poison::ShowLock(bool shown) {
  // A locked vial counts as selected, which is how Select() comes to refuse it.
  isSelected = shown;
  SetActive(_locked, shown);
  RefreshInfiniteEffects();
}

void Poison::RefreshInfiniteEffects() {
  SetActive(isInfiniteEffects, isInfinite_ && !isLocked && purchased);
}

void Poison::TweenLiquid(float to, std::function<void()> onComplete) {
  const auto liquid = LiquidMaterial();
  if (liquid == nullptr) {
    // Without a liquid the ending still runs, so Deselect() can clear isSelected and hide the undo
    // button.
    if (onComplete) onComplete();
    return;
  }
  // A new fill or drain replaces the one under way, and its ending with it.
  engine::Tweens::Kill(liquid.get());
  engine::Tween tween = engine::DOFloat(liquid, "_LiquidAmount", to, duration)
                            .SetEase(engine::Ease::Linear)
                            .SetTarget(liquid.get(), &gameObject());
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

std::shared_ptr<engine::Material> Poison::LiquidMaterial() const {
  engine::MeshRenderer* liquid = _poison.Get();
  return liquid != nullptr ? liquid->material() : nullptr;
}

}  // namespace game
