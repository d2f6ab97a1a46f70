#include "game/lab/glass_manager.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "game/frame/game_controller.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"

namespace game {
namespace {

constexpr int kTutorialLevel = 0;

[[nodiscard]] bool UnlockAllPotions() {
  return GameController::Test() && GameController::UnlockAllPotions();
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------------------

void GlassManager::Awake() {
  lastPotionIndex = -1;
  // The tutorial's two potions are unlocked before the shelf is set up.
  if (GameController::Level() == kTutorialLevel) {
    SetUnlockSetter(Index(MutatedParts::IRONMAN));
    SetUnlockSetter(Index(MutatedParts::HULK));
  }
  Potions();
}

void GlassManager::Start() {
  _index = GameController::Level();
  SetLevel();
}

void GlassManager::OnEnable() {
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.Subscribe(
      [this](const engine::AdReward& reward) { OnRewardedVideoAdRewardedEvent(reward); }, this);
  ads.rewardedVideoClosed.Subscribe([this](const std::string& p) { OnVideoEnded(p); }, this);
  ads.rewardedVideoFailed.Subscribe([this](const std::string& p) { OnVideoEnded(p); }, this);
}

void GlassManager::OnDisable() {
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.UnsubscribeAll(this);
  ads.rewardedVideoClosed.UnsubscribeAll(this);
  ads.rewardedVideoFailed.UnsubscribeAll(this);
}

void GlassManager::OnDestroy() {
  if (engine::Button* fight = button.Get()) engine::Tweens::Kill(&fight->transform());
}

// ---- Set-up ------------------------------------------------------------------------------

void GlassManager::Potions() {
  const engine::GameObject* slotTemplate = potion.Get();
  engine::GameObject* content = parentPotions.Get();
  if (slotTemplate == nullptr || content == nullptr) return;
  engine::World& world = engine::World::Current();
  for (const PotionDataSetter& record : poisonData) {
    engine::GameObject* slot = world.Instantiate(*slotTemplate, transform().position(),
                                                 glm::quat(1, 0, 0, 0), &content->transform());
    Poison* vial = nullptr;
    if (slot->transform().childCount() > 0)
      vial = slot->transform().GetChild(0).gameObject().GetComponent<Poison>();
    if (vial != nullptr) vial->SetPoison(record);
    glasses.emplace_back(vial);
  }
}

void GlassManager::SetLevel() {
  const int open = _index > 22 ? 21 : std::clamp(_index + 2, 0, 21);
  Setup(open);
}

void GlassManager::Setup(int index) {
  potionIndex = index;
  const bool bossLevel = GameController::IsBonusLevel(_index);
  for (int slot = 0; slot < static_cast<int>(glasses.size()); ++slot)
    SetUpSlot(slot, index, bossLevel);
  if (_index == kTutorialLevel) return;
  // A shelf shorter than the level's reach shows its last slot.
  const int last = std::min(index, static_cast<int>(glasses.size())) - 1;
  engine::ScrollView* scroll = _scroll.Get();
  engine::RectTransform* holder = GetPotion(last);
  if (scroll != nullptr && holder != nullptr) scroll->SelectElement(holder->transform());
}

void GlassManager::SetUpSlot(int slot, int open, bool bossLevel) {
  Poison* vial = glasses[static_cast<size_t>(slot)].Get();
  if (vial == nullptr) return;
  vial->SetIsInfinite(bossLevel);
  if (UnlockAllPotions() || SavedUnlocked(Index(vial->GetMutation()))) {
    // A potion unlocked for good (bought, earned, or unlocked in the book or on the win screen)
    // opens its vial whatever the level's slot count.
    vial->Unlocked(false);
    return;
  }
  // Beyond the open slots, or beyond the price list (not for sale): locked.
  if (slot >= open || !HasPrice(slot)) {
    vial->Locked(false);
    return;
  }
  const int price = poisonCoins[static_cast<size_t>(slot)];
  vial->SetColor();
  vial->Purchased(false, price);
  vial->MoneySpriteChange(GameController::Coin() >= price);
}

bool GlassManager::SavedUnlocked(int number) {
  const std::string key = saved::UnlockKey(number);
  const engine::KeyValueStore& store = engine::Store();
  // Only 1 means unlocked; anything else is read as locked (and reported), so the vial can be
  // bought or earned again rather than being left in no state at all. "1" and 1.0 are 1.
  const std::optional<int> value = saved::ReadInt(store, key, saved::kAnyInt);
  if (!value || *value == 1) return value.has_value();
  if (*value != 0)
    std::fprintf(stderr, "saved \"%s\" = %d is neither 0 nor 1; the potion counts as locked\n",
                 key.c_str(), *value);
  return false;
}

void GlassManager::SetPoisons(const UnlockPoisonData& unlock) {
  const engine::KeyValueStore& store = engine::Store();
  for (size_t i = 0; i < glasses.size() && i < unlock.poisons.size(); ++i) {
    Poison* vial = glasses[i].Get();
    if (vial == nullptr || !unlock.poisons[i]) continue;
    // This variant keys the unlock by slot, not by potion.
    const std::string key = saved::UnlockKey(static_cast<int>(i));
    if (UnlockAllPotions()) {
      vial->Unlocked(false);
    } else if (!store.HasKey(key)) {
      if (HasPrice(static_cast<int>(i))) vial->Purchased(false, poisonCoins[i]);
    } else if (store.GetInt(key) == 1) {
      vial->Unlocked(false);
    }
    if (GameController::Test() && GameController::RemoveIcon()) vial->Hide();
  }
}

bool GlassManager::HasPrice(int slot) const {
  return slot >= 0 && slot < static_cast<int>(poisonCoins.size());
}

// ---- Purchases and rewarded unlocks ------------------------------------------------------

void GlassManager::CanBuyCheck() {
  if (potionIndex == 0) return;
  const int coins = GameController::Coin();
  for (int slot = 0; slot < potionIndex && slot < static_cast<int>(glasses.size()); ++slot) {
    Poison* vial = glasses[static_cast<size_t>(slot)].Get();
    if (vial == nullptr || !vial->IsLocked() || !HasPrice(slot)) continue;
    vial->MoneySpriteChange(coins >= poisonCoins[static_cast<size_t>(slot)]);
  }
}

void GlassManager::WatchRewardedVideo(int index, Poison* poisonT) {
  poisonTemp = poisonT;
  lastPotionIndex = index;
  if (GameController::Test() && !GameController::Ads()) {
    if (poisonT != nullptr) poisonT->Unlocked(true);
    SetUnlockSetter(index);
    lastPotionIndex = -1;
    return;
  }
  const MutatedParts animal = poisonT != nullptr ? poisonT->GetMutation() : AnimalAt(index);
  pendingPlacement_ = "PotionsRewardedVideo_" + std::string(ToString(animal));
  engine::Ads::Get().ShowRewardedVideo(pendingPlacement_);
}

void GlassManager::SetUnlockSetter(int index) {
  engine::Store().SetInt(saved::UnlockKey(index), 1);
}

void GlassManager::OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward) {
  // The reward event is shared by every placement: only the shelf's own video pays the vial,
  // so a weapon video never unlocks a potion whose own video was closed early.
  if (lastPotionIndex == -1 || reward.placement != pendingPlacement_) return;
  if (Poison* waiting = poisonTemp.Get()) waiting->Unlocked(true);
  SetUnlockSetter(lastPotionIndex);
  ClearPending();
}

void GlassManager::OnVideoEnded(const std::string& placement) {
  // A closed video's reward, if it earned one, was delivered just before its close.
  if (lastPotionIndex != -1 && placement == pendingPlacement_) ClearPending();
}

void GlassManager::ClearPending() {
  poisonTemp = nullptr;
  lastPotionIndex = -1;
  pendingPlacement_.clear();
}

// ---- For the input, the hints and the lab mutant -----------------------------------------

engine::RectTransform* GlassManager::GetPotion(int index) const {
  if (index < 0 || index >= static_cast<int>(glasses.size())) return nullptr;
  const Poison* vial = glasses[static_cast<size_t>(index)].Get();
  const engine::GameObject* holder = vial != nullptr ? vial->gameObject().parentObject() : nullptr;
  return holder != nullptr ? holder->GetComponent<engine::RectTransform>() : nullptr;
}

void GlassManager::ShowButton() {
  engine::Button* fight = button.Get();
  if (fight == nullptr) return;
  if (auto* image = fight->gameObject().GetComponent<engine::Image>()) {
    image->raycastTarget = true;
    image->sprite = interactableSprite;
  }
  // The pop plays on every call, also when the look does not change.
  engine::Transform& rect = fight->transform();
  engine::Tweens::Kill(&rect);
  engine::DOScale(rect, kButtonPopScale, kButtonPopSeconds)
      .SetEase(engine::Ease::OutElastic)
      .From(glm::vec3(kButtonPopFrom));
}

void GlassManager::HideButton() {
  engine::Button* fight = button.Get();
  if (fight == nullptr) return;
  if (auto* image = fight->gameObject().GetComponent<engine::Image>()) {
    image->raycastTarget = false;
    image->sprite = UninteractableSprite;
  }
}

engine::Transform* GlassManager::NextTutorial() {
  for (const auto& vial : glasses)
    if (Poison* v = vial.Get()) v->SetSelect(true);
  if (tutorialIndex >= static_cast<int>(tutorial.size())) return nullptr;
  const int slot = tutorial[static_cast<size_t>(tutorialIndex++)];
  if (slot < 0 || slot >= static_cast<int>(glasses.size())) return nullptr;
  Poison* vial = glasses[static_cast<size_t>(slot)].Get();
  if (vial == nullptr) return nullptr;
  vial->SetSelect(false);
  return &vial->transform();
}

}  // namespace game
