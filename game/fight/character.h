#pragma once
// One fighter of the duel: the player's (on the mutant body kept from the laboratory) or the
// opponent (on a copy of that body, dressed from an opponent record). It computes its health
// and damage at set-up (the player's from the stars of its body record, the opponent's from
// the stat table by level), receives the hurtboxes' hits, shows its health bar, health number
// and floating damage, and reports its death to the duel once. It also offers the clip, pose,
// effect and body operations the duel and the finishing moves call, and the fight's buttons.
//
// Building a fighter in a scene (see CreateFighter in fighter_factory.h, which does this):
//   1. The kept body carries the fight rig (art::AddFightRig) before any fighter is created;
//      add it where a GameController exists, or its animation switches itself off.
//   2. The fighter's object holds a first child (the seat the player's body goes under), then
//      the Character with its fields set while the object is still inactive, so its creation
//      step sees its `type`. The opponent also carries a FightController.
//   3. Battle._player / _enemy point at the two fighters; each fighter's `_battle` at Battle.
// Buttons: punch -> Hit(), kick -> Kick(), dodge -> Dodge() on the player's fighter.
// Interface: `_image` (fill = health left, tinted from `_colors`) and `_text` are written by
// the fighter itself; CurrentHealth() / defaultHealth read the same numbers. The fever bar is
// Battle's `progress`; Battle::hasFever() and currentProgress() read it.
// Death, win and lose: a fighter's death reaches Battle::Fatality once (isLose); Battle's
// `_onStart` is raised when a finishing phase begins; the result goes to the frame's
// GameController::Win or Lose once (its winEvent / loseEvent channels).

#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/feedback_player.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_listener.h"
#include "engine/render/particle_system.h"
#include "engine/task/cancellation.h"
#include "engine/task/task.h"
#include "engine/tween/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/body/body_records.h"
#include "game/body/body_types.h"
#include "game/fight/animation_type.h"
#include "game/fight/character_type.h"
#include "game/fight/enemy_data.h"
#include "game/fight/i_damageable.h"
#include "game/frame/audio_manager.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class Battle;
class BodyDataController;
class CanvasController;
class CharacterAnimate;
class EnemyDamage;
class FightController;
class FollowerLate;
class TextFloating;
class TournamentBattle;
struct Weapon;

struct CharacterFields {
  CharacterType type = CharacterType::Player;
  // The limb kinds; SetBodyData sets them from the arms and legs parts the body wears.
  bool hasShortHand = false;
  bool hasLongHand = false;
  bool hasLongLeg = false;
  int health = 200;                              // the full health; recomputed at set-up
  std::vector<StarPoint> starPoint;              // the damage-star table, nine rows
  engine::Ref<BodyData> _body;                   // the player's record, written by the laboratory
  std::vector<engine::Ref<BodyData>> _bodyData;  // the opponent bodies by level index
  engine::Ref<BodyData> _enemyEasy;              // the easier opponent body of level index 2
  engine::Ref<EnemyDamage> _enemyDamageSetter;
  engine::Ref<TournamentBattle> _tournamentBattle;
  engine::Ref<Battle> _battle;
  engine::Ref<engine::Image> _image;  // the health bar
  std::vector<glm::vec4> _colors;     // 0 healthy, 1 wounded
  engine::Ref<engine::Text> _text;    // the health number
  engine::Ref<TextFloating> _textFloating;
  engine::Ref<CanvasController> _canvas;
  engine::Ref<FightController> _fight;
  engine::Ref<engine::ParticleSystem> _hit;
  engine::Ref<engine::ParticleSystem> _hitBelly;
  engine::Ref<engine::ParticleSystem> _defence;
  engine::Ref<engine::ParticleSystem> _headOff;      // where a finishing move takes the head
  engine::LayerMask layerAttack;                     // the layers this fighter's hitboxes strike
  glm::vec3 shortHandRotate{0.0f};                   // Euler degrees the holder turns to
  engine::Ref<engine::GameObject> tutorialPosition;  // the duel spot of a start without a run

