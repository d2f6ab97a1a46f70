#pragma once
// The animation component of a mutant body in the fight. It sits on the body's model (the
// body's first child) beside the clip player and the animator: it plays the fighter's clips,
// gates the punches, kicks and dodges of both fighters, picks the blow clip and sets the blow's
// damage on its fighter, plays the hit reactions, runs the fever combo, switches the limb
// hitboxes and the hurtboxes from the clips' events, and switches the body between animation
// and ragdoll.
//
// Gating: a new punch or kick starts only when the last started move has passed 0.7 of its
// length (a dodge 0.5), or when nothing is playing (a faded-out move reads 0).

#include <memory>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/ragdoll.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "game/fight/character_type.h"

namespace game {

class Attack;
class AudioManager;
class Battle;
class Character;
class FollowerLate;

struct CharacterAnimateFields {
  using ClipRef = std::shared_ptr<const engine::Clip>;

  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;  // every limb body of the ragdoll
  engine::Ref<engine::Ragdoll> _ragdoll;                     // the limbs with their joints
  // The limb the fall starts from: it is pushed back at `fallPush` metres per second when the
  // body goes limp, so a fighter standing square folds instead of balancing on its legs.
  engine::Ref<engine::Rigidbody> _fallBody;
  float fallPush = 1.5f;
  std::vector<engine::Ref<engine::ParticleSystem>> _feverParticle;
  ClipRef _BeginIdle, _Idle, _Taunt, _Run, _Run1, _Run2, _Knocked, _Win;
  ClipRef _Punch, _PunchSpiderman, _PunchBunny, _WeaponAttack1, _WeaponAttack2, _Kick, _KickZebra;
  ClipRef _Dodge, _HeadHit, _BellyHit, _LegHit, _Ironman, _BlackPantherp;
  // The limb hitbox objects, each with an Attack.
  engine::Ref<engine::GameObject> _LeftLeg, _RightLeg, _Lefthand, _RightHand;
  engine::Ref<Attack> _weapon;  // optional
  engine::Ref<engine::SphereCollider> _head;
  engine::Ref<engine::BoxCollider> _body;
  engine::Ref<engine::BoxCollider> _leg;
  engine::Ref<engine::GameObject> _HitParticle;      // bound to a finishing move's "Hit"
  engine::Ref<engine::GameObject> _StunnedParticle;  // bound to its "Sleep"
  engine::Ref<engine::GameObject> _hand;             // what a carried loser's hips follow
  engine::Ref<FollowerLate> _hipsFollower;
};

class CharacterAnimate : public engine::Behaviour<CharacterAnimate>,
                         public CharacterAnimateFields {
 public:
  using Fields = CharacterAnimateFields;

  static constexpr float kBlowGate = 0.7f;
  static constexpr float kDodgeGate = 0.5f;
  static constexpr float kCrossFade = 0.25f;

  // Makes the ragdoll kinematic and takes the clip player; switches itself off in a scene
  // without a game controller (the map's and the book's bodies stay passive).
  void Awake() override;
  // Takes the duel and the sound manager, and fills the random blow lists.
  void Start() override;
  // Ends a running combo with its owner.
  void OnDestroy() override;

  // The fight's set-up: the hurtboxes go to their side's layer and the hitboxes strike
  // `enemyMask` for `character`. Takes the fight's duel and sound manager again, so a body
  // that started elsewhere holds none of another scene's. `layer` is not used.
  void Setup(CharacterType type, Character* character, engine::LayerMask layer,
             engine::LayerMask enemyMask);

  // ---- Blows: the fighter's buttons and the opponent's chooser ----
  void Punch();
  void Kick();
  void Dodge();
  // The hit reaction of a zone; feeds or resets the fever gauge.
  void Hit(HitPart _hitPart);
  // The fever combo: three fast blows, cut short when a finishing move starts or the duel
  // leaves PLAYING. Ends (silently) when the component is destroyed.
  engine::Task<> Combo();

  // ---- Clips ----
  void Idle();
  void Taunt();
  // The taunt from its start, the idle 0.7 s later.
  void TauntToIdle();
  void Run();
  void RunLevel2();
  void RunLevel3();
  void KnockedDown();
  void Win();
  // The laser, then the win clip.
  void IronManLaser();
  // The panther's pounce, then the win clip.
  void BlackPanther();

  // ---- Animation events ----
  void ActiveRightLeg(bool isEnable);
  void ActiveLeftLeg(bool isEnable);
  // The hand events do nothing for a short-handed fighter.
  void ActiveRightHand(bool isEnable);
  void ActiveLeftHand(bool isEnable);
  void ActiveHands(bool isEnable);
  // All four limb hitboxes off.
  void Hide();
  // The three hurtbox colliders on or off together.
  void Dodge(bool active);

  // true: the ragdoll follows the animation; false: the simulation moves it.
  void SetKinematic(bool set);

  [[nodiscard]] FollowerLate* GetHipsFollower() const;
  [[nodiscard]] engine::GameObject* GetHandFollow() const { return _hand.Get(); }
  [[nodiscard]] engine::GameObject* GetHitParticle() const { return _HitParticle.Get(); }
  [[nodiscard]] engine::GameObject* GetStunnedParticle() const { return _StunnedParticle.Get(); }
  [[nodiscard]] const std::vector<engine::Ref<engine::ParticleSystem>>& GetFeverParticles() const {
    return _feverParticle;
  }
  [[nodiscard]] engine::ClipPlayer* clipPlayer() const { return _clipPlayer.Get(); }
  // The state of the last punch, kick or dodge that started.
  [[nodiscard]] engine::ClipState* state() const { return state_.Get(); }
  [[nodiscard]] Character* character() const { return _character.Get(); }

 private:
  enum class Move { Punch, Kick, Dodge };
  void Blow(Move move);
  [[nodiscard]] ClipRef GetPunch() const;
  [[nodiscard]] ClipRef GetKick() const;
  [[nodiscard]] ClipRef Pick(const std::vector<ClipRef>& list) const;
  // Plays a clip with a 0.25 s fade from its start and the idle after its end.
  engine::ClipState* PlayThenIdle(const ClipRef& clip);
  engine::ClipState* PlayIdle();
  void EndWith(engine::ClipState* state, const ClipRef& next);
  [[nodiscard]] bool IsPlayerSide() const;
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);

  engine::Ref<Character> _character;
  engine::Ref<engine::ClipPlayer> _clipPlayer;
  engine::Ref<Battle> _battle;
  engine::Ref<AudioManager> _audioManager;
  engine::Ref<engine::ClipState> state_;
  std::vector<ClipRef> punches, kickes, weaponAttack;
  engine::CancellationTokenSource comboCancel_;
};

}  // namespace game
