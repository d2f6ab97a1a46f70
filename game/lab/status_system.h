#pragma once
// StatusSystem: the laboratory's star panel, its weapon reward and the way into the fight.
//
// The panel shows three rows of stars (arm damage, leg damage, health) that follow the player's
// injections from running totals of its own; the fight computes its stars from the body record,
// not from these rows. While the syringe points at a body part a green (gain) or red (loss) row
// predicts what the injection would give. Each row starts at 0.5; an injection takes away the
// value of the part it displaces and adds the new one while the rest of the row is below 5 (one
// add may carry it past 5); an undo takes away what its injection added.
//
// The weapon button grants one of three weapons drawn at random, once per visit, after a
// rewarded video (free at level index 4); its bonus shows on top of the rows and its type goes
// on the body for the fight. The fight button runs the in-level interstitial rule, then plays
// the body's "Start" and closes the cut-out, whose completion the scene binds to the frame's
// Fight. The fight step runs once however often the button is pressed.
//
// A scene singleton registered in its creation step.

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/sdk/ads.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/body/body_data_controller.h"
#include "game/body/body_records.h"
#include "game/body/body_types.h"
#include "game/frame/singleton.h"
#include "game/lab/player.h"
#include "game/lab/weapon_data.h"
#include "game/presentation/cut_out.h"
#include "game/presentation/status_type.h"

namespace game {

using StarRow = std::vector<engine::Ref<engine::Image>>;

struct StatusSystemFields {
  engine::SpriteRef halfStar, fullStar;            // the shown rows
  engine::SpriteRef greenStar, greenHalfStar;      // the gain prediction
  engine::SpriteRef redStar, redHalfStar;          // the loss prediction
  StarRow _armStrength, _legStrength, _health;     // shown rows, one image per place, left first
  StarRow _GreenarmStrength, _GreenlegStrength, _Greenhealth;  // the same places
  StarRow _RedarmStrength, _RedlegStrength, _Redealth;         // the same places
  // The lab mutant: its body takes the weapon and plays the way out, its record's filled slots
  // are the mutated parts the interstitial rule counts.
  engine::Ref<Player> _player;
  std::vector<WeaponData> _weapons;  // row r is WeaponType r + 1 (HAMMER, SPEAR, SHIELD)
  engine::Ref<engine::ParticleSystem> _particleSystem;  // played on a grant; may be unset
  engine::Ref<CutOut> _CutOut;                          // the laboratory's transition
  engine::Ref<engine::Image> weaponButton;              // the weapon button's image
  glm::vec4 clickedWeaponButton{0.6f, 0.6f, 0.6f, 1.0f};  // its colour once pressed
};

// What the in-level interstitial rule looks at. The remote values are doubles and are
// compared in double precision.
struct InLevelInterstitialInputs {
  bool presence = true;          // "B_INLEVEL_IS_PRESENCE"
  double timer = 0.0;            // "F_INLEVEL_IS_TIMER": seconds since the last one
  double startLevel = 5.0;       // "F_INLEVEL_IS_STARTLEVEL": first level number (index + 1)
  double injections = 4.0;       // "F_INLEVEL_IS_INJECTIONS": mutated parts needed
  int level = 0;                 // the level index
  long long secondsSinceLast = 0;  // play seconds since the last in-laboratory interstitial
  int mutatedParts = 0;          // the body's part slots that hold a mutation
};

class StatusSystem : public Singleton<StatusSystem>, public StatusSystemFields {
 public:
  using Fields = StatusSystemFields;

  // Every row's start total, and the cap below which a row still takes an add.
  static constexpr float kStartTotal = 0.5f;
  static constexpr float kRowCap = 5.0f;
  // A shown star's pop.
  static constexpr float kStarPopFrom = 0.3f;
  static constexpr float kStarPopSeconds = 0.3f;
  // Seconds between the body's "Start" and the cut-out's closing.
  static constexpr float kLeaveDelay = 0.2f;
  // The weapon is free at this level index, where the hints introduce it.
  static constexpr int kFreeWeaponLevel = 4;

