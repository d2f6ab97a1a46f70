/*
 * Runs one fighter of the duel, player or opponent, from taking its body to its death. Awake seats
 * or copies the kept body, StartSetup turns its parts into health and damage, and blows then pass
 * through ApplyDamage, which ends in Die and a single call to Battle::Fatality. The setup order
 * matters, because SetBodyData fills the star and damage points that SetupPlayerStats converts
 * afterwards. Poses, buttons and effects go to the components on the body, and a missing component
 * is skipped.
 */
#include "game/fight/character.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_part_animate.h"
#include "game/debugtools/enemy_mutant_setter.h"
#include "game/fight/battle.h"
#include "game/fight/character_animate.h"
#include "game/fight/enemy_damage.h"
#include "game/fight/fight_controller.h"
#include "game/fight/fight_data.h"
#include "game/fight/fighter_rules.h"
#include "game/fight/follower_late.h"
#include "game/fight/weapon_system.h"
#include "game/frame/dvr.h"
#include "game/frame/game_controller.h"
#include "game/frame/wait_extension.h"
#include "game/presentation/canvas_controller.h"
#include "game/presentation/text_floating.h"
#include "game/progression/tournament_battle.h"

namespace game {
namespace {

// Shared by the tint and the fill tweens of the health bar, so both finish together.
constexpr float kBarSeconds = 0.6f;

// The scene is compared on the topmost parent, so a body nested anywhere under a persistent object
// also counts as kept.
bool IsKeptAcrossLoads(const engine::GameObject& object) {
  const engine::GameObject* root = &object;
  while (root->parentObject() != nullptr) root = root->parentObject();
  return root->scene() == &engine::World::Current().persistentScene();
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

BodyDataController* Character::FindKeptBody() {
  // The two passes make the result independent of which fighter wakes first: once the player's
  // fighter has seated the body under itself, the first pass may no longer find it, and the second
  // finds it through its holder.
  const auto bodies = engine::World::Current().FindObjectsByType<BodyDataController>(true);
  for (BodyDataController* body : bodies)
    if (IsKeptAcrossLoads(body->gameObject())) return body;
  // Already taken by the player's fighter: the opponent still copies that one.
  for (BodyDataController* body : bodies) {
    const Character* holder = body->gameObject().GetComponentInParent<Character>();
    if (holder != nullptr && holder->type == CharacterType::Player) return body;
  }
  return nullptr;
}

void Character::Awake() {
  // The player's fighter takes the kept body itself and the opponent only a copy, so changes to
  // the opponent's parts stay off the player's body. With no kept body, the references the fighter
  // already has remain in use.
  if (BodyDataController* kept = FindKeptBody()) {
    if (type == CharacterType::Player) {
      TakeKeptBody(*kept);
    } else {
      CopyBody(*kept);
    }
  }
  if (engine::Image* bar = _image.Get(); bar != nullptr && !_colors.empty())
    bar->color = _colors[0];
  if (type == CharacterType::Player) MakeSoundSources();
}

// ComboSequence checks this token after its wait and then leaves the fever and the particles
// alone.
void Character::OnDestroy() {
  comboCancel_.Cancel();
}

// The model must be the first child of the body root. A root without children changes only _player
// and leaves the earlier animation references standing.
void Character::TakeModel(engine::GameObject& bodyRoot) {
  _player = &bodyRoot;
  if (bodyRoot.transform().childCount() == 0) return;
  engine::GameObject& model = bodyRoot.transform().GetChild(0).gameObject();
  _animation = model.GetComponent<CharacterAnimate>();
  _animator = model.GetComponent<engine::Animator>();
}

void Character::TakeKeptBody(BodyDataController& kept) {
  _bodyDataController = &kept;
  if (transform().childCount() > 0) {
    // The fighter's first child is the seat. Parenting without keeping the world pose and then
    // resetting the local one puts the body exactly on the seat; glm::quat takes w first, so 1, 0,
    // 0, 0 is no rotation.
    engine::Transform& seat = transform().GetChild(0);
    engine::Transform& body = kept.transform();
    body.SetParent(&seat, false);
    body.SetLocalPosition(glm::vec3(0.0f));
    body.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    body.SetLocalScale(glm::vec3(1.0f));
  }
  TakeModel(kept.gameObject());
  // The fever particles belong to the body's model, so they can be fetched only after TakeModel
  // has found the animation component.
  if (CharacterAnimate* animate = _animation.Get()) _feverParticle = animate->GetFeverParticles();
  hasWeapon = kept.GetWeaponType() != WeaponType::NONE;
  if (CharacterAnimate* animate = _animation.Get()) animate->Idle();
}

void Character::CopyBody(const BodyDataController& kept) {
  engine::GameObject* copy = engine::World::Current().Instantiate(
      kept.gameObject(), transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _bodyDataController = copy->GetComponent<BodyDataController>();
  engine::Transform& body = copy->transform();
  // The copy hangs directly on the fighter, not on its first child as the player's body does. Its
  // local pose is reset after parenting, which overrides the position given to Instantiate.
  body.SetParent(&transform(), false);
  body.SetLocalPosition(glm::vec3(0.0f));
  body.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  body.SetLocalScale(glm::vec3(1.0f));
  TakeModel(*copy);
}

// ---- Set-up ----------------------------------------------------------------------------------

void Character::StartSetup() {
  // Body data has to come first in each branch: it supplies the health used just below, and for
  // the player also the points that SetupPlayerStats reads.
  if (type == CharacterType::Player) {
    SetBodyData(_body.Get(), true);
    if (GameController::IsBonusLevel()) transform().SetLocalScale(glm::vec3(2.0f));
  } else if (GameController::Test()) {
    // The tester's opponent goes over the copy as it stands: no weapon hidden, no reset to
    // the human body first.
    if (const EnemyMutantSetter* setter = EnemyMutantSetter::Instance())
      SetBodyData(setter->GetData(), false);
  } else if (BodyDataController* body = _bodyDataController.Get()) {
    const BodyData* record = OpponentRecord();
    body->HideWeapon();
    // The controller gets the record first; the fighter's own SetBodyData then applies the parts
    // one by one and takes their health, damage and reach flags.
    body->SetBodyData(record, false);
    SetBodyData(record, false);
  }
  // A provisional value from the body data. It lasts only for an opponent without a stats entry;
  // SetupPlayerStats and a found entry both replace it.
  defaultHealth = static_cast<float>(health);
  currentHealth_ = defaultHealth;
  ShowHealth();
  if (CharacterAnimate* animate = _animation.Get())
    animate->Setup(type, this, layerAttack, layerAttack);
  if (type == CharacterType::Enemy) {
    SetupOpponentStats();
  } else {
    SetupPlayerStats();
    // Comes after SetupPlayerStats, which assigns health and both damage ranges afresh and would
    // overwrite a bonus added earlier.
    if (WeaponSystem* weapons = gameObject().GetComponent<WeaponSystem>())
      weapons->AddWeaponStatus();
  }
}

// Null means no tournament is running, so callers use the result both as the test and as the
// object. The fighter's own reference takes precedence over the global instance.
TournamentBattle* Character::Tournament() const {
  if (!TournamentBattle::IsTournament()) return nullptr;
  TournamentBattle* own = _tournamentBattle.Get();
  return own != nullptr ? own : TournamentBattle::Instance();
}

// A tournament boss is answered before the list is looked at, so it needs no entry in _bodyData.
// Otherwise an empty list gives null, which SetBodyData ignores.
const BodyData* Character::OpponentRecord() const {
  const TournamentBattle* tournament = Tournament();
  if (tournament != nullptr && TournamentBattle::IsBoss()) return tournament->GetBodyData(0);
  const int count = static_cast<int>(_bodyData.size());
  if (count == 0) return nullptr;
  int index = 0;
  if (tournament != nullptr) {
    index = TournamentBodyIndex(engine::Random::Range(0, count), count);
  } else {
    index = OpponentBodyIndex(GameController::Level(), count, DVR::EASIER_OPPONENT_LEVELTHREE());
    // kEasyBody stands for the separate easy record and is not a position in _bodyData, so it must
    // be caught before the list is indexed.
    if (index == kEasyBody) return _enemyEasy.Get();
  }
  return _bodyData[static_cast<size_t>(index)].Get();
}

void Character::SetupOpponentStats() {
  transform().SetLocalScale(glm::vec3(2.0f));
  // Stays empty when there is neither a tournament nor a table, or when the table yields nothing
  // for the level. Health from the body data and the present damage values then remain.
  std::optional<EnemyData> stats;
  if (const TournamentBattle* tournament = Tournament()) {
    stats = tournament->GetDamage();
  } else if (const EnemyDamage* table = _enemyDamageSetter.Get()) {
    stats = OpponentStats(table->EnemyData, GameController::Level());
  }
  if (stats) {
    health = stats->health;
    damageMin = stats->minDamage;
    damageMax = stats->maxDamage;
    defaultHealth = static_cast<float>(health);
    currentHealth_ = defaultHealth;
    ShowHealth();
  }
  if (CharacterAnimate* animate = _animation.Get()) animate->Taunt();
}

void Character::SetupPlayerStats() {
  // The base holds only if SetHealthStar finds no health value for the star total.
  health = kBaseHealth;
  SetHealthStar(healthStar);
  // Both calls write damageMin and damageMax on the way, so afterwards those two hold the leg
  // range. The lasting results are damageHand and damageLeg, from which SetDamage picks for each
  // blow.
  SetDamageStar(tempPointHand, BodyType::ARMS);
  SetDamageStar(tempPointLeg, BodyType::LEGS);
  CharacterAnimate* animate = _animation.Get();
  if (animate == nullptr) return;
  const int level = GameController::Level();
  // Level 0 taunts in either case, levels 1 to 4 only without the runner. Level 3 with the runner
  // present goes straight to idle, as does level 5 without it.
  const bool taunt = level == 0 || (level <= 4 && !DVR::RUNNER_PRESENT());
  if (taunt) {
    animate->TauntToIdle();
  } else {
    animate->Idle();
  }
}

void Character::SetBodyData(const BodyData* body, bool keep) {
  BodyDataController* controller = _bodyDataController.Get();
  if (body == nullptr || controller == nullptr) return;
  // Zero or less means the record sets no health, and the fighter keeps its own.
  if (body->health > 0) health = body->health;
  for (const BodyType part : kBodyTypes) {
    const BodyPartsData* slot = body->Slot(part).Get();
    // An empty slot leaves that part of the body, and the values derived from it, as they were.
    if (slot == nullptr) continue;
    const PartsData& data = slot->bodyType;
    controller->SetMutantData(data.animal, part, false, keep);
    // Summed rather than assigned: a head worth 1 and a body worth 2 raise the total by 3. A
    // second call with the same record would raise it by 3 again.
    if (part == BodyType::HEAD || part == BodyType::BODY) healthStar += data.health;
    if (part == BodyType::ARMS) {
      // Damage points and reach flags are replaced, not summed, so the latest arms or legs decide.
      // Attack chooses its animation from these flags.
      tempPointHand = data.damage;
      hasShortHand = HasShortHand(data.animal);
      hasLongHand = HasLongHand(data.animal);
    }
    if (part == BodyType::LEGS) {
      tempPointLeg = data.damage;
      hasLongLeg = HasLongLeg(data.animal);
    }
  }
}

// When the points map to no health value, the current health is kept. Either way the fighter is
// refilled and the label redrawn.
void Character::SetHealthStar(float point) {
  if (const std::optional<int> value = HealthForStars(point)) health = *value;
  defaultHealth = static_cast<float>(health);
  currentHealth_ = defaultHealth;
  ShowHealth();
}

void Character::SetDamageStar(float point, BodyType bodyType) {
  // Starting from the base range covers points without a row as well as a row beyond the end of
  // starPoint.
  damageMin = kBaseDamageMin;
  damageMax = kBaseDamageMax;
  const std::optional<int> row = StarPointRow(point);
  if (row && static_cast<size_t>(*row) < starPoint.size()) {
    const StarPoint& p = starPoint[static_cast<size_t>(*row)];
    damageMin = static_cast<int>(p.damageMin);
    damageMax = static_cast<int>(p.damageMax);
  }
  const glm::vec2 range{static_cast<float>(damageMin), static_cast<float>(damageMax)};
  if (bodyType == BodyType::LEGS) damageLeg = range;
  if (bodyType == BodyType::ARMS) damageHand = range;
}

// Sets the damage of the coming blow to the top of a range; nothing is drawn at random. For the
// player, 0 means arms and 1 means legs: with damageHand at 10 to 15, index 0 gives 15. Other
// indices keep the previous blow's damage.
void Character::SetDamage(int indexType) {
  if (type == CharacterType::Enemy) {
    latestDamage = static_cast<float>(damageMax);
    return;
  }
  if (indexType != 0 && indexType != 1) return;
  const glm::vec2& range = indexType == 0 ? damageHand : damageLeg;
  latestDamage = range.y;
  damageMin = static_cast<int>(range.x);
}

// Also refills the fighter, because health is the full amount and is not lowered by blows. With
// health 100 and 60 left, adding 20 gives 120 of 120, not 80.
void Character::AddHealth(int value) {
  health += value;
  defaultHealth = static_cast<float>(health);
  currentHealth_ = defaultHealth;
}

void Character::SetWeapon(WeaponType) {}

void Character::AddBodyPart(MutatedParts mutantType, const MutantData& mutatedData) {
  // The first entry for a kind wins; adding the same kind again changes nothing.
  _MutatedData.try_emplace(mutantType, mutatedData);
}

void Character::HideObjects(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects)
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
}

void Character::ShowObjects(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects)
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
}

// Writes the full health, so it suits set-up only. During the fight ApplyDamage writes what is
// left.
void Character::ShowHealth() {
  if (engine::Text* label = _text.Get()) label->text = std::to_string(health);
}

// ---- Hits and death --------------------------------------------------------------------------

void Character::GetHit(float damage, HitPart hitPart, const glm::vec3& pos,
                       const glm::vec4& color) {
  if (TextFloating* floating = _textFloating.Get()) {
    floating->SetPosition(pos);
    floating->Animate(damage, color);
  }
  // The reaction starts before the damage is applied, since ApplyDamage can end in
  // Battle::Fatality and the hit would otherwise play on top of what the death has started.
  if (CharacterAnimate* animate = _animation.Get()) animate->Hit(hitPart);
  if (type == CharacterType::Enemy && hitPart == HitPart::HEAD) {
    if (CanvasController* canvas = _canvas.Get()) canvas->TextAnimation();
  }
  ApplyDamage(damage);
}

// Common end of both ways to be hit, GetHit at once and the timed Hit after its delay. With 100
// full health, a blow of 25 sets the bar to 0.75 and the label to 75.
void Character::ApplyDamage(float damage) {
  currentHealth_ -= damage;
  engine::Image* bar = _image.Get();
  const HealthBarTint tint = HealthBarTintFor(currentHealth_, defaultHealth);
  if (bar != nullptr && tint != HealthBarTint::Unchanged) {
    // Entry 0 of _colors is the healthy colour and entry 1 the other one. A shorter list skips the
    // tint, but the fill still moves.
    const size_t entry = tint == HealthBarTint::Healthy ? 0 : 1;
    if (entry < _colors.size()) engine::DOColor(*bar, _colors[entry], kBarSeconds);
  }
  // Relies on defaultHealth being above zero, so the set-up must have run before the first blow.
  if (bar != nullptr) engine::DOFillAmount(*bar, currentHealth_ / defaultHealth, kBarSeconds);
  if (currentHealth_ <= 0.0f) {
    // Written as a fixed text because the last blow usually takes health below zero. Returning
    // after Die keeps the negative number off the label.
    if (engine::Text* label = _text.Get()) label->text = "0";
    Die();
    return;
  }
  if (engine::Text* label = _text.Get())
    label->text = std::to_string(static_cast<int>(currentHealth_));
}

void Character::Die() {
  // The flag is set before Battle is told, so a further blow, even one landing during that call,
  // cannot report the same death twice.
  if (isLose) return;
  isLose = true;
  if (Battle* battle = _battle.Get()) battle->Fatality(type);
}

void Character::Hit(float duration, float _damage, BodyType _type) {
  // The fighter may be destroyed during the delay, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<Character> self(this);
  WaitExtension::Wait(this, duration, [self, _damage, _type] {
    Character* me = self.Get();
    if (me == nullptr) return;
    me->ApplyDamage(_damage);
    // Only belly and head blows have a particle effect; other parts still take the damage and play
    // the hit animation.
    if (_type == BodyType::BODY) {
      if (engine::ParticleSystem* p = me->_hitBelly.Get()) p->Play();
    } else if (_type == BodyType::HEAD) {
      if (engine::ParticleSystem* p = me->_hit.Get()) p->Play();
    }
    me->SetAnimation(AnimationType::HIT, 0.1f, 0);
  });
}

// ---- Buttons and the animation side ----------------------------------------------------------

void Character::Hit() {
  if (CharacterAnimate* animate = _animation.Get()) animate->Punch();
}

void Character::Kick() {
  if (CharacterAnimate* animate = _animation.Get()) animate->Kick();
}

void Character::Dodge() {
  if (CharacterAnimate* animate = _animation.Get()) animate->Dodge();
}

void Character::Combo() {
  // Nobody awaits the sequence. It runs on by itself, and the token is the way to stop its closing
  // steps.
  ComboSequence(comboCancel_.Token()).Forget();
}

engine::Task<> Character::ComboSequence(engine::CancellationToken token) {
  // Taken before the wait, because this may be gone when the coroutine resumes. Everything after
  // the wait goes through me.
  engine::Ref<Character> self(this);
  for (const auto& p : _feverParticle)
    if (engine::ParticleSystem* particles = p.Get()) particles->Play();
  if (CharacterAnimate* animate = _animation.Get()) {
    engine::Task<> blows = animate->Combo();
    co_await blows;
  }
  Character* me = self.Get();
  if (me == nullptr || token.IsCancellationRequested()) co_return;
  // Fever ends only when all blows are done. Without an animation component there is no wait, and
  // it ends at once.
  if (Battle* battle = me->_battle.Get()) battle->SetFever(false);
  for (const auto& p : me->_feverParticle)
    if (engine::ParticleSystem* particles = p.Get()) particles->Stop();
}

// Sets an animator parameter and puts it back after the duration. A non-zero index drives an
// integer that returns to 0; index 0 drives a bool that returns to false, since 0 is the integer's
// resting value.
void Character::SetAnimation(AnimationType animationType, float duration, int index) {
  engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  const std::string name(ParameterName(animationType));
  // The reset runs later, so it holds a checked Ref to the animator and its own copy of the name.
  engine::Ref<engine::Animator> target(animator);
  if (index != 0) {
    animator->SetInteger(name, index);
    WaitExtension::Wait(this, duration, [target, name] {
      if (engine::Animator* a = target.Get()) a->SetInteger(name, 0);
    });
  } else {
    animator->SetBool(name, true);
    WaitExtension::Wait(this, duration, [target, name] {
      if (engine::Animator* a = target.Get()) a->SetBool(name, false);
    });
  }
}

void Character::Attack() {
  // The first match wins: a long hand gives 2 even with long legs, then long legs or a short hand
  // give 1, and a fighter with none of them gets 3. None is 0, so SetAnimation takes its integer
  // path.
  const int value = hasLongHand ? 2 : (hasLongLeg || hasShortHand) ? 1 : 3;
  SetAnimation(AnimationType::ATTACK, 0.5f, value);
}

void Character::HoldWithHand() {
  SetAnimation(AnimationType::HOLD, 1.0f, 0);
  // The turn lasts as long as the hold parameter stays set, one second.
  engine::DORotate(transform(), shortHandRotate, 1.0f);
}

void Character::ShortHand() {
  SetAnimation(AnimationType::SHORTFAIL, 1.0f, 0);
}

// ---- Poses and effects -----------------------------------------------------------------------

void Character::Win() {
  if (CharacterAnimate* animate = _animation.Get()) animate->Win();
}

void Character::KnockedDown() {
  if (CharacterAnimate* animate = _animation.Get()) animate->KnockedDown();
}

void Character::IronManLaser() {
  if (CharacterAnimate* animate = _animation.Get()) animate->IronManLaser();
}

void Character::BlackPanther() {
  engine::Ref<Character> self(this);
  WaitExtension::Wait(this, 1.0f, [self] {
    Character* me = self.Get();
    if (me == nullptr) return;
    if (engine::ParticleSystem* defence = me->_defence.Get()) defence->Play();
    if (CharacterAnimate* animate = me->_animation.Get()) animate->BlackPanther();
  });
}

void Character::RagdollState() {
  CharacterAnimate* animate = _animation.Get();
  // Clip player and animator must be off before the bodies stop being kinematic; otherwise
  // animation would keep writing the bone poses against the physics.
  if (animate != nullptr) {
    if (engine::ClipPlayer* player = animate->clipPlayer()) player->SetEnabled(false);
  }
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  if (animate != nullptr) animate->SetKinematic(false);
}

void Character::Prepare() {
  // Only the components are switched off. The references stay, so Win or RagdollState can still be
  // called on the fighter afterwards.
  if (CharacterAnimate* animate = _animation.Get()) animate->SetEnabled(false);
  if (FightController* chooser = _fight.Get()) chooser->SetEnabled(false);
}

void Character::HideWeapon() {
  if (BodyDataController* body = _bodyDataController.Get()) body->HideWeapon();
}

void Character::HeadHide() {
  BodyDataController* body = _bodyDataController.Get();
  if (body == nullptr) return;
  engine::GameObject* head = body->headObject();
  // Has to be read before the head is hidden, as it would be false afterwards. It also keeps a
  // repeated call from playing the burst again.
  const bool shown = head != nullptr && head->activeInHierarchy();
  body->HeadHide();
  // The blow that takes the head shows: a burst where it was, left hanging in the air.
  if (!shown) return;
  if (engine::ParticleSystem* burst = _headOff.Get()) {
    burst->transform().SetPosition(head->transform().position());
    burst->Play();
  }
}

void Character::SharkHead() {
  BodyDataController* body = _bodyDataController.Get();
  if (body == nullptr) return;
  engine::SkinnedMeshRenderer* renderer = SharkPartRenderer(*body);
  if (renderer == nullptr) return;
  engine::Ref<engine::SkinnedMeshRenderer> target(renderer);
  // The bite opens from 0 to 100 in 0.5 s and closes in 0.3 s, 0.8 s altogether. From(0) gives a
  // repeated bite the same start, and the Ref covers a renderer destroyed before the closing half.
  engine::DOBlendShapeWeight(*renderer, 0, 100.0f, 0.5f).From(0.0f).OnComplete([target] {
    if (engine::SkinnedMeshRenderer* r = target.Get())
      engine::DOBlendShapeWeight(*r, 0, 0.0f, 0.3f);
  });
}

engine::SkinnedMeshRenderer* Character::SharkPartRenderer(const BodyDataController& body) {
  // The bite belongs to the part that is the shark: the head when it shows one, else the arms.
  const auto& registry = body.mutatedData();
  for (const BodyType part : {BodyType::HEAD, BodyType::ARMS}) {
    for (const auto& [animal, data] : registry) {
      // Compares the finisher an animal maps to, not the animal itself, so any animal with the
      // shark finisher qualifies.
      if (FinisherKind(animal) != MutatedParts::SHARK) continue;
      const engine::GameObject* shown = data._parts[static_cast<size_t>(Index(part))].Get();
      // The first visible match settles it: if that part has no skinned renderer the result is
      // null, and SharkHead does nothing.
      if (shown != nullptr && shown->activeInHierarchy())
        return shown->GetComponent<engine::SkinnedMeshRenderer>();
    }
  }
  // No shark part shows (a move started from elsewhere): the shark's head, as drawn.
  const auto shark = registry.find(MutatedParts::SHARK);
  if (shark == registry.end()) return nullptr;
  const engine::GameObject* head =
      shark->second._parts[static_cast<size_t>(Index(BodyType::HEAD))].Get();
  return head != nullptr ? head->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// ---- The start of the duel -------------------------------------------------------------------

void Character::Run() {
  if (CharacterAnimate* animate = _animation.Get()) animate->Run();
}

void Character::Tutorial() {
  // The scale grows over half a second while the move to the tutorial spot is immediate. Without a
  // spot the fighter stays where it is.
  engine::DOScale(transform(), 2.0f, 0.5f);
  if (const engine::GameObject* spot = tutorialPosition.Get())
    transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
  if (CharacterAnimate* animate = _animation.Get()) animate->TauntToIdle();
}

void Character::TauntToIdle() {
  if (CharacterAnimate* animate = _animation.Get()) animate->TauntToIdle();
  if (CanvasController* canvas = _canvas.Get()) canvas->SaveCoin();
}

// ---- Design ----------------------------------------------------------------------------------

bool Character::CheckDesign() const {
  const std::string owner = gameObject().name() + ".Character";
  bool ok = CheckTableSize(owner, "starPoint", starPoint.size(), kStarPointRows);
  // The call stands before "&& ok" so that this check still runs, and can report, after an earlier
  // one has failed. Two colours are needed because ApplyDamage uses entries 0 and 1.
  ok = CheckTableSize(owner, "_colors", _colors.size(), 2) && ok;
  // Only the opponent draws its body from this list; the player's comes from the kept body.
  if (type != CharacterType::Player)
    ok = CheckTableSize(owner, "_bodyData", _bodyData.size(), 1) && ok;
  return ok;
}

// ---- Queries ---------------------------------------------------------------------------------

std::vector<MutatedParts> Character::GetFatalities() const {
  // Without a body the list is empty, not an error, so the caller needs an answer for a fighter
  // with no finishing move.
  if (BodyDataController* body = _bodyDataController.Get()) return body->GetFatalities();
  return {};
}

WeaponType Character::GetWeaponType() const {
  const BodyDataController* body = _bodyDataController.Get();
  return body != nullptr ? body->GetWeaponType() : WeaponType::NONE;
}

engine::GameObject* Character::GetWeapon(WeaponType weaponType) const {
  BodyDataController* body = _bodyDataController.Get();
  return body != nullptr ? body->GetWeaponObject(weaponType) : nullptr;
}

// This and the next three getters pass through to the animation component and return null without
// one, so callers must check.
engine::GameObject* Character::GetHitParticle() const {
  const CharacterAnimate* animate = _animation.Get();
  return animate != nullptr ? animate->GetHitParticle() : nullptr;
}

engine::GameObject* Character::GetSleepParticle() const {
  const CharacterAnimate* animate = _animation.Get();
  return animate != nullptr ? animate->GetStunnedParticle() : nullptr;
}

engine::GameObject* Character::GetHandFollow() const {
  const CharacterAnimate* animate = _animation.Get();
  return animate != nullptr ? animate->GetHandFollow() : nullptr;
}

FollowerLate* Character::GetHipsFollower() const {
  const CharacterAnimate* animate = _animation.Get();
  return animate != nullptr ? animate->GetHipsFollower() : nullptr;
}

CharacterAnimate* Character::GetAnimate() const {
  return _animation.Get();
}

engine::Animator* Character::GetAnimator() const {
  return _animator.Get();
}

BodyDataController* Character::bodyDataController() const {
  return _bodyDataController.Get();
}

}  // namespace game
