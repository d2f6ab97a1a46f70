/*
 * Runs the win screen as a chain of timed steps that ad events can enter from outside. Start asks
 * for an interstitial; Show puts the panel up and goes on to Complete and ShowOffer, then a
 * decline or an unlock reward leads to Multiplier and ShowWheel. Levels without the offer go from
 * Show straight to Multiplier. The flags shown_, toWheel_ and paid_ keep the panel, the step to
 * the wheel and the payment from happening twice, while unlocker_ and multiplier_ tell the shared
 * reward handler which video was asked for.
 */
#include "game/progression/level_upgrader.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/sdk/analytics.h"
#include "engine/store/store.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/level_analytics.h"
#include "game/frame/saved_values.h"
#include "game/frame/wait_extension.h"
#include "game/presentation/coin_system.h"
#include "game/presentation/coins_manager.h"

namespace game {

std::string LevelUpgrader::PlusText(int reward) {
  return "+" + ShortCoinText(reward);
}

// Cuts rather than rounds: 0.456 gives "45%", so "100%" does not show before the fill is full.
std::string LevelUpgrader::PercentText(float value) {
  return std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%";
}

int LevelUpgrader::Level() {
  return GameController::Level();
}

void LevelUpgrader::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void LevelUpgrader::Awake() {
  if (CoinSystem* coins = CoinSystem::Instance()) coins->Reward();
}

void LevelUpgrader::OnEnable() {
  engine::Ads& sdk = engine::Ads::Get();
  // Enabling twice must not listen twice: every handler of this screen goes first.
  OnDisable();
  sdk.interstitialShowFailed.Subscribe([this](const std::string& m) { ShowIfFailed(m); }, this);
  sdk.interstitialClosed.Subscribe([this] { Show(); }, this);
  sdk.interstitialOpened.Subscribe([this] { Opened(); }, this);
  sdk.interstitialShowSucceeded.Subscribe([this](const std::string& m) { Succeeded(m); }, this);
  sdk.rewardedVideoRewarded.Subscribe(
      [this](const engine::AdReward& r) { OnRewardedVideoAdRewardedEvent(r); }, this);
  sdk.rewardedVideoClosed.Subscribe([this](const std::string& p) { OnRewardedVideoEnded(p); },
                                    this);
  sdk.rewardedVideoFailed.Subscribe([this](const std::string& p) { OnRewardedVideoEnded(p); },
                                    this);
}

// Each handler was subscribed with this object as its owner, so one call per event removes it. A
// handler added in OnEnable needs its line here too, or it would outlive the screen and run twice
// after a second enable.
void LevelUpgrader::OnDisable() {
  engine::Ads& sdk = engine::Ads::Get();
  sdk.interstitialShowFailed.UnsubscribeAll(this);
  sdk.interstitialClosed.UnsubscribeAll(this);
  sdk.interstitialOpened.UnsubscribeAll(this);
  sdk.interstitialShowSucceeded.UnsubscribeAll(this);
  sdk.rewardedVideoRewarded.UnsubscribeAll(this);
  sdk.rewardedVideoClosed.UnsubscribeAll(this);
  sdk.rewardedVideoFailed.UnsubscribeAll(this);
}

void LevelUpgrader::Start() {
  GameController* frame = GameController::Instance();
  const bool interstitial = frame != nullptr && frame->ShowAd();
  // With an interstitial on screen its closing (or failure) shows the panel.
  if (!interstitial) Show();
}

void LevelUpgrader::Show() {
  if (!_environment.empty()) {
    // The list is copied into the callback, and each object is looked up again when the delay
    // ends, so one that is gone by then is skipped.
    WaitExtension::Wait(this, kEnvironmentDelay, [objects = _environment] {
      for (const engine::Ref<engine::GameObject>& o : objects)
        if (engine::GameObject* object = o.Get()) object->SetActive(false);
    });
  }
  // The decline's interstitial has just closed: on to the wheel.
  if (openMultiplier_) {
    Multiplier();
    return;
  }
  // A second closing (another screen's interstitial) must not restart the panel.
  if (shown_) return;
  shown_ = true;
  engine::Ads::Get().HideBanner();
  SetActive(_TouchPAd, false);
  SetActive(win, true);
  const bool offer = Level() <= kLastOfferLevel;
  if (offer) SetActive(_text, true);
  if (engine::Text* title = _levelTitle.Get())
    title->text = "LEVEL " + std::to_string(Level() + 1) + " COMPLETE!";

  // Level indices 20 to 33 share the last picture: 25 is clamped to 19. Above 33 no picture is set
  // and lastIndex_ keeps its value.
  index_ = test ? levelIndex : Level();
  if (index_ > kLastPictureLevel) {
    _endProgress = 1.0f;
    progress = 0.0f;
  } else {
    SpriteChange(std::clamp(index_, 0, kLastPicture), 0.0f, 1.0f);
  }
  if (offer)
    Complete();
  else
    Multiplier();
}

// A missing picture is logged and leaves both images as they were, but the progress values and
// lastIndex_ are still set, so the fill and the offer can go on.
void LevelUpgrader::SpriteChange(int spriteIndex, float progressValue, float endProgress) {
  const engine::SpriteRef picture =
      spriteIndex >= 0 && spriteIndex < static_cast<int>(sprite.size())
          ? sprite[static_cast<size_t>(spriteIndex)]
          : nullptr;
  if (picture == nullptr) std::cerr << "LevelUpgrader: no unlock picture " << spriteIndex << "\n";
  for (const engine::Ref<engine::Image>& ref : {fill, nextTarget}) {
    engine::Image* image = ref.Get();
    if (image == nullptr || picture == nullptr) continue;
    image->sprite = picture;
    image->SetNativeSize();
  }
  _endProgress = endProgress;
  progress = progressValue;
  SetFill(progressValue);
  lastIndex_ = spriteIndex;
}

void LevelUpgrader::SetFill(float value) {
  fillValue_ = value;
  if (engine::Image* image = fill.Get()) image->SetFillAmount(value);
  if (engine::Text* label = progressText.Get()) label->text = PercentText(value);
}

// Any earlier fill is stopped first, so only one tween writes fillValue_. Each step goes through
// SetFill, which keeps the image and the percentage together; completion opens the offer.
void LevelUpgrader::Complete() {
  fillTween_.Kill();
  fillValue_ = progress;
  fillTween_ = engine::Tweens::To([this] { return fillValue_; }, [this](float v) { SetFill(v); },
                                  _endProgress, duration)
                   .From(progress)
                   .SetTarget(this, this)
                   .OnComplete([this] { ShowOffer(); });
}

void LevelUpgrader::ShowOffer() {
  const int reward = CoinSystem::RewardCoin();
  if (engine::Text* label = _coinText.Get()) label->text = std::to_string(reward);
  // The delays are nested, so the decline appears 2.5 seconds after the fill ends: 0.5 for the
  // unlock button and 2 more. Each callback tests toWheel_ again, because the player can move on
  // while it waits.
  WaitExtension::Wait(this, kOfferDelay, [this, reward] {
    if (engine::Text* label = levelCompleteCoin.Get()) label->text = PlusText(reward);
    // The player has moved on already (the offer's video, or the decline).
    if (toWheel_) return;
    SetActive(_Get, true);
    WaitExtension::Wait(this, kDeclineDelay, [this] {
      if (!toWheel_) SetActive(_noThanksGet, true);
    });
  });
}

// Looks up by the picture last shown, not by the level, so in test mode the offer follows
// levelIndex.
std::optional<MutatedParts> LevelUpgrader::OfferedPotion() const {
  if (lastIndex_ < 0 || lastIndex_ >= static_cast<int>(index_unlocker.size())) return std::nullopt;
  return index_unlocker[static_cast<size_t>(lastIndex_)];
}

void LevelUpgrader::UnlockRewardVideo() {
  if (toWheel_) return;
  const std::optional<MutatedParts> potion = OfferedPotion();
  if (!potion) {
    std::cerr << "LevelUpgrader: no potion to unlock for picture " << lastIndex_ << "\n";
    return;
  }
  // Set before the video is requested, since the reward handler ignores a reward when neither mark
  // is set.
  unlocker_ = true;
  engine::Ads::Get().ShowRewardedVideo(kUnlockVideoPrefix + std::string(ToString(*potion)));
}

void LevelUpgrader::OnRewardedVideoAdRewardedEvent(const engine::AdReward&) {
  // The wheel is tested first and clears both marks: unlocker_ can still be set from an unlock
  // video that gave no reward, and must not claim this one.
  if (multiplier_) {
    multiplier_ = false;
    unlocker_ = false;
    if (paid_) return;
    paid_ = true;
    if (CoinSystem* coins = CoinSystem::Instance()) {
      const game::Multiplier* wheel = _multiplierSystem.Get();
      // Without a wheel object this passes 0, the same amount the plain reward passes.
      coins->SaveReward(wheel != nullptr ? wheel->reward : 0);
    }
    SetActive(_noThanks, false);
    Coins();
    WaitExtension::Wait(this, kTransitDelay, [this] {
      if (CutOut* cut = _cutout.Get()) cut->DoTransit();
    });
    return;
  }
  if (unlocker_) {
    unlocker_ = false;
    if (const std::optional<MutatedParts> potion = OfferedPotion())
      engine::Store().SetInt(saved::UnlockKey(Index(*potion)), 1);
    SetActive(_Get, false);
    SetActive(_noThanksGet, false);
    Multiplier();
  }
}

void LevelUpgrader::OnRewardedVideoEnded(const std::string&) {
  // The wheel's video ended without its reward: the plain reward is offered again (the wheel
  // stays stopped, and its button may ask once more).
  if (multiplier_ && !paid_ && wheelShown_) SetActive(_noThanks, true);
}

void LevelUpgrader::OpenMultiplier() {
  if (toWheel_ || openMultiplier_) return;
  // Set before the interstitial is shown: its closing arrives in Show and its failure in
  // ShowIfFailed, and both read this flag to go on to the wheel instead of the panel.
  openMultiplier_ = true;
  engine::Ads& sdk = engine::Ads::Get();
  // The wheel follows directly, with no interstitial, when an unlock video has been asked for,
  // when the DVR placement check holds, on level index 0, or when none is available.
  if (unlocker_ || DVR::EOL_IS_PLACEMENT() || Level() == 0 || !sdk.IsInterstitialAvailable()) {
    Multiplier();
    return;
  }
  sdk.ShowInterstitial(kInterstitial);
}

void LevelUpgrader::ShowIfFailed(const std::string&) {
  if (openMultiplier_)
    Multiplier();
  else
    Show();
}

void LevelUpgrader::Multiplier() {
  // Reached from the decline, its interstitial's outcome, the unlock's reward and Show: the
  // step runs once, so "level" is saved once.
  if (toWheel_) return;
  toWheel_ = true;
  // Stops a fill that is still running, so it no longer drives the picture and label while the
  // panel shrinks away.
  fillTween_.Kill();
  if (Level() <= kLastOfferLevel)
    if (AnimationListUI* list = _progressList.Get()) list->Hide();
  WaitExtension::Wait(this, kWheelDelay, [this] { ShowWheel(); });
}

void LevelUpgrader::ShowWheel() {
  engine::Store().SetInt(saved::kLevel, Level() + 1);
  wheelShown_ = true;
  SetActive(win, false);
  if (AnimationListUI* list = _progressList.Get()) list->gameObject().SetActive(false);
  SetActive(_multiplier, true);
  SetActive(_Continue, true);
  // A wheel video may be pending when the delay ends; the control then stays hidden, and
  // OnRewardedVideoEnded brings it up if that video ends unpaid.
  WaitExtension::Wait(this, kPlainRewardDelay, [this] {
    if (!paid_ && !multiplier_) SetActive(_noThanks, true);
  });
}

void LevelUpgrader::MultiplierRewardedVideo() {
  // Ignores presses before the wheel is up or after payment. The wheel is stopped before the
  // video, so the reward read afterwards is the one it stopped on.
  if (paid_ || !wheelShown_) return;
  if (game::Multiplier* wheel = _multiplierSystem.Get()) wheel->Stop();
  multiplier_ = true;
  SetActive(_noThanks, false);
  engine::Ads::Get().ShowRewardedVideo(kMultiplierVideo);
}

void LevelUpgrader::SaveReward() {
  if (paid_) return;
  // Marked as paid before the payment, and multiplier_ is cleared, so a late video reward finds
  // nothing to pay.
  paid_ = true;
  multiplier_ = false;
  if (CoinSystem* coins = CoinSystem::Instance()) coins->SaveReward(0);
  SetActive(_noThanks, false);
  SetActive(_Continue, false);
}

void LevelUpgrader::Coins() {
  const engine::GameObject* from = _Continue.Get();
  CoinsManager* pool = CoinsManager::Instance();
  if (from == nullptr || pool == nullptr) return;
  // The coins start from the video button's position; without that button or the coin pool the
  // flight is skipped, and the payment, already made by the caller, is unaffected.
  const glm::vec3 at = from->transform().position();
  pool->AddCoinsCanvas({at.x, at.y}, kFlyingCoins);
}

void LevelUpgrader::Opened() {
  engine::Analytics::Get().TrackSuggestedRewardedAd(kInterstitial);
}

void LevelUpgrader::Succeeded(const std::string&) {
  LevelAnalytics::Interstitials();
}

}  // namespace game
