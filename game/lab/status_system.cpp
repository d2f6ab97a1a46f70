/*
 * Keeps the strength totals of the laboratory mutant, draws them as rows of stars, and handles the
 * weapon reward and the way into the fight. Increment and Decrease, with their health versions,
 * change a total and redraw its row through SetStar; Predict draws a green or red preview through
 * the same SetStar without touching the totals. The weapon's bonus is stored apart from the totals
 * and added when a row is drawn. Weapon and GoToFight may each start an ad and then wait for its
 * events, with flags that tell their own ad from others and stop a second run.
 */
#include "game/lab/status_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/level_analytics.h"
#include "game/frame/wait_extension.h"
#include "game/lab/introduction.h"

namespace game {
namespace {

// Placement name given to the ad call and compared with the name in its events, so both sides must
// use this one constant.
constexpr const char* kWeaponVideo = "RechargeRewardedVideo";
constexpr const char* kInterstitial = "Interstitial";
constexpr int kTutorialLevel = 0;
// At this level index the timer part of the interstitial rule always holds.
constexpr int kTimerFreeLevel = 1;

void Enable(const engine::Ref<engine::Image>& image, bool on) {
  if (engine::Image* i = image.Get()) i->SetEnabled(on);
}

void Show(const engine::Ref<engine::Image>& image, const engine::SpriteRef& sprite) {
  if (engine::Image* i = image.Get()) {
    i->SetEnabled(true);
    i->sprite = sprite;
  }
}

// The running tween is killed first; otherwise two tweens would drive the same scale when a row is
// redrawn quickly.
void Pop(const engine::Ref<engine::Image>& image) {
  engine::Image* i = image.Get();
  if (i == nullptr) return;
  engine::Transform& t = i->transform();
  engine::Tweens::Kill(&t);
  engine::DOScale(t, 1.0f, StatusSystem::kStarPopSeconds)
      .SetEase(engine::Ease::OutBack)
      .From(glm::vec3(StatusSystem::kStarPopFrom));
}

// Whole stars of a value: truncated toward zero.
[[nodiscard]] int Whole(float point) {
  return static_cast<int>(std::trunc(point));
}

// The places a value fills: its whole stars, at most the row's places.
[[nodiscard]] int FullPlaces(float point, int places) {
  return std::clamp(Whole(point), 0, places);
}

// A half star follows the full ones when the value has a fraction and fits the row.
[[nodiscard]] bool HalfPlace(float point, int places, int full) {
  // True implies full < places, so callers may index the row with `full`. In a row of 5, 3.5 gives
  // full 3 and a half star at index 3, while 5.0 leaves no remainder and gives none. An empty row
  // or a negative value also gives false.
  return point <= static_cast<float>(places) && point - static_cast<float>(full) > 0.0f;
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------

void StatusSystem::Start() {
  // The lab mutant makes its body in its creation step, before any start step runs.
  if (const Player* player = _player.Get()) _bodyDataController = player->GetBody();
  // The animator comes from the body controller, so that has to be found first. If either is
  // absent, the animations are skipped later on.
  if (BodyDataController* controller = _bodyDataController.Get())
    _animator = controller->GetAnimator();
}

// Each subscription carries `this` as its owner, which is the key OnDisable uses to remove it. An
// event added here needs its matching line there.
void StatusSystem::OnEnable() {
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.Subscribe(
      [this](const engine::AdReward& reward) { OnRewardedVideoAdRewardedEvent(reward); }, this);
  ads.rewardedVideoClosed.Subscribe([this](const std::string& p) { OnWeaponVideoEnded(p); }, this);
  ads.rewardedVideoFailed.Subscribe([this](const std::string& p) { OnWeaponVideoEnded(p); }, this);
  ads.interstitialShowFailed.Subscribe([this](const std::string& p) { ShowIfFailed(p); }, this);
  ads.interstitialShowSucceeded.Subscribe([this](const std::string& p) { Succeeded(p); }, this);
  // An interstitial closed before its end reports neither outcome: the fight goes on anyway.
  ads.interstitialClosed.Subscribe(
      [this] {
        // A close that follows a reported success or failure finds the flag already down and does
        // nothing.
        if (!awaitingInterstitial_) return;
        awaitingInterstitial_ = false;
        NextScene();
      },
      this);
}

void StatusSystem::OnDisable() {
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.UnsubscribeAll(this);
  ads.rewardedVideoClosed.UnsubscribeAll(this);
  ads.rewardedVideoFailed.UnsubscribeAll(this);
  ads.interstitialShowFailed.UnsubscribeAll(this);
  ads.interstitialShowSucceeded.UnsubscribeAll(this);
  ads.interstitialClosed.UnsubscribeAll(this);
}

// Only the shown rows are visited, because DrawShown is the one place that starts pop tweens. They
// are keyed by the image's transform and must not run on after this component is gone.
void StatusSystem::OnDestroy() {
  for (const StarRow* row : {&_armStrength, &_legStrength, &_health}) {
    for (const auto& image : *row)
      if (engine::Image* i = image.Get()) engine::Tweens::Kill(&i->transform());
  }
}

// ---- Rows --------------------------------------------------------------------------------

StatusSystem::Row StatusSystem::RowOf(StatusType row) {
  // Gives pointers into this object: the row's total, its weapon bonus and the whole stars last
  // drawn. The third, such as lastArm, counts stars and is not lastArmStrength, which holds the
  // points of the last injected part. NONE yields null pointers, so callers that may pass it must
  // test them.
  switch (row) {
    case StatusType::ARM_STRENGTH:
      return {&armStrengthTotal, &weaponArm, &lastArm};
    case StatusType::LEG_STRENGTH:
      return {&legStrengthTotal, &weaponLeg, &lastLeg};
    case StatusType::HEALTH:
      return {&healthStrengthTotal, &weaponHealth, &lastBody};
    case StatusType::NONE:
      break;
  }
  return {nullptr, nullptr, nullptr};
}

float StatusSystem::Total(StatusType row) const {
  // The cast lets a const method share RowOf; the value is read through the pointer and not
  // written.
  const Row r = const_cast<StatusSystem*>(this)->RowOf(row);
  return r.total != nullptr ? *r.total : 0.0f;
}

float StatusSystem::WeaponBonus(StatusType row) const {
  const Row r = const_cast<StatusSystem*>(this)->RowOf(row);
  return r.bonus != nullptr ? *r.bonus : 0.0f;
}

// Replaces the part's earlier points instead of stacking them. With total 3, last 1 and point 2,
// the rest is 2 and the new total 4, provided the cap is above 2. The cap is compared with the
// rest, before the new points are added.
void StatusSystem::Add(float& total, float& last, float point) const {
  const float rest = last > 0.0f ? total - last : total;
  // A row whose rest has reached the cap takes no more, but the part is still recorded.
  total = rest < kRowCap ? rest + point : rest;
  last = point;
}

void StatusSystem::Increment(float point, StatusType row) {
  float* last = row == StatusType::ARM_STRENGTH   ? &lastArmStrength
                : row == StatusType::LEG_STRENGTH ? &lastLegStrength
                                                  : nullptr;
  // HEALTH stops here as well as NONE: two parts feed the health row, so it needs IncrementHealth,
  // which is told which part changed.
  if (last == nullptr) return;
  const Row r = RowOf(row);
  Add(*r.total, *last, point);
  SetStar(*r.total + *r.bonus, row, true, true);
}

// Head and body share one total but remember their points separately, so replacing the head leaves
// the body's share in place. Another part changes no total, yet the row is still redrawn.
void StatusSystem::IncrementHealth(float point, BodyType part) {
  float* last = part == BodyType::HEAD   ? &lastHealthHeadStrength
                : part == BodyType::BODY ? &lastHealthBodyStrength
                                         : nullptr;
  if (last != nullptr) Add(healthStrengthTotal, *last, point);
  SetStar(healthStrengthTotal + weaponHealth, StatusType::HEALTH, true, true);
}

// Takes a part's points out again. A total at or below kStartTotal is left alone. The remembered
// points are then zeroed, so the next Add treats the row as having no part to replace.
void StatusSystem::Decrease(float point, StatusType row) {
  float* last = row == StatusType::ARM_STRENGTH   ? &lastArmStrength
                : row == StatusType::LEG_STRENGTH ? &lastLegStrength
                                                  : nullptr;
  if (last == nullptr) return;
  const Row r = RowOf(row);
  if (*r.total > kStartTotal) *r.total -= point;
  SetStar(*r.total + *r.bonus, row, true, true);
  *last = 0.0f;
}

void StatusSystem::DecreaseHealth(float point, BodyType part) {
  float* last = part == BodyType::HEAD   ? &lastHealthHeadStrength
                : part == BodyType::BODY ? &lastHealthBodyStrength
                                         : nullptr;
  if (last != nullptr) {
    if (healthStrengthTotal > kStartTotal) healthStrengthTotal -= point;
    *last = 0.0f;
  }
  SetStar(healthStrengthTotal + weaponHealth, StatusType::HEALTH, true, true);
}

// ---- Prediction --------------------------------------------------------------------------

void StatusSystem::Predict(float point, BodyType part) {
  // The old preview goes first, because the new one may use another row or colour and DrawRed does
  // not touch places beyond the shown stars.
  HidePredict();
  StatusType row = StatusType::HEALTH;
  float last = 0.0f;
  switch (part) {
    case BodyType::HEAD:
      last = lastHealthHeadStrength;
      break;
    case BodyType::BODY:
      last = lastHealthBodyStrength;
      break;
    case BodyType::ARMS:
      row = StatusType::ARM_STRENGTH;
      last = lastArmStrength;
      break;
    case BodyType::LEGS:
      row = StatusType::LEG_STRENGTH;
      last = lastLegStrength;
      break;
  }
  const float total = Total(row);
  // The value the row would have if the new part replaced the old one. With total 3, no bonus and
  // last 1, a point of 2 gives 4 and a green row, while 0.5 gives 2.5 and a red one. An equal
  // value counts as green.
  const float v = total + point + WeaponBonus(row) - last;
  SetStar(v, row, false, total <= v);
}

void StatusSystem::HidePredict() {
  // The flag means the preview rows are already cleared, which saves walking six rows again.
  // SetStar lowers it before drawing; a new way of drawing previews must do the same or its stars
  // would stay on screen.
  if (clearing) return;
  clearing = true;
  // Each prediction row is cleared over its own places, however many the others have.
  for (const StarRow* row : {&_GreenarmStrength, &_GreenlegStrength, &_Greenhealth,
                             &_RedarmStrength, &_RedlegStrength, &_Redealth}) {
    for (const auto& image : *row) Enable(image, false);
  }
}

// ---- Drawing -----------------------------------------------------------------------------

const StarRow* StatusSystem::Images(StatusType row, bool show, bool increase) const {
  // `show` decides first; `increase` matters just for choosing between the green and red preview
  // rows.
  switch (row) {
    case StatusType::ARM_STRENGTH:
      return show ? &_armStrength : increase ? &_GreenarmStrength : &_RedarmStrength;
    case StatusType::LEG_STRENGTH:
      return show ? &_legStrength : increase ? &_GreenlegStrength : &_RedlegStrength;
    case StatusType::HEALTH:
      return show ? &_health : increase ? &_Greenhealth : &_Redealth;
    case StatusType::NONE:
      break;
  }
  return nullptr;
}

void StatusSystem::SetStar(float point, StatusType row, bool show, bool increase) {
  // Lowered before anything else, so the HidePredict call below really clears and a preview drawn
  // here can be cleared later.
  clearing = false;
  const StarRow* images = Images(row, show, increase);
  if (images == nullptr) return;
  const Row r = RowOf(row);
  // Drawing the real row records its whole stars, which DrawRed later uses as its upper limit, and
  // removes any preview lying over the old value.
  if (show) {
    *r.shownWholeStars = Whole(point);
    HidePredict();
  }
  if (point <= 0.0f) {
    // A row driven to nothing keeps the half star of the shown rows in its first place.
    if (!images->empty()) Show(images->front(), halfStar);
    return;
  }
  if (show) {
    DrawShown(*images, point);
  } else if (increase) {
    DrawGreen(*images, point);
  } else {
    DrawRed(*images, point, *r.shownWholeStars);
  }
}

void StatusSystem::DrawShown(const StarRow& images, float point) const {
  const int places = static_cast<int>(images.size());
  const int full = FullPlaces(point, places);
  for (int i = 0; i < places; ++i) {
    const auto& image = images[static_cast<size_t>(i)];
    if (i < full) {
      Show(image, fullStar);
      Pop(image);  // every redraw pops every full star again
    } else {
      // This also hides the place that a half star may need, so the half star is drawn after the
      // loop.
      Enable(image, false);
    }
  }
  if (HalfPlace(point, places, full)) {
    Show(images[static_cast<size_t>(full)], halfStar);
    Pop(images[static_cast<size_t>(full)]);
  }
}

// Draws the whole predicted value in green from the first place on, not just the gain, and without
// the pop of the shown row.
void StatusSystem::DrawGreen(const StarRow& images, float point) const {
  const int places = static_cast<int>(images.size());
  const int full = FullPlaces(point, places);
  for (int i = 0; i < places; ++i) {
    if (i < full)
      Show(images[static_cast<size_t>(i)], greenStar);
    else
      Enable(images[static_cast<size_t>(i)], false);
  }
  if (HalfPlace(point, places, full)) Show(images[static_cast<size_t>(full)], greenHalfStar);
}

void StatusSystem::DrawRed(const StarRow& images, float point, int shownWholeStars) const {
  const int places = static_cast<int>(images.size());
  const int full = FullPlaces(point, places);
  // Over the stars the row shows now, the ones the injection would take away turn red.
  const int shown = std::clamp(shownWholeStars, 0, places);
  for (int i = 0; i < shown; ++i) {
    // With 4 stars shown and a predicted 2.5, places 0 and 1 stay clear, 2 and 3 turn red, and the
    // step after the loop makes place 2 a red half star.
    if (i < Whole(point))
      Enable(images[static_cast<size_t>(i)], false);
    else
      Show(images[static_cast<size_t>(i)], redStar);
  }
  if (HalfPlace(point, places, full)) Show(images[static_cast<size_t>(full)], redHalfStar);
}

// Changes the picture alone: the total, the bonus and the remembered points stay as they are.
void StatusSystem::HideStar(StatusType row) {
  const StarRow* images = Images(row, true, true);
  if (images == nullptr) return;
  for (const auto& image : *images) Enable(image, false);
  if (!images->empty()) Show(images->front(), halfStar);
}

// ---- Weapon ------------------------------------------------------------------------------

void StatusSystem::Weapon() {
  if (isWeaponClicked) return;
  isWeaponClicked = true;
  if (engine::Image* image = weaponButton.Get()) {
    // Saved before it is overwritten, so OnWeaponVideoEnded can put the button's own colour back.
    weaponButtonColour_ = image->color;
    image->color = clickedWeaponButton;
  }
  if (GameController::Level() == kFreeWeaponLevel) {
    WeaponReward();
    return;
  }
  // Raised before the call, so an outcome reported from inside it would still be recognised as the
  // weapon's.
  rechargerReward = true;
  engine::Ads::Get().ShowRewardedVideo(kWeaponVideo);
}

void StatusSystem::OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward) {
  // The reward event is shared by every placement: only the weapon's own video pays the weapon.
  if (rechargerReward && reward.placement == kWeaponVideo) WeaponReward();
}

void StatusSystem::OnWeaponVideoEnded(const std::string& placement) {
  if (!rechargerReward || placement != kWeaponVideo) return;
  rechargerReward = false;
  // After a paid reward the button stays pressed and coloured, which keeps Weapon from running
  // again.
  if (rewardEarned) return;
  // Closed early or failed: the button can be pressed again, in its own colour.
  isWeaponClicked = false;
  if (engine::Image* image = weaponButton.Get()) image->color = weaponButtonColour_;
}

void StatusSystem::WeaponReward() {
  // The free level and the video both end here, and this flag lets the reward through once.
  if (rewardEarned) return;
  rewardEarned = true;
  if (engine::Animator* animator = _animator.Get()) animator->Play("Weapon");
  if (engine::ParticleSystem* effect = _particleSystem.Get()) effect->Play();
  // One draw picks both the bonus and the weapon: 1 takes _weapons[1] and the WeaponType of value
  // 2. If the list is too short for the draw, the bonuses stay unchanged but the weapon is still
  // set.
  const int a = engine::Random::Range(0, 3);
  if (a < static_cast<int>(_weapons.size())) {
    const WeaponData& bonus = _weapons[static_cast<size_t>(a)];
    weaponArm = bonus.armStrength;
    weaponLeg = bonus.legStrength;
    weaponHealth = bonus.health;
  }
  for (const StatusType row : {StatusType::ARM_STRENGTH, StatusType::LEG_STRENGTH,
                               StatusType::HEALTH}) {
    // A row without a bonus would look the same, so it is not redrawn and does not pop.
    if (WeaponBonus(row) > 0.0f) SetStar(Total(row) + WeaponBonus(row), row, true, true);
  }
  if (BodyDataController* controller = _bodyDataController.Get())
    controller->SetWeaponType(static_cast<WeaponType>(a + 1));
  // Raised after the type is set, so a listener that asks for the weapon finds the new one.
  Player::WeaponShow.Raise();
  if (GameController::Level() == kFreeWeaponLevel) {
    if (Introduction* hints = Introduction::Instance()) hints->Next();
  }
}

// ---- The way into the fight --------------------------------------------------------------

bool StatusSystem::InLevelInterstitialDue(const InLevelInterstitialInputs& in) {
  // Every condition has to hold. The start level counts from one and the level index from zero: a
  // start level of 3 refuses index 1, since 3 > 2, and accepts index 2. The tutorial is refused
  // whatever the settings say. An injection setting of 2 needs at least 2 potions used.
  if (!in.presence) return false;
  const bool timerHolds =
      in.timer <= static_cast<double>(in.secondsSinceLast) || in.level == kTimerFreeLevel;
  if (!timerHolds) return false;
  if (in.startLevel > static_cast<double>(in.level) + 1.0 || in.level == kTutorialLevel)
    return false;
  return in.injections <= static_cast<double>(in.mutatedParts);
}

void StatusSystem::GoToFight() {
  // The first press decides; a press while the interstitial plays or the body leaves would
  // show a second one or close the cut-out twice.
  if (fightPressed_) return;
  fightPressed_ = true;
  InLevelInterstitialInputs in;
  in.presence = DVR::INLEVEL_IS_PRESENCE();
  in.timer = DVR::INLEVEL_IS_TIMER();
  in.startLevel = DVR::INLEVEL_IS_STARTLEVEL();
  in.injections = DVR::INLEVEL_IS_INJECTIONS();
  in.level = GameController::Level();
  in.secondsSinceLast = LevelAnalytics::InjectionTimerCheck();
  const Player* player = _player.Get();
  in.mutatedParts = player != nullptr ? player->GetCountPotionUsed() : 0;
  engine::Ads& ads = engine::Ads::Get();
  if (InLevelInterstitialDue(in) && ads.IsInterstitialAvailable()) {
    // Set before the call, so an outcome that arrives during it is not ignored. From here the
    // fight waits for one of the three interstitial events.
    awaitingInterstitial_ = true;
    ads.ShowInterstitial(kInterstitial);
    return;
  }
  NextScene();
}

// A failed ad must not hold the player back. The flag filters out interstitials this screen did
// not ask for, and lowering it makes the first outcome the one that counts.
void StatusSystem::ShowIfFailed(const std::string&) {
  if (!awaitingInterstitial_) return;
  awaitingInterstitial_ = false;
  NextScene();
}

void StatusSystem::Succeeded(const std::string&) {
  if (!awaitingInterstitial_) return;
  awaitingInterstitial_ = false;
  NextScene();
  // Called on success alone; after a failure or an early close the time GoToFight checks is left
  // as it was.
  LevelAnalytics::InjectionTimerSet();
}

void StatusSystem::NextScene() {
  // Keeps the closing animation and the delayed cut-out to a single run, whichever path arrives
  // first.
  if (leaving_) return;
  leaving_ = true;
  if (engine::Animator* animator = _animator.Get()) animator->Play("Start");
  // The delay gives the animation time before the transition. The cut-out is looked up when the
  // wait ends, so one that has gone by then is skipped.
  WaitExtension::Wait(this, kLeaveDelay, [this] {
    if (CutOut* cutOut = _CutOut.Get()) cutOut->DoTransit();
  });
}

}  // namespace game
