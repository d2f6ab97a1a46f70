// The fighter's side of the runner course: pick-ups and coins met on the track, the pick-up
// bar and the three size levels that grow the fighter and its stars for the duel, the
// fighter's own sounds, and the weapons' bonus at set-up.

#include "engine/core/world.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/fight/character.h"
#include "game/fight/character_animate.h"
#include "game/fight/course_rules.h"
#include "game/fight/item.h"
#include "game/fight/weapon_system.h"
#include "game/frame/audio_manager.h"
#include "game/presentation/canvas_controller.h"

namespace game {
namespace {

// Turns what the fighter touches on the track into size, stars, sound and vibration. A trigger
// contact is sorted by tag; good and bad items go to PickUp, which moves the count, redraws the
// bar and hands the level worked out from the fill to LevelChange. LevelUP reaches LevelChange
// too, from a counter of its own. lastLevel is the state they share: it keeps a level from being
// applied twice in a row, and it chooses the feedback in LevelBasedDestination. MakeSoundSources
// has to run before Play has any sources to start.
constexpr float kSizeSeconds = 0.5f;
constexpr float kStarPopSeconds = 0.35f;

void PlayIfSet(const engine::Ref<engine::ParticleSystem>& particles) {
  if (engine::ParticleSystem* p = particles.Get()) p->Play();
}

void Hide(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.Get(); o != nullptr && o->activeSelf()) o->SetActive(false);
}

}  // namespace

// ---- Contact ---------------------------------------------------------------------------------

void Character::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Item")) {
    // Scoring and the "Pick" sound need the Item component as well as the tag; the light haptic
    // below follows from the tag alone.
    if (const Item* item = object.GetComponent<Item>()) {
      switch (item->ItemType) {
        case ItemType::GOOD:
          PickUp(true);
          object.SetActive(false);
          break;
        case ItemType::BAD:
          PickUp(false);
          object.SetActive(false);
          break;
        case ItemType::Coin:
          // Unlike the other two kinds, a coin stays active here, because its flight has to be
          // seen; CoinFlight switches it off when the flight ends.
          CoinFlight(object);
          if (CanvasController* canvas = _canvas.Get()) canvas->IncreaseCoin();
          break;
      }
      if (AudioManager* audio = AudioManager::Instance()) audio->Play("Pick");
    }
    engine::Haptics::PlayPreset(engine::HapticPreset::LightImpact);
  } else if (object.CompareTag("Obstacle")) {
    engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("Wall");
  }
}