  // ---- The runner course ----
  float pickUpTotal = 3.0f;  // pick-ups per third of the bar; a whole number of at least 1
  engine::Ref<engine::GameObject> medStar;  // shown at size level 2 and 3
  engine::Ref<engine::GameObject> bigStar;  // shown at size level 3
  engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  std::vector<Sound> sounds;  // the fighter's own, among them "Medium" and "Big"
  engine::Ref<engine::ParticleSystem> _pickUp;
  engine::Ref<engine::ParticleSystem> _BadItem;
  engine::Ref<engine::ParticleSystem> _yellowParticle;
  engine::Ref<engine::FeedbackPlayer> small;
  engine::Ref<engine::FeedbackPlayer> medium;
  engine::Ref<engine::FeedbackPlayer> big;
  engine::Ref<engine::FeedbackPlayer> levelUPFeedback;
};

class Character : public engine::Behaviour<Character>,
                  public CharacterFields,
                  public IDamageable,
                  public engine::PhysicsListener {
 public:
  using Fields = CharacterFields;

  // The body the laboratory kept: the one still kept across the load, else the one the
  // player's fighter already holds; never a copy an opponent made. Null when there is none.
  [[nodiscard]] static BodyDataController* FindKeptBody();

  // ---- Lifecycle ----
  // Takes the kept body (player) or a copy of it (opponent, dummy).
  void Awake() override;
  void OnDestroy() override;

  // ---- Set-up (the duel's start step: the opponent first, then the player) ----
  void StartSetup();
  // Applies a body record: its health when above 0, its parts on the body (shown unless
  // `keep`), their stars, and the limb kinds of its arms and legs. Nothing without a record or
  // a body.
  void SetBodyData(const BodyData* body, bool keep);
  // Health from health stars; a value off the scale leaves the health as it is.
  void SetHealthStar(float point);
  // The damage range of a limb from its stars (base 10 to 15 off the scale).
  void SetDamageStar(float point, BodyType bodyType);
  // The current blow's damage: the opponent's maximum, or the player's arm (0) or leg (1) range.
  void SetDamage(int indexType);
  void AddHealth(int value);
  // Does nothing: a fighter carries the weapon of its body (GetWeaponType).
  void SetWeapon(WeaponType weaponType);
  // Registers an animal's part objects with this fighter; the first entry of an animal stays.
  // The body keeps its own registry (BodyDataController::AddBodyPart); this one is not read.
  void AddBodyPart(MutatedParts mutantType, const MutantData& mutatedData);

  // ---- Hits and death ----
  // A hurtbox's hit: the floating number, the zone's reaction, a praise on the opponent's head.
  void GetHit(float damage, HitPart hitPart, const glm::vec3& pos, const glm::vec4& color);
  void ApplyDamage(float damage) override;
  [[nodiscard]] float CurrentHealth() const override { return currentHealth_; }
  // After `duration` scaled seconds: the damage, the zone's effect and the "HIT" parameter.
  void Hit(float duration, float _damage, BodyType _type);
  // Reports the death to the duel, once.
  void Die();

  // ---- Buttons and the animation side ----
  void Hit();
  void Kick();
  void Dodge();
  // The fever combo: effects on, the blows, then the fever off. Not awaited.
  void Combo();
  void SetAnimation(AnimationType animationType, float duration, int index);
  void Attack();
  void HoldWithHand();
  void ShortHand();

  // ---- Poses and effects for the duel and the finishing moves ----
  void Win();
  void KnockedDown();
  void IronManLaser();
  // After 1 s: the defence effect and the panther clip.
  void BlackPanther();
  // The body falls as a ragdoll for the rest of the scene.
  void RagdollState();
  // Before a finishing timeline takes the body over: the animation and the chooser stop.
  void Prepare();
  void HideWeapon();
  void HeadHide();
  // The shark head's bite: its first blend shape opens and closes.
  void SharkHead();

  // ---- The start of the duel ----
  void Run();
  // The start without a run: scale 2, at the duel spot, the taunt then the idle.
  void Tutorial();
  // The end of the run: the taunt then the idle, and the display stores the coins.
  void TauntToIdle();

  // ---- The runner course (character_course.cpp) ----
  // Pick-ups, coins and obstacles met on the course.
  void OnTriggerEnter(engine::Collider& other) override;
  // A good (true) or bad pick-up: the counter, the bar, a punch of the body, the size level.
  void PickUp(bool increase);
  // Applies size level 1 to 3: scale, run clip, stars, sound and star icons.
  void LevelChange(int _level);
  // The end-of-run feedback of the size level the run reached.
  void LevelBasedDestination();
  // Plays the first sound named `name` and stops every other one.
  void Play(const std::string& name);
  void StopAudio();
  // A weapon's bonus: its arm damage and health stars on top of the body's.
  void AddDamage(const Weapon& weaponData);

  // ---- Design ----
  // The designer tables are whole: nine star rows, two bar colours and, for a fighter that
  // dresses from records, at least one body. Messages on stderr name what is short.
  bool CheckDesign() const;

  // ---- Queries ----
  [[nodiscard]] std::vector<MutatedParts> GetFatalities() const;
  [[nodiscard]] WeaponType GetWeaponType() const;
  [[nodiscard]] engine::GameObject* GetWeapon(WeaponType weaponType) const;
  [[nodiscard]] engine::GameObject* GetHitParticle() const;
  [[nodiscard]] engine::GameObject* GetSleepParticle() const;
  [[nodiscard]] engine::GameObject* GetHandFollow() const;
  [[nodiscard]] FollowerLate* GetHipsFollower() const;
  [[nodiscard]] CharacterAnimate* GetAnimate() const;
  [[nodiscard]] engine::Animator* GetAnimator() const;
  [[nodiscard]] float GetDamage() const { return latestDamage; }
  [[nodiscard]] BodyDataController* bodyDataController() const;
  [[nodiscard]] const std::map<MutatedParts, MutantData>& mutatedData() const {
    return _MutatedData;
  }

  // ---- Run-time values ----
  bool hasWeapon = false;
  bool isLose = false;
  float defaultHealth = 0.0f;
  float healthStar = 0.5f;
  float tempPointHand = 0.5f;
  float tempPointLeg = 0.5f;
  int damageMin = 0;
  int damageMax = 0;
  glm::vec2 damageHand{0.0f};
  glm::vec2 damageLeg{0.0f};
  float latestDamage = 0.0f;
  int pickUpIndex = 0;  // good pick-ups minus bad ones, never below 0
  int lastLevel = 0;    // the size level applied last; 0 before the first pick-up
  int levelUp = 1;      // the level counter of the uncalled level-up step

 private:
  // The renderer of the shark-kind part the body shows on its head or arms; else the shark's
  // head; null when the body has no shark.
  [[nodiscard]] static engine::SkinnedMeshRenderer* SharkPartRenderer(
      const BodyDataController& body);
  friend struct CharacterAccess;  // the tests' way to the object switches below

  // Deactivate or activate every listed object; a destroyed one is skipped.
  static void HideObjects(const std::vector<engine::Ref<engine::GameObject>>& objects);
  static void ShowObjects(const std::vector<engine::Ref<engine::GameObject>>& objects);
  void TakeKeptBody(BodyDataController& kept);
  void CopyBody(const BodyDataController& kept);
  void TakeModel(engine::GameObject& bodyRoot);
  // The scene's tournament side when this fight is a tournament fight, else null.
  [[nodiscard]] TournamentBattle* Tournament() const;
  [[nodiscard]] const BodyData* OpponentRecord() const;
  void SetupOpponentStats();
  void SetupPlayerStats();
  void ShowHealth();
  engine::Task<> ComboSequence(engine::CancellationToken token);
  void MakeSoundSources();
  void CoinFlight(engine::GameObject& coin);
  void PopStar(engine::GameObject& star);
  void ShowStars(int level);
  void LevelUP(bool increase);
  [[nodiscard]] bool IsPlayerSide() const { return type != CharacterType::Enemy; }

  float currentHealth_ = 0.0f;
  engine::Ref<BodyDataController> _bodyDataController;
  engine::Ref<engine::GameObject> _player;  // the body's root
  engine::Ref<CharacterAnimate> _animation;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::ParticleSystem>> _feverParticle;
  std::map<MutatedParts, MutantData> _MutatedData;
  engine::CancellationTokenSource comboCancel_;
};

}  // namespace game
