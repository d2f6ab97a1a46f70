/*
 * Plays a fighter's animation clips and switches the colliders and rigid bodies that go with them.
 * Setup ties the hurtboxes and the attacking limbs to one Character, after which button presses
 * run through Blow, which checks its gates, picks a clip, sets the damage and returns to idle when
 * the clip ends. Hits taken, the fever combo and the finishing clips reach the clip player without
 * passing those gates. The switches under the animation events turn hitboxes and hurtboxes on and
 * off, and SetKinematic(false) hands the body over to physics.
 */
#include "game/fight/character_animate.h"

#include "engine/physics/joint.h"
#include "engine/time/time.h"
#include "game/fight/attack.h"
#include "game/fight/battle.h"
#include "game/fight/character.h"
#include "game/fight/follower_late.h"
#include "game/fight/get_hit.h"
#include "game/frame/audio_manager.h"
#include "game/frame/game_controller.h"
#include "game/frame/level_analytics.h"
#include "game/frame/wait_extension.h"

namespace game {

// ---- Lifecycle -----------------------------------------------------------------------------

void CharacterAnimate::Awake() {
  SetKinematic(true);
  _clipPlayer = gameObject().GetComponent<engine::ClipPlayer>();
  // The bodies are already kinematic and the clip player is already found at this point, so a
  // component switched off here still holds both.
  if (GameController::Instance() == nullptr) SetEnabled(false);
}

// The clip lists are filled here. Before that Pick finds them empty and returns null, and the blow
// then plays nothing.
void CharacterAnimate::Start() {
  _battle = Battle::Instance();
  _audioManager = AudioManager::Instance();
  punches = {_Punch, _PunchSpiderman};
  kickes = {_Kick, _KickZebra};
  weaponAttack = {_WeaponAttack1, _WeaponAttack2};
}

void CharacterAnimate::OnDestroy() {
  comboCancel_.Cancel();
}

// Looks up the battle and the audio again so that it does not depend on Start having run. The
// third parameter is unnamed because it is not used: hurtboxes need just their owner, while the
// limbs and the weapon take the mask of what they may strike.
void CharacterAnimate::Setup(CharacterType type, Character* character, engine::LayerMask,
                             engine::LayerMask enemyMask) {
  _character = character;
  _battle = Battle::Instance();
  _audioManager = AudioManager::Instance();
  for (engine::Component* hurtbox : {static_cast<engine::Component*>(_head.Get()),
                                     static_cast<engine::Component*>(_body.Get()),
                                     static_cast<engine::Component*>(_leg.Get())}) {
    if (hurtbox == nullptr) continue;
    if (auto* getHit = hurtbox->gameObject().GetComponent<GetHit>())
      getHit->SetType(type, character);
  }
  for (const auto* limb : {&_LeftLeg, &_Lefthand, &_RightHand, &_RightLeg}) {
    if (engine::GameObject* object = limb->Get()) {
      if (auto* attack = object->GetComponent<Attack>()) attack->SetType(character, enemyMask);
    }
  }
  if (Attack* weapon = _weapon.Get()) weapon->SetType(character, enemyMask);
}

// Narrower than the Character's own test of the same name, which accepts every type but Enemy. A
// fighter that is neither Player nor Enemy gets no fever gate and no attack sound in Blow.
bool CharacterAnimate::IsPlayerSide() const {
  const Character* c = _character.Get();
  return c != nullptr && c->type == CharacterType::Player;
}

// ---- Blows -----------------------------------------------------------------------------------

void CharacterAnimate::Punch() {
  Blow(Move::Punch);
}

void CharacterAnimate::Kick() {
  Blow(Move::Kick);
}

void CharacterAnimate::Dodge() {
  Blow(Move::Dodge);
}

void CharacterAnimate::Blow(Move move) {
  if (!GameController::isPlaying()) return;
  // A fighter that has fallen fights no more: nothing it presses reaches the winner.
  if (const Character* c = _character.Get(); c != nullptr && c->isLose) return;
  const bool player = IsPlayerSide();
  // The level index counts from 0, so index 0 is reported as level 1.
  const int level = GameController::Level() + 1;
  // Counted even when the gates below refuse the move.
  if (move == Move::Punch) {
    LevelAnalytics::PunchGA(level);
  } else if (player) {
    move == Move::Kick ? LevelAnalytics::KickGA(level) : LevelAnalytics::DodgeGA(level);
  }
  // During fever the player's buttons are refused. Combo plays its clips directly, so this gate
  // does not hold it back.
  if (player) {
    if (const Battle* battle = _battle.Get(); battle != nullptr && battle->hasFever()) return;
  }
  // state_ is the clip of the last accepted move. A time of exactly 0 passes, a time above 0 up to
  // and including the gate refuses the move, and a later one lets it cut in. Hit does not store
  // its reaction clip, so being struck does not replace the state measured here.
  if (const engine::ClipState* last = state_.Get()) {
    const float t = last->normalizedTime();
    const float gate = move == Move::Dodge ? kDodgeGate : kBlowGate;
    if (t != 0.0f && t <= gate) return;
  }
  if (player && move != Move::Dodge) {
    if (AudioManager* audio = _audioManager.Get()) audio->Play("Attack");
  }
  // The getters also set the blow's damage, so they run after every gate: a refused press must not
  // change the damage of a blow still in progress.
  ClipRef clip = move == Move::Punch ? GetPunch() : move == Move::Kick ? GetKick() : _Dodge;
  state_ = PlayThenIdle(clip);
}

CharacterAnimate::ClipRef CharacterAnimate::Pick(const std::vector<ClipRef>& list) const {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// A weapon takes precedence over short hands, so a short-handed fighter with a weapon uses the
// weapon clips.
CharacterAnimate::ClipRef CharacterAnimate::GetPunch() const {
  Character* c = _character.Get();
  ClipRef clip;
  if (c != nullptr && c->hasWeapon) {
    clip = Pick(weaponAttack);
  } else if (c != nullptr && c->hasShortHand) {
    clip = _PunchBunny;
  } else {
    clip = Pick(punches);
  }
  if (c != nullptr) c->SetDamage(0);
  return clip;
}

CharacterAnimate::ClipRef CharacterAnimate::GetKick() const {
  ClipRef clip = Pick(kickes);
  if (Character* c = _character.Get()) c->SetDamage(1);
  return clip;
}

// One fever bar serves both sides: a hit on the opponent fills it, and a hit on anyone else clears
// it. Any zone other than head or body gets the leg reaction.
void CharacterAnimate::Hit(HitPart _hitPart) {
  Character* c = _character.Get();
  if (c != nullptr && c->type == CharacterType::Enemy) {
    if (Battle* battle = _battle.Get()) battle->AddProgress();
  } else {
    if (AudioManager* audio = _audioManager.Get()) audio->Play("Hit");
    if (Battle* battle = _battle.Get()) battle->ClearProgress();
  }
  const ClipRef& clip = _hitPart == HitPart::HEAD   ? _HeadHit
                        : _hitPart == HitPart::BODY ? _BellyHit
                                                    : _LegHit;
  PlayThenIdle(clip);
}

// Three blows on fixed waits of 1.0, 0.7 and 0.5, so 2.2 seconds in all. The waits do not follow
// the clip speeds; changing a speed alone does not move the next blow.
engine::Task<> CharacterAnimate::Combo() {
  const engine::CancellationToken token = comboCancel_.Token();
  engine::ClipPlayer* player = _clipPlayer.Get();
  if (player == nullptr) co_return;
  if (engine::ClipState* s = player->Play(_KickZebra)) s->speed = 1.7f;
  engine::Delay first(1.0f, token);
  co_await first;
  // Tested again after each of the first two waits, because a finishing phase or the end of play
  // may have begun meanwhile and its clips must not be overridden.
  if (Battle::FatalityStarted() || !GameController::isPlaying()) co_return;
  engine::ClipState* kick = player->Play(_Kick, kCrossFade, engine::FadeMode::FixedSpeed);
  if (Battle::FatalityStarted()) co_return;
  if (kick != nullptr) kick->speed = 1.7f;
  engine::Delay second(0.7f, token);
  co_await second;
  if (!GameController::isPlaying() || Battle::FatalityStarted()) co_return;
  engine::ClipState* last = player->Play(_PunchSpiderman, kCrossFade, engine::FadeMode::FixedSpeed);
  if (last != nullptr) last->speed = 1.9f;
  // The last blow alone is given a return to idle; the two before it are cut over by the next
  // Play.
  EndWith(last, _Idle);
  engine::Delay third(0.5f, token);
  co_await third;
}

// ---- Clips -----------------------------------------------------------------------------------

engine::ClipState* CharacterAnimate::PlayThenIdle(const ClipRef& clip) {
  engine::ClipPlayer* player = _clipPlayer.Get();
  if (player == nullptr || clip == nullptr) return nullptr;
  engine::ClipState* s = player->Play(clip, kCrossFade, engine::FadeMode::FromStart);
  EndWith(s, _Idle);
  return s;
}

engine::ClipState* CharacterAnimate::PlayIdle() {
  engine::ClipPlayer* player = _clipPlayer.Get();
  if (player == nullptr) return nullptr;
  return player->Play(_Idle, kCrossFade, engine::FadeMode::FixedSpeed);
}

// The handler holds a Ref instead of a bare this, since the component may be gone by the time the
// clip ends.
void CharacterAnimate::EndWith(engine::ClipState* s, const ClipRef& next) {
  if (s == nullptr) return;
  engine::Ref<CharacterAnimate> self(this);
  s->Events.OnEnd = [self, next] {
    CharacterAnimate* me = self.Get();
    engine::ClipPlayer* player = me != nullptr ? me->_clipPlayer.Get() : nullptr;
    if (player != nullptr) player->Play(next, kCrossFade, engine::FadeMode::FixedSpeed);
  };
}

void CharacterAnimate::Idle() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_BeginIdle);
}

