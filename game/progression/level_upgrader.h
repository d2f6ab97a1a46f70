#pragma once
// The win screen of the fight scene, after a won fight outside a tournament. The frame's win
// channel activates its object. It first lets the frame decide on the end-of-level
// interstitial; then, on level indices up to 18, the unlock-progress panel: the level's unlock
// picture fills from 0 % to 100 %, the coin reward shows, and the player may unlock that potion
// at once with a rewarded video, or decline. Then, on every level, it saves the next level and
// shows the reward wheel with its video button; the plain-reward control follows a few seconds
// later. Its transition ends in the frame's reload.
//
// "Level" is GameController::Level(): in the fight scene, the index of the level just won.
//
// The reward and the saved next level happen once per win, whatever order the taps and the
// SDK's events come in: the pending marks (unlocker, multiplier) are cleared when they act, the
// step to the wheel runs once, and the first payment (the wheel's video or the plain reward)
// is the only one.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/sdk/ads.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/body/body_types.h"
#include "game/presentation/animation_list_ui.h"
#include "game/presentation/cut_out.h"
#include "game/progression/multiplier.h"

namespace game {

struct LevelUpgraderFields {
  engine::Ref<engine::GameObject> win;           // the win panel
  engine::Ref<engine::GameObject> _text;         // shown on levels up to 18
  engine::Ref<engine::Image> fill;               // the unlock picture that fills up
  engine::Ref<engine::Image> nextTarget;         // the same picture behind the fill
  engine::Ref<engine::Text> progressText;        // the percentage
  std::vector<engine::SpriteRef> sprite;         // the unlock pictures, by picture index 0 to 19
  std::vector<MutatedParts> index_unlocker;      // the potion the offer unlocks, by picture index
  float duration = 2.0f;                         // seconds the picture takes to fill
  engine::Ref<engine::Text> _coinText;           // the level's reward, as a plain number
  engine::Ref<engine::Text> levelCompleteCoin;   // the reward as "+" text
  engine::Ref<engine::GameObject> _Get;          // unlock by video
  engine::Ref<engine::GameObject> _noThanksGet;  // declines the offer
  engine::Ref<AnimationListUI> _progressList;    // the unlock-progress elements that shrink away
  engine::Ref<engine::GameObject> _multiplier;   // the reward wheel panel
  engine::Ref<Multiplier> _multiplierSystem;
  engine::Ref<engine::GameObject> _Continue;  // the wheel's video button; coins fly from it
  engine::Ref<engine::GameObject> _noThanks;  // the plain-reward control
  engine::Ref<engine::GameObject> _TouchPAd;  // the fight's controls, hidden by the screen
  std::vector<engine::Ref<engine::GameObject>> _environment;  // hidden 1 s after the screen shows
  engine::Ref<CutOut> _cutout;
  engine::Ref<engine::Text> _levelTitle;  // optional: "LEVEL n COMPLETE!"
  bool test = false;                      // designer test mode: levelIndex is the picture index
  int levelIndex = 0;
};

class LevelUpgrader : public engine::Behaviour<LevelUpgrader>, public LevelUpgraderFields {
 public:
  using Fields = LevelUpgraderFields;

  // The last level index with the unlock offer, and the pictures' range.
  static constexpr int kLastOfferLevel = 18;
  static constexpr int kLastPicture = 19;
  static constexpr int kLastPictureLevel = 33;
  static constexpr float kEnvironmentDelay = 1.0f;
  static constexpr float kOfferDelay = 0.5f;        // after the fill: the "+" label and _Get
  static constexpr float kDeclineDelay = 2.0f;      // after _Get: _noThanksGet
  static constexpr float kWheelDelay = 0.3f;        // the progress shrinks, then the wheel
  static constexpr float kPlainRewardDelay = 4.2f;  // after the wheel: _noThanks
  static constexpr float kTransitDelay = 1.5f;      // after the wheel's reward: the transition
  static constexpr int kFlyingCoins = 10;

  static constexpr const char* kInterstitial = "Interstitial";
  static constexpr const char* kMultiplierVideo = "MultiplierRewardedVideo";
  static constexpr const char* kUnlockVideoPrefix = "UnlockRewardedVideo_";

  // The reward shown as "+" text: "+999", "+1K", "+1.25K".
  [[nodiscard]] static std::string PlusText(int reward);
  // The percentage of a fill value: its integer part (toward zero) x 100, then "%".
  [[nodiscard]] static std::string PercentText(float value);

  // Takes the reward keeper and computes the level's reward.
  void Awake() override;
  // Listens to the SDK's interstitial and rewarded-video events (once, however often enabled).
  void OnEnable() override;
  void OnDisable() override;
  // Asks the frame for the end-of-level interstitial; without one the screen shows at once.
  void Start() override;

  // ---- Scene-bound controls ----
  void UnlockRewardVideo();        // _Get
  void OpenMultiplier();           // _noThanksGet
  void MultiplierRewardedVideo();  // _Continue
  // _noThanks: pays the plain reward (the scene also starts the transition). Pays nothing
  // once the win has been paid.
  void SaveReward();

  // ---- The steps ----
  void Show();
  void Complete();
  void Multiplier();
  void Coins();
  void SpriteChange(int spriteIndex, float progress, float endProgress);

  // ---- The SDK's events ----
  void ShowIfFailed(const std::string& message);
  void Opened();
  void Succeeded(const std::string& message);
  void OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward);
  // A rewarded video that ended without its reward (closed early or failed to show).
  void OnRewardedVideoEnded(const std::string& placement);

  // ---- What the screen has done ----
  [[nodiscard]] bool unlocker() const { return unlocker_; }
  [[nodiscard]] bool multiplier() const { return multiplier_; }
  [[nodiscard]] bool openMultiplier() const { return openMultiplier_; }
  [[nodiscard]] bool paid() const { return paid_; }
  [[nodiscard]] bool wheelShown() const { return wheelShown_; }
  [[nodiscard]] int index() const { return index_; }
  [[nodiscard]] int lastIndex() const { return lastIndex_; }
  [[nodiscard]] float fillValue() const { return fillValue_; }
  // The potion the offer unlocks; nullopt when the unlock list has no entry for the picture.
  [[nodiscard]] std::optional<MutatedParts> OfferedPotion() const;

 private:
  [[nodiscard]] static int Level();
  void SetFill(float value);
  void ShowOffer();
  void ShowWheel();
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

  engine::Tween fillTween_;
  int index_ = 0;
  int lastIndex_ = 0;
  float progress = 0.0f;
  float _endProgress = 1.0f;
  float fillValue_ = 0.0f;
  bool unlocker_ = false;
  bool multiplier_ = false;
  bool openMultiplier_ = false;
  bool shown_ = false;       // Show's panel went up
  bool toWheel_ = false;     // the step to the wheel has begun
  bool wheelShown_ = false;  // "level" saved and the wheel up
  bool paid_ = false;        // the win's reward is in the saved balance
};

}  // namespace game