  // ---- The lab mutant's injections and undos (values in stars) ----
  // ARM_STRENGTH or LEG_STRENGTH: the part's damage plus its book bonus; others do nothing.
  void Increment(float point, StatusType row);
  // HEAD or BODY: the part's health; ARMS and LEGS only redraw the health row.
  void IncrementHealth(float point, BodyType part);
  // Takes back what Increment added (nothing while the row is at 0.5 or below).
  void Decrease(float point, StatusType row);
  void DecreaseHealth(float point, BodyType part);

  // ---- The tip sensor ----
  // Shows in green or red what injecting `point` into `part` would give.
  void Predict(float point, BodyType part);
  // Hides all six prediction rows.
  void HidePredict();

  // Draws one row: the shown row with `show`, else the green row with `increase`, else the red.
  void SetStar(float point, StatusType row, bool show, bool increase);
  // Hides a shown row but for a half star in its first place.
  void HideStar(StatusType row);

  // ---- Scene-bound ----
  // The weapon button: only the first press counts.
  void Weapon();
  // Grants one of the three weapons, once.
  void WeaponReward();
  // The fight button.
  void GoToFight();
  // The body's "Start", then the cut-out closes.
  void NextScene();

  // ---- SDK listeners (registered while enabled) ----
  void OnRewardedVideoAdRewardedEvent(const engine::AdReward& reward);
  // The weapon's video was closed or failed: a press that earned nothing is given back.
  void OnWeaponVideoEnded(const std::string& placement);
  void ShowIfFailed(const std::string& placement);
  void Succeeded(const std::string& placement);

  // Whether an interstitial is due before the fight.
  [[nodiscard]] static bool InLevelInterstitialDue(const InLevelInterstitialInputs& in);

  // ---- State, for the hints and tests ----
  [[nodiscard]] float Total(StatusType row) const;
  [[nodiscard]] float WeaponBonus(StatusType row) const;
  [[nodiscard]] bool WeaponGranted() const { return rewardEarned; }
  [[nodiscard]] bool Leaving() const { return leaving_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The running fields of one row.
  struct Row {
    float* total;
    float* bonus;
    int* shownWholeStars;
  };
  [[nodiscard]] Row RowOf(StatusType row);
  [[nodiscard]] const StarRow* Images(StatusType row, bool show, bool increase) const;
  // c = total - last when last > 0; add while c is below the cap; last = point.
  void Add(float& total, float& last, float point) const;
  void DrawShown(const StarRow& images, float point) const;
  void DrawGreen(const StarRow& images, float point) const;
  void DrawRed(const StarRow& images, float point, int shownWholeStars) const;

  float armStrengthTotal = kStartTotal;
  float legStrengthTotal = kStartTotal;
  float healthStrengthTotal = kStartTotal;
  float lastArmStrength = 0.0f;
  float lastLegStrength = 0.0f;
  float lastHealthHeadStrength = 0.0f;
  float lastHealthBodyStrength = 0.0f;
  float weaponArm = 0.0f;
  float weaponLeg = 0.0f;
  float weaponHealth = 0.0f;
  int lastArm = 0;
  int lastLeg = 0;
  int lastBody = 0;
  bool clearing = false;
  bool isWeaponClicked = false;
  bool rechargerReward = false;
  bool rewardEarned = false;
  glm::vec4 weaponButtonColour_{1.0f};  // the weapon button's colour before its press
  engine::Ref<BodyDataController> _bodyDataController;
  engine::Ref<engine::Animator> _animator;
  // The fight step: the button's first press decides; later presses change nothing.
  bool fightPressed_ = false;
  bool awaitingInterstitial_ = false;
  bool leaving_ = false;
};

}  // namespace game