void CharacterAnimate::Taunt() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Taunt);
}

void CharacterAnimate::TauntToIdle() {
  engine::ClipPlayer* player = _clipPlayer.Get();
  if (player == nullptr) return;
  player->Play(_Taunt, kCrossFade, engine::FadeMode::FromStart);
  engine::Ref<CharacterAnimate> self(this);
  // Idle comes in after 0.7 whether or not the taunt has finished.
  WaitExtension::Wait(this, 0.7f, [self] {
    if (CharacterAnimate* me = self.Get()) me->PlayIdle();
  });
}

void CharacterAnimate::Run() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Run);
}

void CharacterAnimate::RunLevel2() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Run1);
}

void CharacterAnimate::RunLevel3() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Run2);
}

void CharacterAnimate::KnockedDown() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Knocked);
}

void CharacterAnimate::Win() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) player->Play(_Win);
}

void CharacterAnimate::IronManLaser() {
  // Ends in the win clip instead of idle, as does the panther clip.
  if (engine::ClipPlayer* player = _clipPlayer.Get()) EndWith(player->Play(_Ironman), _Win);
}

void CharacterAnimate::BlackPanther() {
  if (engine::ClipPlayer* player = _clipPlayer.Get()) EndWith(player->Play(_BlackPantherp), _Win);
}