void Character::CoinFlight(engine::GameObject& coin) {
  PlayIfSet(_yellowParticle);
  // With its box off, the coin cannot trigger another contact through it while it flies.
  if (auto* box = coin.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  engine::Transform& t = coin.transform();
  // All targets are measured from this one reading, since the position changes once the tweens
  // run. From y = 1 the coin rises to 2.5 in 0.4 s, then the delayed tween takes it down to 0 by
  // 1.0 s.
  const glm::vec3 p = t.position();
  const float side = engine::Random::Range(0, 2) == 0 ? 0.5f : -0.5f;
  engine::DOMoveX(t, p.x + 1.0f, 0.5f);
  engine::DOMoveZ(t, p.z + side, 0.5f);
  engine::DOMoveY(t, p.y + 1.5f, 0.4f);
  engine::DOMoveY(t, p.y - 1.0f, 0.6f)
      .SetDelay(0.4f)
      .OnComplete([flying = engine::Ref<engine::GameObject>(&coin)] {
        // The coin may be gone by the time the tween ends, so it is looked up again through the
        // reference.
        if (engine::GameObject* c = flying.Get()) c->SetActive(false);
      });
}

// ---- Pick-ups and size levels ----------------------------------------------------------------

void Character::PickUp(bool increase) {
  // The bar holds three thirds of pickUpTotal each: a total of 3 gives a cap of 9.
  const int cap = static_cast<int>(3.0f * pickUpTotal);
  if (increase) {
    PlayIfSet(_pickUp);
    // A good item on a full bar still shows its particles, but the bar, the punch and the level
    // are left alone.
    if (pickUpIndex >= cap) return;
    ++pickUpIndex;
  } else {
    if (pickUpIndex > 0) --pickUpIndex;
    PlayIfSet(_BadItem);
  }
  const float fill = PickUpFill(pickUpIndex, pickUpTotal);
  if (CanvasController* canvas = _canvas.Get()) canvas->PickUpProgress(fill);
  if (engine::GameObject* body = _player.Get()) {
    // Rewinding first puts the body back to its starting scale, so pick-ups in quick succession do
    // not punch from a half-finished one.
    engine::TweenManager::Current().Rewind(&body->transform());
    engine::DOPunchScale(body->transform(), glm::vec3(0.2f), 0.3f, 1, 2.0f);
  }
  LevelChange(SizeLevelForFill(fill));
}

// Applies a size level once, on the change to it. A repeated level or one outside 1 to 3 is only
// recorded, so going from 3 to 4 and back to 3 applies level 3 again. Scale, stat stars and sound
// change for every fighter type; the run clips and the visible stars are for the Player only.
void Character::LevelChange(int _level) {
  if (_level == lastLevel || _level < 1 || _level > 3) {
    lastLevel = _level;
    return;
  }
  engine::Haptics::SetFallbackPreset(engine::HapticPreset::LightImpact);
  const bool player = type == CharacterType::Player;
  CharacterAnimate* animate = player ? _animation.Get() : nullptr;
  if (_level == 3) {
    engine::DOScale(transform(), 2.5f, kSizeSeconds);
    if (animate != nullptr) animate->RunLevel3();
    SetDamageStar(tempPointLeg + 0.5f, BodyType::LEGS);
    SetDamageStar(tempPointHand + 0.5f, BodyType::ARMS);
    SetHealthStar(healthStar + 1.0f);
    Play("Big");
  } else if (_level == 2) {
    engine::DOScale(transform(), 2.0f, kSizeSeconds);
    if (animate != nullptr) animate->RunLevel2();
    SetDamageStar(tempPointHand + 0.5f, BodyType::ARMS);
    SetHealthStar(healthStar + 0.5f);
    Play("Medium");
  } else {
    // Level 1 is also where a drop from level 2 lands: it passes the plain arm and health values
    // without a bonus and silences the level sound.
    engine::DOScale(transform(), 1.5f, kSizeSeconds);
    if (animate != nullptr) animate->Run();
    SetDamageStar(tempPointHand, BodyType::ARMS);
    SetHealthStar(healthStar);
    StopAudio();
  }
  if (player) ShowStars(_level);
  lastLevel = _level;
}

void Character::ShowStars(int level) {
  if (level == 3) {
    if (engine::GameObject* star = bigStar.Get()) PopStar(*star);
    // A jump straight from level 1 to 3 skips the medium star's own pop, so it is switched on here
    // without one.
    if (engine::GameObject* star = medStar.Get(); star != nullptr && !star->activeSelf())
      star->SetActive(true);
  } else if (level == 2) {
    if (engine::GameObject* star = medStar.Get()) PopStar(*star);
    Hide(bigStar);
  } else {
    Hide(medStar);
    Hide(bigStar);
  }
}

// The star is activated before its tween, which starts at scale 0 whatever scale the star was left
// with.
void Character::PopStar(engine::GameObject& star) {
  star.SetActive(true);
  engine::DOScale(star.transform(), 1.0f, kStarPopSeconds).From(0.0f).SetEase(ease);
}

// Steps levelUp, which is separate from the pick-up count and is not clamped here; LevelChange
// ignores values outside 1 to 3 apart from recording them. The feedback plays on the way up only.
void Character::LevelUP(bool increase) {
  if (increase) {
    if (engine::FeedbackPlayer* feedback = levelUPFeedback.Get()) feedback->Play();
    ++levelUp;
  } else {
    --levelUp;
  }
  LevelChange(levelUp);
}

void Character::LevelBasedDestination() {
  StopAudio();
  // The size level the run reached chooses the feedback: the counter kept for it otherwise
  // never moves during a run, which would give every run the small one.
  const engine::Ref<engine::FeedbackPlayer>& chosen =
      lastLevel <= 1 ? small : (lastLevel == 2 ? medium : big);
  if (engine::FeedbackPlayer* feedback = chosen.Get()) feedback->Play();
}

// ---- Sounds ----------------------------------------------------------------------------------

void Character::MakeSoundSources() {
  // Taken by reference because the new source is written back into the entry, where Play finds it.
  // Each call adds another set of components, so one call per fighter is enough.
  for (Sound& sound : sounds) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = sound.clip;
    source->volume = sound.volume;
    source->pitch = sound.pitch;
    source->loop = sound.loop;
    sound.source = source;
  }
}

void Character::Play(const std::string& name) {
  // Level sounds replace each other: whichever played last stops, wherever it stands in the
  // list, so a drop from "Big" to "Medium" does not leave both looping.
  const Sound* named = nullptr;
  // The first entry wins when two share a name. With an unknown name the pointer stays null, so
  // the next loop stops every sound and nothing starts.
  for (const Sound& sound : sounds)
    if (named == nullptr && sound.name == name) named = &sound;
  for (const Sound& sound : sounds)
    if (&sound != named)
      if (engine::AudioSource* source = sound.source.Get()) source->Stop();
  if (named != nullptr)
    if (engine::AudioSource* source = named->source.Get()) source->Play();
}

void Character::StopAudio() {
  // Goes by the components on the object, not by the list, so it also stops a source that did not
  // come from MakeSoundSources.
  for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
    source->Stop();
}

// ---- Weapons ---------------------------------------------------------------------------------

void Character::AddDamage(const Weapon& weaponData) {
  // The bonus goes into the base fields that LevelChange reads, not just into the shown stars.
  // With the built-in HAMMER row a tempPointHand of 2 becomes 3, and health is skipped because its
  // bonus is 0.
  if (weaponData.damage > 0.0f) {
    tempPointHand += weaponData.damage;
    SetDamageStar(tempPointHand, BodyType::ARMS);
  }
  if (weaponData.health > 0.0f) {
    healthStar += weaponData.health;
    SetHealthStar(healthStar);
  }
}

}  // namespace game
