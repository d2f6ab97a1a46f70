/*
 * Runs a book of characters shown in a carousel, where entries are unlocked and upgraded for coins
 * or rewarded videos. Three models serve all the entries: a swipe goes through Change, which picks
 * a slot, dresses its model and moves it under the coming entry. ShowData scales the selected item
 * and calls Predict, which draws the stars and lets Check set up the button and the flags that
 * Upgrade reads. Unlocks and book levels live in the store, so after a change Predict is run again
 * to show it. Video requests are remembered in pendingVideo_ and pendingEntry_ until an event or
 * the closing of the book clears them.
 */
#include "game/progression/poke_dex_character.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/frame/dvr.h"
#include "game/frame/on_launch.h"
#include "game/frame/saved_reader.h"
#include "game/frame/saved_values.h"

namespace game {
namespace {

constexpr glm::vec3 kFacing{0.0f, 180.0f, 0.0f};
constexpr float kOpenFrom = 0.3f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kRestScale = 0.6f;  // a carousel item that is no longer selected

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The models stand on the book's own layer, which only the book's camera draws.
void SetLayerRecursively(engine::GameObject& object, int layer) {
  // The whole subtree is walked because setting the layer on the root is not relied on to reach
  // the children.
  object.SetLayer(layer);
  for (const std::unique_ptr<engine::GameObject>& child : object.transform().children())
    SetLayerRecursively(*child, layer);
}

}  // namespace

// ---- The book-level table ----

float PokeDexCharacter::ArmBonus(int bookLevel) {
  // Arms gain half a star at levels 1 and 3 and legs at 2 and 4, so each step up to level 4
  // improves exactly one of the two rows.
  switch (bookLevel) {
    case 1:
    case 2:
      return 0.5f;
    case 3:
    case 4:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float PokeDexCharacter::LegBonus(int bookLevel) {
  switch (bookLevel) {
    case 2:
    case 3:
      return 0.5f;
    case 4:
      return 1.0f;
    default:
      return 0.0f;
  }
}

// With initialPrice 100, entry 3 has the base 250 and costs 250 at level 0, 300 at level 1 and 400
// at level 3. Level 2 has no coin price because it is paid with a video, and neither has any level
// outside these, so a caller must tell the top level apart itself.
std::optional<int> PokeDexCharacter::CoinPrice(int initialPrice, int entry, int bookLevel) {
  const int base = initialPrice + 50 * entry;
  switch (bookLevel) {
    case 0:
      return base;
    case 1:
      return base + 50;
    case 3:
      return base + 150;
    default:
      return std::nullopt;
  }
}

std::string PokeDexCharacter::LevelUnlockText(int entry) {
  return "\u89E3\u9501 \u5173\u5361   " + std::to_string(entry);
}

// ---- Lifecycle ----

void PokeDexCharacter::Awake() {
  levelIndex = saved::ReadLevel(engine::Store());
  // IsUnlocked tests whether a key exists, so writing these two on each Awake makes both animals
  // count as unlocked even with an empty store.
  engine::Store().SetInt(saved::UnlockKey(Index(MutatedParts::IRONMAN)), 1);
  engine::Store().SetInt(saved::UnlockKey(Index(MutatedParts::HULK)), 1);
}

void PokeDexCharacter::OnEnable() {
  // The models must exist before the rest of the setup. Show makes them on the first opening that
  // finds a template and reuses them afterwards.
  Show();
  // Every registration is removed first, so opening the book again never adds a second one.
  if (engine::ScrollView* carousel = _magnetic.Get()) {
    carousel->onSwipeForward.UnsubscribeAll(this);
    carousel->onSwipeBack.UnsubscribeAll(this);
    carousel->onSwipeForward.Subscribe([this] { ForwardChange(); }, this);
    carousel->onSwipeBack.Subscribe([this] { BackChange(); }, this);
  }
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.UnsubscribeAll(this);
  ads.rewardedVideoClosed.UnsubscribeAll(this);
  ads.rewardedVideoFailed.UnsubscribeAll(this);
  ads.rewardedVideoRewarded.Subscribe(
      [this](const engine::AdReward& reward) { OnRewardedVideoAdRewardedEvent(reward); }, this);
  ads.rewardedVideoClosed.Subscribe([this](const std::string& p) { ForgetVideo(p); }, this);
  ads.rewardedVideoFailed.Subscribe([this](const std::string& p) { ForgetVideo(p); }, this);

  // Read again because the player may have advanced since Awake. It must come before ShowData,
  // whose lock check compares the entry with levelIndex.
  levelIndex = saved::ReadLevel(engine::Store());
  if (OnIntroductionLevel()) {
    SetActive(tapTutorial, false);
    SetActive(upgradeTutorial, true);
  }
  // The entry the carousel rests on is shown at once, not only after the first swipe.
  ShowData();
}

void PokeDexCharacter::OnDisable() {
  if (engine::ScrollView* carousel = _magnetic.Get()) {
    carousel->onSwipeForward.UnsubscribeAll(this);
    carousel->onSwipeBack.UnsubscribeAll(this);
  }
  // With no current world the method ends here, before the ad service is reached.
  if (engine::World::TryCurrent() == nullptr) return;
  engine::Ads& ads = engine::Ads::Get();
  ads.rewardedVideoRewarded.UnsubscribeAll(this);
  ads.rewardedVideoClosed.UnsubscribeAll(this);
  ads.rewardedVideoFailed.UnsubscribeAll(this);
  // A video still on its way when the book closes pays nothing.
  pendingVideo_.clear();
  pendingEntry_ = -1;
}

// ---- Opening and closing ----

void PokeDexCharacter::Show() {
  SetActive(_input, false);
  MakeModels();
  if (engine::Light* light = _light.Get()) light->intensity = kOpenLight;
  if (engine::RectTransform* rect = _rect.Get()) {
    // A closing tween may still run. Left alone it would keep shrinking the rectangle, and its
    // completion would deactivate the book just opened.
    engine::Tweens::Kill(rect);
    rect->transform().SetLocalScale(glm::vec3(kOpenFrom));
    engine::DOScale(rect->transform(), 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(rect, &rect->gameObject());
  }
}

void PokeDexCharacter::Hide() {
  if (engine::Light* light = _light.Get()) light->intensity = kClosedLight;
  // The callback runs after the closing tween, when the book may already be destroyed. It
  // therefore holds a Ref and tests it instead of capturing `this`.
  engine::Ref<PokeDexCharacter> self(this);
  const auto closed = [self] {
    PokeDexCharacter* book = self.Get();
    if (book == nullptr) return;
    book->gameObject().SetActive(false);
    SetActive(book->_input, true);
    if (book->OnIntroductionLevel()) {
      if (engine::GameObject* hint = book->upgradeTutorial.Get()) {
        // Hides the hint's parent, and with it the whole group of hints, not just this one.
        if (engine::Transform* group = hint->transform().parent())
          group->gameObject().SetActive(false);
      }
    }
  };
  engine::RectTransform* rect = _rect.Get();
  // Without a rectangle there is nothing to animate, so the closing steps run at once and the
  // input still comes back.
  if (rect == nullptr) {
    closed();
    return;
  }
  engine::Tweens::Kill(rect);
  engine::DOScale(rect->transform(), 0.0f, kCloseSeconds)
      .SetTarget(rect, &rect->gameObject())
      .OnComplete(closed);
}

bool PokeDexCharacter::OnIntroductionLevel() const {
  const int introduction = static_cast<int>(std::lround(DVR::HERODEX_INTRODUCTION()));
  // The saved level is one below the number compared: with an introduction at 4, this holds while
  // the saved level is 3.
  return saved::ReadLevel(engine::Store()) + 1 == introduction;
}

// ---- The models ----

void PokeDexCharacter::MakeModels() {
  // Without entries isInstantiated_ stays false, so a later Show can still make the models.
  if (isInstantiated_ || entryCount() == 0) return;
  if (enemy.Get() == nullptr) {
    if (OnLaunch* holder = OnLaunch::Instance()) enemy = holder->GetChararacter();
  }
  const engine::GameObject* original = enemy.Get();
  if (original == nullptr) return;  // a later Show tries again
  const int layer = gameObject().layer();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* parent = positions[static_cast<size_t>(i)].Get();
    engine::GameObject* model = engine::World::Current().Instantiate(
        *original, parent != nullptr ? &parent->transform() : nullptr);
    model->SetActive(true);
    SetLayerRecursively(*model, layer);
    // Celebrate looks for the model as the item's first child, so it has to sit at index 0 here
    // and in Place.
    model->transform().SetSiblingIndex(0);
    model->transform().SetLocalPosition(_position);
    model->transform().SetLocalEulerAngles(kFacing);
    model->transform().SetLocalScale(glm::vec3(_scale));
    _enemyData[static_cast<size_t>(i)] = model->GetComponent<BodyDataController>();
    // Slots 0 and 1 hold entries 0 and 1, slot 2 the last entry: the one a back swipe reaches.
    const int entry = i < 2 ? WrapEntry(i) : entryCount() - 1;
    // With 9 entries the slots start with entries 0, 1 and 8, which are the selection at 0 and its
    // two neighbours.
    Dress(i, entry);
    slotEntry_[static_cast<size_t>(i)] = entry;
  }
  isInstantiated_ = true;
}

void PokeDexCharacter::Dress(int slotIndex, int entry) {
  BodyDataController* body = slot(slotIndex);
  if (body == nullptr || entry < 0 || entry >= static_cast<int>(_bodyData.size())) return;
  // The data goes on first and the normal material follows for an unlocked entry. A locked one
  // keeps the look that SetBodyClearData leaves.
  body->SetBodyClearData(_bodyData[static_cast<size_t>(entry)].Get());
  if (IsUnlocked(entry)) body->DefaultMaterial();
}

void PokeDexCharacter::Place(int slotIndex, int entry) {
  BodyDataController* body = slot(slotIndex);
  if (body == nullptr || entry < 0 || entry >= static_cast<int>(characters.size())) return;
  engine::RectTransform* item = characters[static_cast<size_t>(entry)].Get();
  if (item == nullptr) return;
  engine::Transform& t = body->transform();
  // Stops a punch that Celebrate may have started on this model, which would otherwise keep
  // changing the scale set below.
  engine::Tweens::Kill(&t);
  // With false the local values are kept rather than the world pose, and the lines below then set
  // them for the new parent.
  t.SetParent(&item->transform(), false);
  t.SetSiblingIndex(0);
  t.SetLocalPosition(_position);
  t.SetLocalEulerAngles(kFacing);
  t.SetLocalScale(glm::vec3(_scale));
}

BodyDataController* PokeDexCharacter::slot(int i) const {
  if (i < 0 || i >= 3) return nullptr;
  return _enemyData[static_cast<size_t>(i)].Get();
}

int PokeDexCharacter::WrapEntry(int value) const {
  const int n = entryCount();
  if (n == 0) return 0;
  // In C++ the remainder of a negative number is negative or zero, hence the second step: with 9
  // entries, -1 becomes 8, and 9 becomes 0.
  return ((value % n) + n) % n;
}

// ---- Swipes ----

void PokeDexCharacter::ForwardChange() {
  Change(+1);
}

void PokeDexCharacter::BackChange() {
  Change(-1);
}

void PokeDexCharacter::Change(int step) {
  if (entryCount() == 0) return;
  // The entry made ready is the neighbour beyond the selected one in the swipe's direction: with 4
  // selected, a forward swipe prepares 5.
  const int entry = WrapEntry(selectedIndex() + step);
  const int slotIndex = SlotFor(entry);
  Dress(slotIndex, entry);
  Place(slotIndex, entry);
  // Recorded last, because SlotFor decides from what the slots held before this swipe.
  slotEntry_[static_cast<size_t>(slotIndex)] = entry;
  if (OnIntroductionLevel()) SetActive(swipeTutorial, false);
}

int PokeDexCharacter::SlotFor(int entry) const {
  // An entry that already has a model keeps its slot, so it does not appear twice.
  for (int i = 0; i < 3; ++i)
    if (slotEntry_[static_cast<size_t>(i)] == entry) return i;
  // Entry e's slot is e mod 3, which keeps the selection and its two neighbours in three
  // different slots while the entry count is a multiple of 3. Where the carousel's ends meet
  // and the count is not, that slot may hold a neighbour still on show; then the slot whose
  // entry is off screen takes the new one.
  const int s = selectedIndex();
  const auto shown = [&](int held) {
    return held == s || held == WrapEntry(s - 1) || held == WrapEntry(s + 1);
  };
  // Take 10 entries with 9 selected and slots holding 9, 7 and 8. Entry 0 prefers slot 0, but that
  // one shows the selected 9, so the search below gives slot 1, whose entry 7 is off screen.
  const int preferred = entry % 3;
  if (!shown(slotEntry_[static_cast<size_t>(preferred)])) return preferred;
  for (int i = 0; i < 3; ++i)
    if (!shown(slotEntry_[static_cast<size_t>(i)])) return i;
  // Reached when all three slots hold entries on show; the preferred slot is then overwritten.
  return preferred;
}

int PokeDexCharacter::slotEntry(int i) const {
  return i >= 0 && i < 3 ? slotEntry_[static_cast<size_t>(i)] : -1;
}

int PokeDexCharacter::selectedIndex() const {
  const engine::ScrollView* carousel = _magnetic.Get();
  return carousel != nullptr ? carousel->selectedIndex() : 0;
}

// ---- The selected entry ----

void PokeDexCharacter::ShowData() {
  const int s = selectedIndex();
  // Comes first so that the stars and the button follow the selection even when its carousel item
  // is missing.
  Predict(s);
  if (engine::RectTransform* previous = last.Get()) {
    engine::Tweens::Kill(previous);
    engine::DOScale(previous->transform(), kRestScale, duration)
        .SetTarget(previous, &previous->gameObject());
  }
  if (s < 0 || s >= static_cast<int>(characters.size())) return;
  engine::RectTransform* item = characters[static_cast<size_t>(s)].Get();
  if (item == nullptr) return;
  // When the book is opened again on the same entry, `previous` and `item` are one object. Killing
  // here, after the shrink was started, leaves just the growing tween.
  engine::Tweens::Kill(item);
  engine::DOScale(item->transform(), toScale, duration)
      .SetEase(ease)
      .SetTarget(item, &item->gameObject());
  last = item;
}

std::optional<MutatedParts> PokeDexCharacter::AnimalOf(int entry) const {
  if (entry < 0 || entry >= entryCount()) return std::nullopt;
  // The head record decides which animal an entry stands for. Without a valid one the entry has no
  // store key, so it reads as locked and at level 0 and cannot be raised.
  const BodyPartsData* head = _MutationsData[static_cast<size_t>(entry)]
                                  ._Parts[static_cast<size_t>(Index(BodyType::HEAD))]
                                  .Get();
  if (head == nullptr || !IsAnimal(head->bodyType.animal)) return std::nullopt;
  return head->bodyType.animal;
}

bool PokeDexCharacter::IsUnlocked(int entry) const {
  const std::optional<MutatedParts> animal = AnimalOf(entry);
  // The presence of the key is what counts; its value is not read.
  return animal && engine::Store().HasKey(saved::UnlockKey(Index(*animal)));
}

int PokeDexCharacter::BookLevel(int entry) const {
  const std::optional<MutatedParts> animal = AnimalOf(entry);
  if (!animal) return 0;
  return saved::ReadInt(engine::Store(), saved::PokeKey(ToString(*animal)), 0,
                        {0, saved::kMaxBookLevel});
}

void PokeDexCharacter::Predict(int entry) {
  // HidePredict returns early while this flag is set, so it must be cleared for the old stars to
  // go.
  clearing = false;
  HidePredict();
  if (entry < 0 || entry >= entryCount()) return;
  const int bookLevel = BookLevel(entry);
  const ActionMutantData& parts = _MutationsData[static_cast<size_t>(entry)];
  // A missing part record counts as 0, so the remaining parts still give a rating.
  const auto value = [&](BodyType type, bool healthRow) {
    const BodyPartsData* record = parts._Parts[static_cast<size_t>(Index(type))].Get();
    if (record == nullptr) return 0.0f;
    return healthRow ? record->bodyType.health : record->bodyType.damage;
  };
  SetStar(health, value(BodyType::HEAD, true) + value(BodyType::BODY, true));
  // At book level 3 the arm bonus is 1.0, so an ARMS damage of 1.5 shows as 2.5 stars. Health gets
  // no bonus from the book level.
  SetStar(armStrength, ArmBonus(bookLevel) + value(BodyType::ARMS, false));
  SetStar(legStrength, LegBonus(bookLevel) + value(BodyType::LEGS, false));
  Check(bookLevel);
}

void PokeDexCharacter::HidePredict() {
  if (clearing) return;
  clearing = true;
  for (const auto* row : {&health, &armStrength, &legStrength}) {
    for (const engine::Ref<engine::Image>& star : *row)
      if (engine::Image* image = star.Get()) image->SetEnabled(false);
  }
}

void PokeDexCharacter::SetStar(const std::vector<engine::Ref<engine::Image>>& images,
                               float value) const {
  const int count = static_cast<int>(images.size());
  if (count == 0) return;
  const auto draw = [&](int i, const engine::SpriteRef& sprite, bool on) {
    engine::Image* image = images[static_cast<size_t>(i)].Get();
    if (image == nullptr) return;
    image->SetEnabled(on);
    if (on) image->sprite = sprite;
  };
  // A value of zero or less still shows half a star, so the row is not blank.
  if (value <= 0.0f) {
    for (int i = 0; i < count; ++i) draw(i, halfStar, i == 0);
    return;
  }
  // The cast cuts off the fraction and min keeps the index inside the row: 2.5 gives two full
  // stars, and 6.3 on five images gives five.
  const int full = std::min(static_cast<int>(value), count);
  for (int i = 0; i < count; ++i) draw(i, fullStar, i < full);
  // Any remainder becomes one half star, so 2.2 and 2.8 look the same. A full row has no image
  // left for it.
  if (value <= static_cast<float>(count) && value - static_cast<float>(full) > 0.0f && full < count)
    draw(full, halfStar, true);
}

// ---- The action button ----

void PokeDexCharacter::Check(int bookLevel) {
  // Upgrade chooses between video and coins from these flags, so what the previous entry left must
  // go before the new state is set.
  unlockWatch = false;
  Rvwatch = false;
  coin = 0;
  const int s = selectedIndex();
  if (IsUnlocked(s)) {
    CheckUnlocked(bookLevel);
  } else {
    CheckLocked(s);
  }
}

void PokeDexCharacter::CheckUnlocked(int bookLevel) {
  SetActive(_notAvailable, false);
  if (engine::Text* unlockText = _levelUnlock.Get()) unlockText->text.clear();
  // The label counts from 1 while the stored level counts from 0, hence the + 1 here and below.
  // The top is tested before the price, because CoinPrice returns nothing in both the top and the
  // video case.
  if (bookLevel < 0 || bookLevel >= kTopLevel) {
    if (engine::Image* button = _purchase.Get()) button->gameObject().SetActive(false);
    SetActive(_maxLevel, true);
    if (engine::Text* label = _level.Get()) label->text = "LEVEL " + std::to_string(kTopLevel + 1);
    return;
  }
  SetActive(_maxLevel, false);
  if (engine::Image* button = _purchase.Get()) button->gameObject().SetActive(true);
  if (engine::Text* label = _level.Get()) label->text = "LEVEL " + std::to_string(bookLevel + 1);
  const std::optional<int> price = CoinPrice(initialPrice, selectedIndex(), bookLevel);
  // Below the top, no price means the step is paid with a video. Rvwatch passes that on to
  // Upgrade.
  if (!price) {
    Rvwatch = true;
    SetButton(upgradeRV);
    if (engine::Text* priceLabel = _levelUpgrade.Get()) priceLabel->gameObject().SetActive(false);
    return;
  }
  ShowPrice(*price);
}

void PokeDexCharacter::ShowPrice(int price) {
  coin = price;
  const CoinData* wallet = _coinData.Get();
  // A wallet holding exactly the price is enough, and a missing wallet counts as too little. This
  // decides the look alone; Upgrade checks the balance again.
  const bool affordable = wallet != nullptr && wallet->GetCoin() >= price;
  if (engine::Text* label = _levelUpgrade.Get()) {
    label->gameObject().SetActive(true);
    label->text = std::to_string(price);
    label->color = affordable ? _upgradeColor : _upgradeDisabledColor;
  }
  SetButton(affordable ? upgradeNormal : upgradeDisabled);
}

void PokeDexCharacter::SetButton(const engine::SpriteRef& sprite) {
  engine::Image* button = _purchase.Get();
  if (button == nullptr) return;
  button->sprite = sprite;
  // The size is taken from the sprite, so it is left alone when there is none.
  if (sprite) button->SetNativeSize();
}

void PokeDexCharacter::CheckLocked(int entry) {
  SetActive(_maxLevel, false);
  engine::Image* button = _purchase.Get();
  engine::Text* price = _levelUpgrade.Get();
  engine::Text* condition = _levelUnlock.Get();
  if (engine::Text* label = _level.Get()) label->text.clear();
  // With levelIndex 4, entries up to 5 offer the unlock video, as long as they are not past
  // kLastLevelUnlock; entry 6 shows its condition instead.
  if (entry <= kLastLevelUnlock && levelIndex + 1 >= entry) {
    if (button != nullptr) button->gameObject().SetActive(true);
    SetButton(unlock);
    SetActive(_notAvailable, false);
    if (price != nullptr) price->gameObject().SetActive(false);
    if (condition != nullptr) condition->text.clear();
    // Tells Upgrade that a tap on this entry asks for the unlock video.
    unlockWatch = true;
    return;
  }
  if (button != nullptr) button->gameObject().SetActive(false);
  SetActive(_notAvailable, true);
  if (condition != nullptr)
    condition->text = entry <= kLastLevelUnlock ? LevelUnlockText(entry) : "Unlock at tournament";
}

void PokeDexCharacter::Upgrade() {
  // One tap is one upgrade, even when the press reaches the button twice in its frame.
  if (engine::Time::frameCount() == upgradeFrame_) return;
  // Recorded before anything else is decided, so a tap that ends up doing nothing also uses up its
  // frame.
  upgradeFrame_ = engine::Time::frameCount();
  const int s = selectedIndex();
  if (Rvwatch || unlockWatch) {
    // A second request while one video is under way would queue a second reward for it.
    if (!pendingVideo_.empty()) return;
    pendingVideo_ = Rvwatch ? kUpgradeVideo : kUnlockVideo;
    // The entry is kept with the request because the player may swipe on before the reward
    // arrives. Both fields are set before the video is requested, so an event raised during that
    // call already finds them.
    pendingEntry_ = s;
    engine::Ads::Get().ShowRewardedVideo(pendingVideo_);
  } else {
    // The price comes from the saved book level, not from what the button last showed. The
    // top level, the video level, a locked entry and a short wallet spend nothing.
    const std::optional<int> price = CoinPrice(initialPrice, s, BookLevel(s));
    CoinData* wallet = _coinData.Get();
    // Leaving here also skips AfterUpgradeTap, so a refused purchase does not move the tutorial
    // on.
    if (!price || !IsUnlocked(s) || wallet == nullptr || wallet->GetCoin() < *price) return;
    wallet->SetCoin(*price);
    Celebrate(s);
    RaiseBookLevel(s);
    // Must follow RaiseBookLevel, since Predict reads the new level from the store for the stars,
    // the label and the next price.
    Predict(s);
  }
  AfterUpgradeTap();
}

void PokeDexCharacter::AfterUpgradeTap() {
  // isSwipeShowed lets the change from the upgrade hint to the swipe hint happen once for this
  // object, however many taps follow.
  if (!OnIntroductionLevel() || isSwipeShowed) return;
  isSwipeShowed = true;
  SetActive(upgradeTutorial, false);
  SetActive(swipeTutorial, true);
}

void PokeDexCharacter::RaiseBookLevel(int entry) {
  const std::optional<MutatedParts> animal = AnimalOf(entry);
  if (!animal) return;
  // The key is built from the animal and not from the entry's index, so reordering the entries
  // keeps the saved levels with their animals.
  const std::string key = saved::PokeKey(ToString(*animal));
  const int bookLevel = saved::ReadInt(engine::Store(), key, 0, {0, saved::kMaxBookLevel});
  // A damaged value above the top is left for the player to keep, never raised further.
  if (bookLevel < kTopLevel) engine::Store().SetInt(key, std::max(bookLevel, 0) + 1);
}

void PokeDexCharacter::Celebrate(int entry) {
  // Played before the checks below, so the effect shows even when the item or its model cannot be
  // found.
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Play();
  if (entry < 0 || entry >= static_cast<int>(characters.size())) return;
  engine::RectTransform* item = characters[static_cast<size_t>(entry)].Get();
  if (item == nullptr) return;
  engine::Transform* model =
      item->transform().childCount() > 0 ? &item->transform().GetChild(0) : nullptr;
  // The animator is looked up two levels down: the item's first child is the model, and the
  // model's first child carries the rig.
  engine::Transform* rig =
      model != nullptr && model->childCount() > 0 ? &model->GetChild(0) : nullptr;
  if (rig == nullptr) return;
  if (engine::Animator* animator = rig->gameObject().GetComponent<engine::Animator>())
    animator->Play(kRoarState, 0, 0.0f);
  // The model puffs up for a moment with its cheer.
  engine::Tweens::Kill(model);
  // A punch stopped halfway leaves an odd scale, so the normal one is restored before the next
  // starts. The punch is 15 percent of _scale.
  model->SetLocalScale(glm::vec3(_scale));
  engine::DOPunchScale(*model, glm::vec3(0.15f * _scale), 0.5f)
      .SetTarget(model, &model->gameObject());
}

void PokeDexCharacter::UnlockEntry(int entry) {
  const std::optional<MutatedParts> animal = AnimalOf(entry);
  if (!animal) return;
  // Written before the models are touched, so the entry is unlocked even when it has no model at
  // the moment.
  engine::Store().SetInt(saved::UnlockKey(Index(*animal)), 1);
  Celebrate(entry);
  for (int i = 0; i < 3; ++i) {
    // Only slots that hold this entry now are revealed. A model that takes the entry later is
    // handled by Dress, which reads the key.
    if (slotEntry_[static_cast<size_t>(i)] != entry) continue;
    if (BodyDataController* body = slot(i)) body->DefaultMaterial();
  }
}

void PokeDexCharacter::OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward) {
  // The reward event comes for every placement; only the video this book asked for pays, and
  // only once.
  if (pendingVideo_.empty() || reward.placement != pendingVideo_) return;
  // Copied out and cleared before anything is granted, so a repeated event finds no request and
  // pays nothing.
  const std::string placement = pendingVideo_;
  const int entry = pendingEntry_;
  pendingVideo_.clear();
  pendingEntry_ = -1;
  if (placement == kUpgradeVideo) {
    // The level is read again when the reward arrives. Only level 2 is paid with a video, so at
    // any other level nothing is raised.
    if (BookLevel(entry) == 2) {
      Celebrate(entry);
      RaiseBookLevel(entry);
    }
  } else if (!IsUnlocked(entry)) {
    UnlockEntry(entry);
  }
  // Uses the selection rather than the rewarded entry, because the player may be looking at
  // another one by now.
  Predict(selectedIndex());
}

void PokeDexCharacter::ForgetVideo(const std::string& placement) {
  // Events for other placements leave the request alone. After a reward the field is already
  // empty, so the close event that follows changes nothing.
  if (placement == pendingVideo_) {
    pendingVideo_.clear();
    pendingEntry_ = -1;
  }
}

}  // namespace game