// ---- Animation events ------------------------------------------------------------------------

void CharacterAnimate::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void CharacterAnimate::ActiveRightLeg(bool isEnable) {
  SetActive(_RightLeg, isEnable);
}

void CharacterAnimate::ActiveLeftLeg(bool isEnable) {
  SetActive(_LeftLeg, isEnable);
}

void CharacterAnimate::ActiveRightHand(bool isEnable) {
  const Character* c = _character.Get();
  // With short hands the request is ignored in both directions, switching off included. Hide has
  // no such test and turns the hands off regardless.
  if (c != nullptr && c->hasShortHand) return;
  SetActive(_RightHand, isEnable);
}

void CharacterAnimate::ActiveLeftHand(bool isEnable) {
  const Character* c = _character.Get();
  if (c != nullptr && c->hasShortHand) return;
  SetActive(_Lefthand, isEnable);
}

void CharacterAnimate::ActiveHands(bool isEnable) {
  const Character* c = _character.Get();
  if (c != nullptr && c->hasShortHand) return;
  SetActive(_RightHand, isEnable);
  SetActive(_Lefthand, isEnable);
}

void CharacterAnimate::Hide() {
  for (const auto* limb : {&_LeftLeg, &_RightLeg, &_Lefthand, &_RightHand}) SetActive(*limb, false);
}

// The flag is the state of the hurtboxes, not of the dodge: false takes all three out of reach of
// hits, true brings them back.
void CharacterAnimate::Dodge(bool active) {
  if (engine::BoxCollider* leg = _leg.Get()) leg->SetEnabled(active);
  if (engine::BoxCollider* body = _body.Get()) body->SetEnabled(active);
  if (engine::SphereCollider* head = _head.Get()) head->SetEnabled(active);
}

void CharacterAnimate::SetKinematic(bool set) {
  if (engine::Ragdoll* ragdoll = _ragdoll.Get()) ragdoll->SetKinematic(set);
  for (const auto& ref : _rigidbodies)
    if (engine::Rigidbody* body = ref.Get()) body->isKinematic = set;
  // Rebuilding the joints and the push belong to the fall, so freezing the body stops here.
  if (set) return;
  // The joints were made when the limbs first met the physics, before the fighter took its
  // duel scale (the opponent's 2, a boss level's, the tutorial's grow): made again now, they
  // hold the limbs in the pose and size they fall with.
  for (const auto& ref : _rigidbodies) {
    engine::Rigidbody* body = ref.Get();
    engine::Joint* joint =
        body != nullptr ? body->gameObject().GetComponent<engine::Joint>() : nullptr;
    // A joint that is already disabled is passed over, otherwise the toggle below would switch it
    // on.
    if (joint == nullptr || !joint->enabled()) continue;
    joint->SetEnabled(false);
    joint->SetEnabled(true);
  }
  // Pushes along the body's own backward axis: with no rotation the added velocity is (0, 0,
  // -fallPush). VelocityChange ignores mass, so heavy and light bodies get the same speed. It has
  // to follow the release above, as a kinematic body does not respond to forces.
  if (engine::Rigidbody* falling = _fallBody.Get())
    falling->AddForce(falling->transform().rotation() * glm::vec3(0.0f, 0.0f, -fallPush),
                      engine::ForceMode::VelocityChange);
}

FollowerLate* CharacterAnimate::GetHipsFollower() const {
  return _hipsFollower.Get();
}

}  // namespace game
